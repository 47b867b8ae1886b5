/*
 * Checks HS256 token signing and verification: a signed token round-trips to its claims, and a
 * parameterised list of bad tokens must each be refused at a fixed time. The forge helper signs
 * any header and claims directly, so cases can build tokens that sign would not produce. The
 * verifying time is passed through the options, pinning expiry checks to kNow.
 */
#include "common/jwt.hpp"

#include <gtest/gtest.h>

#include "common/crypto.hpp"

namespace jwt = dovrane::backend::jwt;
namespace crypto = dovrane::backend::crypto;

namespace {

constexpr std::string_view kSecret = "a-test-secret-of-at-least-thirty-two-characters";
// Fixed instant used as now for both issuing and verifying.
constexpr std::int64_t kNow = 1'700'000'000;

// Claims of a signed-in user with audience "authenticated", valid for one hour after kNow.
nlohmann::json user_claims() {
    return {{"sub", "6f1c1f3e-8c43-4d0e-9a55-0d6c2f4b7a10"},
            {"role", "authenticated"},
            {"aud", "authenticated"},
            {"iat", kNow},
            {"exp", kNow + 3600}};
}

/** A token with any header and claims, signed with HS256 under `secret`. */
std::string forge(const std::string& header, const nlohmann::json& claims,
                  std::string_view secret) {
    // Header and claims are each base64url-encoded and joined by a dot; the HMAC of exactly this
    // string becomes the third segment.
    const std::string input =
        crypto::base64url_encode(header) + "." + crypto::base64url_encode(claims.dump());
    return input + "." + crypto::base64url_encode(crypto::hmac_sha256(secret, input));
}

}  // namespace

TEST(Jwt, AcceptsItsOwnTokenAndReturnsTheClaims) {
    const auto claims = jwt::verify(jwt::sign(user_claims(), kSecret), kSecret, {.now = kNow});
    ASSERT_TRUE(claims.has_value()) << claims.error();
    EXPECT_EQ((*claims)["sub"], "6f1c1f3e-8c43-4d0e-9a55-0d6c2f4b7a10");
}

struct RefusedToken {
    const char* name;
    std::string token;
};

class JwtRefuses : public testing::TestWithParam<RefusedToken> {};

// A case fails if verify returns claims instead of an error.
TEST_P(JwtRefuses, Token) {
    const auto claims = jwt::verify(GetParam().token, kSecret, {.now = kNow});
    EXPECT_FALSE(claims.has_value()) << GetParam().name << " was accepted";
}

// Refused: another secret, alg none with an empty signature, alg none with a correct HMAC under
// our secret (so verify must check the header's algorithm, not only the signature), expiry past or
// exactly at kNow, a wrong audience, a payload altered after signing, only two segments, and '*'
// outside the base64url alphabet.
INSTANTIATE_TEST_SUITE_P(
    Tokens, JwtRefuses,
    testing::Values(
        RefusedToken{"signed with another secret",
                     jwt::sign(user_claims(), "another-secret-of-at-least-thirty-two-chars")},
        RefusedToken{"algorithm none without signature",
                     crypto::base64url_encode(R"({"alg":"none","typ":"JWT"})") + "." +
                         crypto::base64url_encode(user_claims().dump()) + "."},
        RefusedToken{"algorithm none with a valid HS256 signature",
                     forge(R"({"alg":"none"})", user_claims(), kSecret)},
        RefusedToken{"expired a second ago", jwt::sign(
                                                 [] {
                                                     auto c = user_claims();
                                                     // Expired one second before kNow.
                                                     c["exp"] = kNow - 1;
                                                     return c;
                                                 }(),
                                                 kSecret)},
        RefusedToken{"expiring exactly now", jwt::sign(
                                                 [] {
                                                     auto c = user_claims();
                                                     // Expiry equal to the verifying time is refused too,
                                                     // so exp must lie strictly after now.
                                                     c["exp"] = kNow;
                                                     return c;
                                                 }(),
                                                 kSecret)},
        RefusedToken{"wrong audience", jwt::sign(
                                           [] {
                                               auto c = user_claims();
                                               // A single audience string other than
                                               // "authenticated" is refused.
                                               c["aud"] = "storage";
                                               return c;
                                           }(),
                                           kSecret)},
        RefusedToken{"audience list without ours", jwt::sign(
                                                       [] {
                                                           auto c = user_claims();
                                                           // A list is refused unless it contains
                                                           // "authenticated"; the test after this suite accepts
                                                           // one that does.
                                                           c["aud"] = {"a", "b"};
                                                           return c;
                                                       }(),
                                                       kSecret)},
        RefusedToken{"claims altered after signing",
                     [] {
                         const std::string token = jwt::sign(user_claims(), kSecret);
                         auto c = user_claims();
                         c["role"] = "service_role";
                         // first and second are the two dots that bound the payload segment.
                         const auto first = token.find('.');
                         const auto second = token.find('.', first + 1);
                         // The original header and signature surround a new payload whose role was
                         // changed, so only the signature check can catch it.
                         return token.substr(0, first + 1) + crypto::base64url_encode(c.dump()) +
                                token.substr(second);
                     }()},
        RefusedToken{"two segments", "abc.def"}, RefusedToken{"not base64url", "a*b.c*d.e*f"}),
    [](const testing::TestParamInfo<RefusedToken>& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so every other character of
        // the case name becomes '_'.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Jwt, AcceptsAnAudienceListThatNamesOurs) {
    auto c = user_claims();
    c["aud"] = {"other", "authenticated"};
    EXPECT_TRUE(jwt::verify(jwt::sign(c, kSecret), kSecret, {.now = kNow}).has_value());
}

TEST(Jwt, AnonKeyVerifiesAndCarriesTheAnonRole) {
    const std::string key = jwt::make_anon_key(kSecret, kNow);
    // With a fixed secret and time the key's length is fixed, so a change to its header or claims
    // shows up here.
    EXPECT_EQ(key.size(), 183U);
    const auto claims = jwt::verify(key, kSecret, {.now = kNow});
    ASSERT_TRUE(claims.has_value()) << claims.error();
    EXPECT_EQ((*claims)["role"], "anon");
    // The key carries the anon role and a fixed issuer rather than a user's claims.
    EXPECT_EQ((*claims)["iss"], "supabase");
}
