#include <gtest/gtest.h>

#include "common/jwt.hpp"
#include "storage/file_rules.hpp"

namespace dovrane::backend::storage {
namespace {

// A function rather than a global, so that building the list cannot throw before main.
const std::vector<std::string>& certificates() {
    static const std::vector<std::string> types = {"application/pdf", "image/jpeg", "image/png",
                                                   "image/webp"};
    return types;
}

TEST(BucketTypes, AdmitOnlyTheListedTypes) {
    EXPECT_TRUE(is_allowed_type("application/pdf", certificates()));
    EXPECT_TRUE(is_allowed_type("Image/PNG; charset=binary", certificates()));
    EXPECT_FALSE(is_allowed_type("image/svg+xml", certificates()));
    EXPECT_FALSE(is_allowed_type("text/html", certificates()));
    EXPECT_FALSE(is_allowed_type("", certificates()));
    EXPECT_FALSE(is_allowed_type("application/pdfx", certificates()));
    EXPECT_TRUE(is_allowed_type("image/gif", {"image/*"}));
    EXPECT_FALSE(is_allowed_type("text/plain", {"image/*"}));
    EXPECT_TRUE(is_allowed_type("text/html", {}));
}

struct DispositionCase {
    const char* type;
    const char* name;
    const char* expected;
};

class Disposition : public testing::TestWithParam<DispositionCase> {};

TEST_P(Disposition, OnlyPdfsAndRasterImagesAreShownInThePage) {
    EXPECT_EQ(content_disposition(GetParam().type, GetParam().name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Disposition,
    testing::Values(
        DispositionCase{"application/pdf", "certificates/u/1_a.pdf",
                        R"(inline; filename="1_a.pdf")"},
        DispositionCase{"image/jpeg", "jobs/j/2_b.jpg", R"(inline; filename="2_b.jpg")"},
        DispositionCase{"IMAGE/WEBP", "c.webp", R"(inline; filename="c.webp")"},
        DispositionCase{"image/gif", "d.gif", R"(inline; filename="d.gif")"},
        DispositionCase{"image/svg+xml", "logo.svg", R"(attachment; filename="logo.svg")"},
        DispositionCase{"text/html; charset=utf-8", "x.html", R"(attachment; filename="x.html")"},
        DispositionCase{"application/octet-stream", "y", R"(attachment; filename="y")"},
        DispositionCase{"text/plain", "a/q\"u\xc3\xa9.txt",
                        R"(attachment; filename="q_u__.txt")"}));

TEST(SignedAddresses, OpenOnlyTheObjectAndVersionTheyWereSignedFor) {
    const std::string secret(40, 's');
    const auto claims = signed_claims("dovrane/certificates/u/a.pdf", "v1", 1000, 60);
    EXPECT_EQ(claims["exp"], 1060);
    auto verified = jwt::verify(jwt::sign(claims, secret), secret, {.now = 1001});
    ASSERT_TRUE(verified.has_value());
    EXPECT_TRUE(claims_open(*verified, "dovrane/certificates/u/a.pdf", "v1"));
    EXPECT_FALSE(claims_open(*verified, "dovrane/certificates/u/a.pdf", "v2"));
    EXPECT_FALSE(claims_open(*verified, "dovrane/certificates/u/b.pdf", "v1"));
    // An address signed before objects had versions names none, and opens nothing.
    EXPECT_FALSE(claims_open({{"url", "dovrane/certificates/u/a.pdf"}, {"exp", 1060}},
                             "dovrane/certificates/u/a.pdf", "v1"));
    EXPECT_FALSE(jwt::verify(jwt::sign(claims, secret), secret, {.now = 1060}).has_value());
    EXPECT_EQ(kMaxSignedSeconds, 604800);
}

}  // namespace
}  // namespace dovrane::backend::storage
