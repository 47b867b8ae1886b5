// The security policy each served page gets, on the fixture build packed by tools/assetpack.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_server.hpp"
#include "assets/asset_table.hpp"
#include "assets/page_policy.hpp"

namespace dovrane::assets {
namespace {

// The base policy has a script-src and a style-src, so the tests can check where hashes and nonces
// are appended.
constexpr std::string_view kBasePolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline' "
    "https://fonts.example.com; object-src 'none'";
// The window origin given to serve for every request in these tests.
constexpr ServeOptions kOptions{.base_policy = kBasePolicy, .window_origin = "dovrane://localhost"};

// Gives the value of the first Content-Security-Policy header, or the empty text when the response
// has none.
std::string policy_of(const AssetResponse& response) {
    for (const auto& [name, value] : response.headers) {
        if (name == "Content-Security-Policy") return value;
    }
    return {};
}

// The sources of one directive, in order.
std::vector<std::string> sources(const std::string& policy, std::string_view directive) {
    std::vector<std::string> found;
    // For example, policy "default-src 'self'; script-src 'self' 'a'" and directive "script-src"
    // give {"'self'", "'a'"}. A directive missing from the policy gives an empty list.
    std::size_t start = policy.find(std::string(directive) + " ");
    if (start == std::string::npos) return found;
    // For the last directive no ';' follows, find gives npos, and substr runs to the end of the
    // policy.
    const std::size_t end = policy.find(';', start);
    std::istringstream words(policy.substr(start, end - start));
    std::string word;
    words >> word;  // the directive's name
    while (words >> word) found.push_back(word);
    return found;
}

bool contains(const std::vector<std::string>& list, std::string_view item) {
    return std::ranges::find(list, item) != list.end();
}

// Nonce attribute values of the start tags of one element type.
std::vector<std::string> nonces_of(const std::string& body, const std::string& tag) {
    // The \b after the tag name keeps "<styles" from counting as a style tag. The capture is the
    // quoted nonce value.
    const std::regex pattern("<" + tag + "\\b[^>]*\\bnonce=\"([^\"]*)\"");
    std::vector<std::string> nonces;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        nonces.push_back((*it)[1]);
    }
    return nonces;
}

// Computed here with OpenSSL, independently of the packer.
std::string sha256_source(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // SHA-256 gives 32 bytes, which base64 encodes as 4 * 11 = 44 characters. One more byte holds
    // the terminating NUL that EVP_EncodeBlock writes.
    std::array<unsigned char, (4 * ((SHA256_DIGEST_LENGTH + 2) / 3)) + 1> base64{};
    EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(digest.size()));
    // Formatted as a CSP hash source, for example "'sha256-…='".
    return "'sha256-" + std::string(reinterpret_cast<const char*>(base64.data())) + "'";
}

std::string fixture_file(std::string_view path) {
    // The file is read in binary so its hash matches its bytes exactly. A missing file records a
    // failure and gives the empty text.
    std::ifstream file(std::string(DOVRANE_ASSET_FIXTURE_DIR) + std::string(path),
                       std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PagePolicy, EveryPlaceholderGetsItsOwnNonceNamedInThePolicy) {
    const AssetResponse response = serve(generated_table(), "/", kOptions);
    ASSERT_EQ(response.status, 200);
    // No "__DOVRANE_" placeholder may survive in the served page.
    EXPECT_EQ(response.body.find("__DOVRANE_"), std::string::npos);

    const std::string policy = policy_of(response);
    const std::vector<std::string> style_nonces = nonces_of(response.body, "style");
    const std::vector<std::string> script_nonces = nonces_of(response.body, "script");
    // The fixture page: two style elements and one script from another host.
    ASSERT_EQ(style_nonces.size(), 2U);
    ASSERT_EQ(script_nonces.size(), 1U);
    // 32 hex digits are 128 bits, and each style element must get a nonce of its own.
    EXPECT_NE(style_nonces[0], style_nonces[1]);
    for (const std::string& nonce : style_nonces) {
        EXPECT_TRUE(std::regex_match(nonce, std::regex("[0-9a-f]{32}"))) << nonce;
        EXPECT_TRUE(contains(sources(policy, "style-src"), "'nonce-" + nonce + "'")) << policy;
    }
    // The script's nonce goes into script-src only, so nonces are not shared across directives.
    EXPECT_TRUE(contains(sources(policy, "script-src"), "'nonce-" + script_nonces[0] + "'"));
    EXPECT_FALSE(contains(sources(policy, "style-src"), "'nonce-" + script_nonces[0] + "'"));
}

// Serving the same page twice must give fresh nonces, and with them a different policy text.
TEST(PagePolicy, TwoResponsesGetDifferentNonces) {
    const AssetResponse first = serve(generated_table(), "/", kOptions);
    const AssetResponse second = serve(generated_table(), "/", kOptions);
    EXPECT_NE(nonces_of(first.body, "style"), nonces_of(second.body, "style"));
    EXPECT_NE(policy_of(first), policy_of(second));
}

// Inline scripts are admitted by the hash of their exact text, and script files by the hash of
// their bytes as stored in the fixture directory.
TEST(PagePolicy, AGuidePageAdmitsItsInlineScriptsAndEveryScriptFile) {
    const AssetResponse response = serve(generated_table(), "/guides/test-guide", kOptions);
    const std::vector<std::string> script_src = sources(policy_of(response), "script-src");
    const std::array inline_scripts{
        R"({"@context":"https://schema.org","@type":"Article","headline":"Test guide"})",
        R"({"@context":"https://schema.org","@type":"BreadcrumbList","itemListElement":[]})",
        "window.dataLayer = window.dataLayer || [];",
    };
    for (const char* text : inline_scripts) {
        EXPECT_TRUE(contains(script_src, sha256_source(text))) << text;
    }
    for (const char* file : {"/dist/assets/app-Ab12Cd34.js", "/dist/assets/vendor-Ef56Gh78.mjs"}) {
        EXPECT_TRUE(contains(script_src, sha256_source(fixture_file(file)))) << file;
    }
    // The table carries one hash for each of the two script files, and 'self' stays first in
    // script-src.
    EXPECT_EQ(generated_table().script_hashes.size(), 2U);
    EXPECT_EQ(script_src.front(), "'self'");
}

// The generated sources are appended to their own directive. Directives keep the base policy's
// order.
TEST(PagePolicy, KeepsTheBaseDirectivesInOrder) {
    const std::string policy = policy_of(serve(generated_table(), "/", kOptions));
    EXPECT_TRUE(policy.starts_with("default-src 'self'; script-src 'self' 'sha256-")) << policy;
    EXPECT_NE(policy.find("; style-src 'self' 'unsafe-inline' https://fonts.example.com 'nonce-"),
              std::string::npos);
    EXPECT_TRUE(policy.ends_with("; object-src 'none'")) << policy;
}

// Scripts, images and text files get no policy and no extra headers at all. Only pages do.
TEST(PagePolicy, NonPagesCarryNoPolicy) {
    for (const std::string_view path : {"/assets/app-Ab12Cd34.js", "/favicon.svg", "/robots.txt"}) {
        const AssetResponse response = serve(generated_table(), path, kOptions);
        EXPECT_EQ(response.status, 200);
        EXPECT_TRUE(policy_of(response).empty()) << path;
        EXPECT_TRUE(response.headers.empty()) << path;
    }
}

struct PolicyCase {
    std::string_view base;
    std::vector<std::string_view> script_sources;
    std::vector<std::string_view> style_sources;
    std::string_view expected;
};

void PrintTo(const PolicyCase& c, std::ostream* out) { *out << c.base; }

class PolicyBuilding : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(PolicyBuilding, AppendsToTheRightDirective) {
    const PolicyCase& c = GetParam();
    EXPECT_EQ(page_policy(c.base, c.script_sources, c.style_sources), c.expected);
}

// In the third case the base has no default-src, so the new script-src starts from nothing and
// holds only 'a'. The last case shows that nothing to add leaves the base as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolicyBuilding,
    ::testing::Values(
        PolicyCase{"default-src 'self'; script-src 'self'",
                   {"'a'", "'b'"},
                   {},
                   "default-src 'self'; script-src 'self' 'a' 'b'"},
        // A missing directive starts from what it inherited from default-src.
        PolicyCase{"default-src 'self' https://x.example",
                   {},
                   {"'n'"},
                   "default-src 'self' https://x.example; style-src 'self' https://x.example 'n'"},
        PolicyCase{"img-src data:", {"'a'"}, {}, "img-src data:; script-src 'a'"},
        // Directive names are case-insensitive; stray separators and spaces are tidied.
        PolicyCase{" Script-Src 'self' ;;STYLE-SRC 'self';",
                   {"'a'"},
                   {"'n'"},
                   "Script-Src 'self' 'a'; STYLE-SRC 'self' 'n'"},
        PolicyCase{"default-src 'self'", {}, {}, "default-src 'self'"}));

// A hundred draws must each be 32 hex digits and all distinct, so the set ends at exactly 100
// entries.
TEST(Nonce, Has128RandomBitsInHex) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        // A missing nonce reads as the empty text, which the pattern refuses.
        const std::string nonce = make_nonce().value_or("");
        EXPECT_TRUE(std::regex_match(nonce, std::regex("[0-9a-f]{32}"))) << nonce;
        seen.insert(nonce);
    }
    EXPECT_EQ(seen.size(), 100U);
}

}  // namespace
}  // namespace dovrane::assets
