#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/url_scope.hpp"

namespace dovrane::bridge {
namespace {

UrlScope test_scope() {
    auto scope = UrlScope::from_patterns({
        "http://127.0.0.1:54321/**",
        "https://fonts.googleapis.com/**",
        "https://api.stripe.com/**",
        "http://[::1]:8080/**",
    });
    EXPECT_TRUE(scope.has_value()) << scope.error().message;
    return *scope;
}

bool admitted(const std::string& url) {
    auto uri = parse_request_url(url);
    return uri && test_scope().admits(uri->get());
}

struct ScopeCase {
    const char* name;
    const char* url;
    bool admitted;
};

class UrlScopeTest : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(UrlScopeTest, JudgesTheParsedOrigin) {
    EXPECT_EQ(admitted(GetParam().url), GetParam().admitted) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlScopeTest,
    ::testing::Values(
        ScopeCase{"root", "http://127.0.0.1:54321/", true},
        ScopeCase{"any_path_and_query", "http://127.0.0.1:54321/rest/v1/jobs?select=*&id=eq.1",
                  true},
        ScopeCase{"no_path", "http://127.0.0.1:54321", true},
        ScopeCase{"fragment", "http://127.0.0.1:54321/a#b", true},
        ScopeCase{"other_port", "http://127.0.0.1:54322/rest/v1/jobs", false},
        ScopeCase{"default_port_instead", "http://127.0.0.1/rest/v1/jobs", false},
        ScopeCase{"other_scheme", "https://127.0.0.1:54321/", false},
        ScopeCase{"other_host", "http://127.0.0.2:54321/", false},
        ScopeCase{"localhost_is_another_host", "http://localhost:54321/", false},
        ScopeCase{"userinfo_trick", "http://127.0.0.1:54321@evil.example/", false},
        ScopeCase{"userinfo_trick_with_path", "http://127.0.0.1:54321@evil.example/rest/v1/",
                  false},
        ScopeCase{"userinfo_on_allowed_host", "http://user:pw@127.0.0.1:54321/", true},
        ScopeCase{"host_as_path_trick", "http://evil.example/127.0.0.1:54321/", false},
        ScopeCase{"suffix_trick", "https://api.stripe.com.evil.example/", false},
        ScopeCase{"prefix_trick", "https://evilapi.stripe.com/", false},
        ScopeCase{"uppercase_host", "https://API.Stripe.COM/v1/charges", true},
        ScopeCase{"uppercase_scheme", "HTTPS://api.stripe.com/v1", true},
        ScopeCase{"explicit_default_port", "https://api.stripe.com:443/v1", true},
        ScopeCase{"non_default_port", "https://api.stripe.com:8443/v1", false},
        ScopeCase{"http_for_https_host", "http://api.stripe.com/v1", false},
        ScopeCase{"ipv6_loopback", "http://[::1]:8080/x?y=1", true},
        ScopeCase{"ipv6_other_port", "http://[::1]:8081/x", false},
        ScopeCase{"ipv6_other_address", "http://[::2]:8080/x", false},
        ScopeCase{"empty", "", false}, ScopeCase{"not_a_url", "not a url", false},
        ScopeCase{"relative", "/rest/v1/jobs", false},
        ScopeCase{"scheme_relative", "//127.0.0.1:54321/", false},
        ScopeCase{"no_host", "http:///rest", false},
        ScopeCase{"bad_port", "http://127.0.0.1:99999/", false},
        ScopeCase{"port_garbage", "http://127.0.0.1:54321x/", false},
        ScopeCase{"unclosed_ipv6", "http://[::1:8080/", false},
        ScopeCase{"file_scheme", "file:///etc/passwd", false},
        ScopeCase{"data_scheme", "data:text/plain,hello", false},
        ScopeCase{"javascript_scheme", "javascript:alert(1)", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UrlScope, EmbeddedNulIsRefused) {
    const std::string url("http://127.0.0.1:54321/\0@evil.example/", 38);
    EXPECT_FALSE(parse_request_url(url).has_value());
}

TEST(UrlScope, RedirectHopsAreResolvedAgainstTheCurrentAddress) {
    auto base = parse_request_url("http://127.0.0.1:54321/auth/v1/start?x=1");
    ASSERT_TRUE(base);
    const UrlScope scope = test_scope();

    auto relative = resolve_redirect(base->get(), "../../rest/v1/jobs");
    ASSERT_TRUE(relative);
    EXPECT_EQ(uri_text(relative->get()), "http://127.0.0.1:54321/rest/v1/jobs");
    EXPECT_TRUE(scope.admits(relative->get()));

    auto elsewhere = resolve_redirect(base->get(), "//127.0.0.1:54322/x");
    ASSERT_TRUE(elsewhere);
    EXPECT_FALSE(scope.admits(elsewhere->get()));

    auto trick = resolve_redirect(base->get(), "http://127.0.0.1:54321@evil.example/");
    ASSERT_TRUE(trick);
    EXPECT_FALSE(scope.admits(trick->get()));

    EXPECT_FALSE(resolve_redirect(base->get(), "ftp://127.0.0.1:54321/").has_value());
}

TEST(UrlScope, AddressTextIsAscii) {
    auto uri = parse_request_url("http://127.0.0.1:54321/caf\xc3\xa9?q=\xff");
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri_text(uri->get()), "http://127.0.0.1:54321/caf%C3%A9?q=%FF");
}

TEST(UrlScope, RefusalText) {
    EXPECT_EQ(scope_refusal("https://evil.example/"),
              "url not allowed on the configured scope: https://evil.example/");
}

struct PatternCase {
    const char* name;
    const char* pattern;
};

class BadScopePatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(BadScopePatternTest, IsRejected) {
    const auto scope = UrlScope::from_patterns({GetParam().pattern});
    ASSERT_FALSE(scope.has_value());
    EXPECT_NE(scope.error().message.find(GetParam().pattern), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScopePatternTest,
    ::testing::Values(PatternCase{"no_wildcard", "https://api.stripe.com/"},
                      PatternCase{"path_prefix", "https://api.stripe.com/v1/**"},
                      PatternCase{"host_wildcard", "https://*.stripe.com/**"},
                      PatternCase{"userinfo", "https://u@api.stripe.com/**"},
                      PatternCase{"other_scheme", "ftp://files.example/**"},
                      PatternCase{"no_host", "https:///**"}, PatternCase{"garbage", "**"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dovrane::bridge
