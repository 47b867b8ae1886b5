/*
 * Exercises the pure authentication rules with fixed inputs: refresh-token reuse inside a grace
 * window, redirect targets limited to the site's own origin, the mailed link types and their
 * lifetimes, when credentials may change, factor lockout, and e-mail normalising and percent
 * encoding. Each rule is called directly with the elapsed time or window passed in as plain
 * numbers, so no clock or store is involved. Parameterised suites carry a case name that is
 * printed on failure.
 */
#include "auth/auth_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace rules = dovrane::backend::auth::rules;

// One refresh-token scenario; the name is streamed into the failure message to tell the cases
// apart.
struct RefreshCase {
    const char* name;
    rules::RefreshTokenState token;
    rules::RefreshDecision expected;
};

class RefreshDecision : public testing::TestWithParam<RefreshCase> {};

TEST_P(RefreshDecision, FollowsTheGraceWindow) {
    // The grace window passed here is 10 s; the cases show it is inclusive, so a use 10 s ago
    // still reuses and one 11 s ago revokes.
    EXPECT_EQ(rules::decide_refresh(GetParam().token, 10), GetParam().expected) << GetParam().name;
}

// Read from the cases, the token state is a used flag, seconds since that use, then whether a live
// successor exists; an unused token rotates, and a used one without a live successor revokes even
// inside the window.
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
    // Only an exact origin match keeps the requested address, with its fragment removed; lookalike
    // host suffixes, the site hidden in a query, plain http, user-info before '@', CR/LF and an
    // empty string all give the site joined to the fallback path.
    const std::vector<std::pair<const char*, std::string>> cases = {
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
        EXPECT_EQ(rules::redirect_target(site, requested, "/reset-password"), expected)
            << requested;
    }
    // The site argument may end in a slash and still matches.
    EXPECT_EQ(rules::redirect_target("https://dovrane.app/", "https://dovrane.app/ok", "/"),
              "https://dovrane.app/ok");
    // A backslash before '@' is refused, and the fallback "/" yields the site followed by a single
    // slash.
    EXPECT_EQ(rules::redirect_target(site, "https://dovrane.app\\@evil.example/", "/"),
              "https://dovrane.app/");
}

TEST(LinkType, KnowsOnlyTheThreeMailedLinks) {
    EXPECT_EQ(rules::link_type("signup"), rules::LinkType::Signup);
    EXPECT_EQ(rules::link_type("email_change"), rules::LinkType::EmailChange);
    EXPECT_EQ(rules::link_type("recovery"), rules::LinkType::Recovery);
    // Matching is exact and case-sensitive: other link kinds, an empty name and the upper-case
    // spelling all map to Unknown.
    for (const char* other : {"", "magiclink", "invite", "SIGNUP", "email"}) {
        EXPECT_EQ(rules::link_type(other), rules::LinkType::Unknown) << other;
    }
    // Recovery links last one hour (3600 s), the other two one day (86400 s).
    EXPECT_EQ(rules::link_lifetime_seconds(rules::LinkType::Recovery), 3600);
    EXPECT_EQ(rules::link_lifetime_seconds(rules::LinkType::Signup), 86400);
    EXPECT_EQ(rules::link_lifetime_seconds(rules::LinkType::EmailChange), 86400);
}

struct CredentialCase {
    const char* name;
    rules::CredentialChange change;
    bool allowed;
};

class CredentialChange : public testing::TestWithParam<CredentialCase> {};

TEST_P(CredentialChange, NeedsTheCurrentPasswordOrAFreshSignIn) {
    // Here 300 s is the fresh sign-in window; read from the cases, the fields are seconds since
    // sign-in, whether a reset link was followed, and whether the current password was given.
    EXPECT_EQ(rules::may_change_credentials(GetParam().change, 300), GetParam().allowed)
        << GetParam().name;
}

// The sign-in window is inclusive at 300 s; the current password allows any age; a reset link
// allows 1200 s but not 7200 s, a limit longer than the 300 passed in; a negative age is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CredentialChange,
    testing::Values(
        CredentialCase{"signed in a minute ago", {60, false, false}, true},
        CredentialCase{"signed in exactly at the window's end", {300, false, false}, true},
        CredentialCase{
            "signed in an hour ago, kept alive by refreshing", {3600, false, false}, false},
        CredentialCase{"old session with the current password", {86400, false, true}, true},
        CredentialCase{"reset link followed 20 minutes ago", {1200, true, false}, true},
        CredentialCase{"reset link followed two hours ago", {7200, true, false}, false},
        CredentialCase{"a sign-in in the future (clock trouble)", {-5, false, false}, false}));

TEST(FactorLockout, LocksFromTheFifthWrongCodeInARow) {
    // Every count below kFactorFailuresBeforeLock must leave the factor unlocked.
    for (int failures = 1; failures < rules::kFactorFailuresBeforeLock; ++failures) {
        EXPECT_FALSE(rules::wrong_code_locks_factor(failures)) << failures;
    }
    EXPECT_TRUE(rules::wrong_code_locks_factor(5));
    // After a lock has run out, the next wrong code locks again at once.
    EXPECT_TRUE(rules::wrong_code_locks_factor(6));
}

TEST(NormaliseEmail, TrimsAndLowerCases) {
    // Spaces and tabs are trimmed from both ends and letters lower-cased; a blank input becomes
    // empty.
    EXPECT_EQ(rules::normalise_email("  Ann.Smith@Example.COM \t"), "ann.smith@example.com");
    EXPECT_EQ(rules::normalise_email("   "), "");
}

TEST(PercentEncode, LeavesOnlyUnreservedCharacters) {
    // A space becomes %20 rather than '+'; the second argument names extra characters to leave as
    // they are.
    EXPECT_EQ(rules::percent_encode("https://a.b/c?d=e f&g"),
              "https%3A%2F%2Fa.b%2Fc%3Fd%3De%20f%26g");
    EXPECT_EQ(rules::percent_encode("a@b c", "@"), "a@b%20c");
}
