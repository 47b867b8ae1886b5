// Serving the fixture build (shell/tests/fixtures/assets), packed by tools/assetpack.
#include "assets/asset_server.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "assets/asset_table.hpp"

namespace dovrane::assets {
namespace {

constexpr std::string_view kBasePolicy = "default-src 'self'; script-src 'self'; object-src 'none'";
constexpr std::string_view kOrigin = "dovrane://localhost";
// Every serve call below passes kOptions, and the error checks expect kOrigin back as the
// Access-Control-Allow-Origin value.
constexpr ServeOptions kOptions{.base_policy = kBasePolicy, .window_origin = kOrigin};

// Scans the headers in order and returns the value of the first one whose name matches exactly;
// the comparison is case-sensitive, and nullopt means no such header was sent.
std::optional<std::string> header(const AssetResponse& response, std::string_view name) {
    for (const auto& [key, value] : response.headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

// The overlay directory is tried before the dist directory, so a key present in both is read from
// the overlay. Binary mode keeps the bytes unchanged. A key found in neither records a non-fatal
// failure and returns an empty string, which then also fails the caller's comparison.
std::string fixture_file(std::string_view key) {
    for (const std::string_view root : {"/overlay", "/dist"}) {
        std::ifstream file(
            std::string(DOVRANE_ASSET_FIXTURE_DIR) + std::string(root) + std::string(key),
            std::ios::binary);
        if (file) return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    ADD_FAILURE() << "no fixture file for " << key;
    return {};
}

struct LookupCase {
    std::string_view request;
    std::string_view served_key;
};

// Names each generated case by its request path, so a failure shows which path went wrong.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.request; }

class Lookup : public ::testing::TestWithParam<LookupCase> {};

// Checking asset_key as well as the 200 status tells a direct hit apart from a fallback to the
// page, since both succeed.
TEST_P(Lookup, ServesTheExpectedAsset) {
    const AssetResponse response = serve(generated_table(), GetParam().request, kOptions);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.asset_key, GetParam().served_key);
}

// A request is cut at the first '?' or '#', whichever comes first, then percent-decoded, then has
// one trailing slash removed. A guide directory reached as '/guides/test-guide', with a trailing
// slash or with '/index', serves its index.html. A malformed escape such as '%2' or '%zz' does not
// fail: it falls back to '/index.html' like any other unknown path.
INSTANTIATE_TEST_SUITE_P(
    Paths, Lookup,
    ::testing::Values(LookupCase{"/", "/index.html"}, LookupCase{"", "/index.html"},
                      LookupCase{"/index.html", "/index.html"},
                      // Deep links belong to the interface's router.
                      LookupCase{"/certificates/0f8fad5b-d9cb-469f-a165-70867728950e",
                                 "/index.html"},
                      LookupCase{"/guides/test-guide", "/guides/test-guide/index.html"},
                      LookupCase{"/guides/test-guide/", "/guides/test-guide/index.html"},
                      LookupCase{"/guides/test-guide/index", "/guides/test-guide/index.html"},
                      LookupCase{"/robots.txt?v=2#top", "/robots.txt"},
                      LookupCase{"/robots.txt#part?v=2", "/robots.txt"},
                      LookupCase{"/assets/app-Ab12Cd34.js/", "/assets/app-Ab12Cd34.js"},
                      LookupCase{"/docs/read%20me.txt", "/docs/read me.txt"},
                      LookupCase{"/%61ssets/app-Ab12Cd34.js", "/assets/app-Ab12Cd34.js"},
                      LookupCase{"/docs/read%2", "/index.html"},
                      LookupCase{"/docs/read%zzme.txt", "/index.html"},
                      // One trailing slash only is removed.
                      LookupCase{"/robots.txt//", "/index.html"}));

// Serving each non-page key directly must return exactly the bytes the build wrote, which shows
// that the stored compressed data decodes back to the original file.
TEST(Serve, BodiesAreTheFilesTheBuildWrote) {
    for (const Asset& asset : generated_table().assets) {
        if (asset.key.ends_with(".html")) continue;  // pages are checked with their policy
        const AssetResponse response = serve(generated_table(), asset.key, kOptions);
        EXPECT_EQ(response.body, fixture_file(asset.key)) << asset.key;
    }
}

TEST(Serve, APageKeepsItsMarkupApartFromTheNonces) {
    // The body must equal the file byte for byte, so whatever nonces serving adds for a page do
    // not show up as edits to its markup.
    const AssetResponse response = serve(generated_table(), "/guides/test-guide/", kOptions);
    EXPECT_EQ(response.body, fixture_file("/guides/test-guide/index.html"));
}

struct ContentTypeCase {
    std::string_view key;
    std::string_view content_type;
};

void PrintTo(const ContentTypeCase& c, std::ostream* out) { *out << c.key; }

class ContentType : public ::testing::TestWithParam<ContentTypeCase> {};

TEST_P(ContentType, ComesFromTheExtensionThenTheLeadingBytes) {
    // The ASSERT stops a case whose key fell back to the page, so no misleading content type is
    // checked. The extensionless keys at the end get their type from their leading bytes, and
    // '/samples/raw' ends up as application/octet-stream.
    const AssetResponse response = serve(generated_table(), GetParam().key, kOptions);
    ASSERT_EQ(response.asset_key, GetParam().key);
    EXPECT_EQ(response.content_type, GetParam().content_type);
}

INSTANTIATE_TEST_SUITE_P(
    FixtureFiles, ContentType,
    ::testing::Values(ContentTypeCase{"/index.html", "text/html"},
                      ContentTypeCase{"/assets/app-Ab12Cd34.js", "text/javascript"},
                      ContentTypeCase{"/assets/vendor-Ef56Gh78.mjs", "text/javascript"},
                      ContentTypeCase{"/assets/index-Ij90Kl12.css", "text/css"},
                      ContentTypeCase{"/favicon.svg", "image/svg+xml"},
                      ContentTypeCase{"/manifest.json", "application/json"},
                      ContentTypeCase{"/robots.txt", "text/plain"},
                      ContentTypeCase{"/og-image.png", "image/png"},
                      ContentTypeCase{"/samples/logo", "image/png"},
                      ContentTypeCase{"/samples/cp12-sample.pdf", "application/pdf"},
                      ContentTypeCase{"/samples/raw", "application/octet-stream"},
                      ContentTypeCase{"/docs/notes", "text/plain"},
                      ContentTypeCase{"/_headers", "text/plain"}));

// A table without "/index.html" has nothing to fall back on.
constexpr AssetTable kTableWithoutIndex{
    .lookup = [](std::string_view key) -> const Asset* {
        // Every other key is passed on to the generated table, so only the fallback target is
        // missing. assets and script_hashes stay empty because serve reaches assets through lookup
        // here.
        return key == "/index.html" ? nullptr : generated_table().find(key);
    },
    .assets = {},
    .script_hashes = {},
};

struct NotFoundCase {
    std::string_view request;
    std::string_view body;
};

void PrintTo(const NotFoundCase& c, std::ostream* out) { *out << c.request; }

// Every failure answer has this shape: status 500 with a plain-text message, the window origin
// still allowed for CORS, no Content-Security-Policy header, and an empty asset_key because
// nothing was served.
void expect_error_response(const AssetResponse& response, std::string_view body) {
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.content_type, "text/plain");
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(header(response, "Access-Control-Allow-Origin"), std::string(kOrigin));
    EXPECT_FALSE(header(response, "Content-Security-Policy").has_value());
    EXPECT_TRUE(response.asset_key.empty());
}

class NotFoundWithoutIndex : public ::testing::TestWithParam<NotFoundCase> {};

TEST_P(NotFoundWithoutIndex, AnswersTheErrorResponse) {
    expect_error_response(serve(kTableWithoutIndex, GetParam().request, kOptions), GetParam().body);
}

// The message names the key without its leading slash and without the query.
// '/certificates/42?tab=photos' reports 'certificates/42', while '/' and '' report 'index.html'
// because they resolve to the missing page.
INSTANTIATE_TEST_SUITE_P(Paths, NotFoundWithoutIndex,
                         ::testing::Values(NotFoundCase{"/", "asset not found: index.html"},
                                           NotFoundCase{"", "asset not found: index.html"},
                                           NotFoundCase{"/certificates/42?tab=photos",
                                                        "asset not found: certificates/42"}));

// Only the fallback is lost: a direct hit is still found through the delegating lookup.
TEST(NotFoundWithoutIndex, OtherAssetsAreStillServed) {
    const AssetResponse response = serve(kTableWithoutIndex, "/robots.txt", kOptions);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, fixture_file("/robots.txt"));
}

class RejectedPath : public ::testing::TestWithParam<NotFoundCase> {};

// Such paths never fall back to the page: they are not requests the interface makes.
TEST_P(RejectedPath, IsNotFoundEvenWithAnIndex) {
    expect_error_response(serve(generated_table(), GetParam().request, kOptions), GetParam().body);
}

// '%2e%2e' is decoded before the check, so an escaped '..' is refused like a literal one. The NUL
// case gives its expected text an explicit length of 28 (27 visible characters plus the '\0'),
// because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    DotDotAndNul, RejectedPath,
    ::testing::Values(
        NotFoundCase{"/../index.html", "asset not found: ../index.html"},
        NotFoundCase{"/assets/%2e%2e/index.html", "asset not found: assets/../index.html"},
        NotFoundCase{"/guides/..", "asset not found: guides/.."},
        NotFoundCase{"/robots.txt%00", std::string_view("asset not found: robots.txt\0", 28)}));

// The lookup returns kBroken for every key, so '/' reaches it. Its four stored bytes are not valid
// compressed data, and serve must report the failure, naming the key, instead of returning a body.
TEST(Serve, CorruptStoredBytesGiveAnErrorNotGarbage) {
    static constexpr std::array<unsigned char, 4> kNotBrotli = {0xde, 0xad, 0xbe, 0xef};
    static constexpr Asset kBroken{
        .key = "/index.html", .compressed = kNotBrotli, .size = 10, .inline_script_hashes = {}};
    const AssetTable table{
        .lookup = [](std::string_view) -> const Asset* { return &kBroken; },
        .assets = {},
        .script_hashes = {},
    };
    expect_error_response(serve(table, "/", kOptions),
                          "asset could not be decompressed: /index.html");
}

}  // namespace
}  // namespace dovrane::assets
