// Content types of stored files that the fixture build does not carry.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "assets/content_type.hpp"

namespace dovrane::assets {
namespace {

using namespace std::string_view_literals;

struct TypeCase {
    std::string_view key;
    std::string_view body;
    std::string_view content_type;
};

void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.key; }

class ContentTypeFor : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentTypeFor, Matches) {
    EXPECT_EQ(content_type_for(GetParam().key, GetParam().body), GetParam().content_type);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTypeFor,
    ::testing::Values(
        // The extension wins over the bytes, whatever its case.
        TypeCase{"/og-images/Home.PNG", "not really a png", "image/png"},
        TypeCase{"/data/list.jsonld", "{}", "application/ld+json"},
        TypeCase{"/fonts/inter.woff2", "wOF2"sv, "font/woff2"},
        TypeCase{"/app.webmanifest", "{\"name\":\"x\"}", "text/plain"},
        TypeCase{"/photo", "RIFF\x10\0\0\0WEBPVP8 "sv, "image/webp"},
        TypeCase{"/clip",
                 "\0\0\0\x18"
                 "ftypmp42"sv,
                 "video/mp4"},
        TypeCase{"/.well-known/assetlinks", "[]", "text/plain"},
        TypeCase{"/empty", "", "text/plain"},
        TypeCase{"/escapes", "colour \x1b[31mred\x1b[0m\r\n"sv, "text/plain"},
        TypeCase{"/binary",
                 "abc\x01"
                 "def"sv,
                 "application/octet-stream"},
        // Markup is a page only under its own extension, where it gets a policy.
        TypeCase{"/page", "<!doctype html><script>alert(1)</script>", "text/plain"},
        TypeCase{"/guides/x.htm", "<!doctype html>", "text/plain"}));

TEST(IsHtmlKey, FollowsTheExtension) {
    EXPECT_TRUE(is_html_key("/index.html"));
    EXPECT_TRUE(is_html_key("/guides/a/INDEX.HTML"));
    EXPECT_FALSE(is_html_key("/html"));
    EXPECT_FALSE(is_html_key("/guides.html/readme"));
    EXPECT_FALSE(is_html_key("/.html"));
}

}  // namespace
}  // namespace dovrane::assets
