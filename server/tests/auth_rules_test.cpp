#include "auth/auth_rules.hpp"

#include <gtest/gtest.h>

namespace rules = dovrane::backend::auth::rules;

struct RefreshCase {
    const char* name;
    rules::RefreshTokenState token;
    rules::RefreshDecision expected;
};

class RefreshDecision : public testing::TestWithParam<RefreshCase> {};

TEST_P(RefreshDecision, FollowsTheGraceWindow) {
    EXPECT_EQ(rules::decide_refresh(GetParam().token, 10), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefreshDecision,
    testing::Values(
        RefreshCase{"unused token rotates", {false, 0, false}, rules::RefreshDecision::Rotate},
        RefreshCase{"used 3 s ago with a live successor: a racing tab",
                    {true, 3, true},
                    rules::RefreshDecision::ReuseCurrent},
        RefreshCase{"used exactly at the window's end",
                    {true, 10, true},
                    rules::RefreshDecision::ReuseCurrent},
        RefreshCase{
            "used 11 s ago: replayed", {true, 11, true}, rules::RefreshDecision::RevokeSession},
        RefreshCase{"used recently but the session was revoked",
                    {true, 2, false},
                    rules::RefreshDecision::RevokeSession}));

TEST(RedirectTarget, AcceptsOnlyAddressesOnTheSiteItself) {
    const std::string site = "https://dovrane.app";
    const std::string fallback = "https://dovrane.app/reset-password";
    const std::pair<const char*, std::string> cases[] = {
        {"https://dovrane.app/reset-password", "https://dovrane.app/reset-password"},
        {"https://dovrane.app/account?tab=security", "https://dovrane.app/account?tab=security"},
        {"https://dovrane.app", "https://dovrane.app"},
        {"https://dovrane.app/x#old-fragment", "https://dovrane.app/x"},
        {"https://dovrane.app.evil.example/reset-password", fallback},
        {"https://dovrane.application.example/", fallback},
        {"https://evil.example/?https://dovrane.app/", fallback},
        {"http://dovrane.app/reset-password", fallback},
        {"https://dovrane.app@evil.example/", fallback},
        {"https://dovrane.app/a\r\nSet-Cookie: x=1", fallback},
        {"", fallback},
    };
    for (const auto& [requested, expected] : cases) {
        EXPECT_EQ(rules::redirect_target(site, requested), expected) << requested;
    }
    EXPECT_EQ(rules::redirect_target("https://dovrane.app/", "https://dovrane.app/ok"),
              "https://dovrane.app/ok");
}

TEST(NormaliseEmail, TrimsAndLowerCases) {
    EXPECT_EQ(rules::normalise_email("  Ann.Smith@Example.COM \t"), "ann.smith@example.com");
    EXPECT_EQ(rules::normalise_email("   "), "");
}

TEST(PercentEncode, LeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(rules::percent_encode("https://a.b/c?d=e f&g"),
              "https%3A%2F%2Fa.b%2Fc%3Fd%3De%20f%26g");
    EXPECT_EQ(rules::percent_encode("a@b c", "@"), "a@b%20c");
}
