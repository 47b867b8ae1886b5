#include "auth/totp.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "common/crypto.hpp"

namespace totp = dovrane::backend::totp;

namespace {

// The SHA-1 seed of RFC 6238's test vectors.
constexpr std::string_view kRfcSecret = "12345678901234567890";

}  // namespace

TEST(Totp, MatchesTheRfc6238Vectors) {
    // The RFC lists eight digits; six-digit codes are their last six.
    const std::vector<std::pair<std::int64_t, const char*>> vectors = {
        {59, "287082"},         {1111111109, "081804"}, {1111111111, "050471"},
        {1234567890, "005924"}, {2000000000, "279037"}, {20000000000, "353130"}};
    for (const auto& [time, code] : vectors) {
        EXPECT_EQ(totp::code_for_step(kRfcSecret, totp::step_at(time)), code) << "at " << time;
    }
}

struct WindowCase {
    /** When the code was made, in seconds from the start of the step the server is in. */
    std::int64_t code_made_at;
    bool accepted;
};

class TotpWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(TotpWindow, AcceptsOnlyTheCurrentStepAndOneEitherSide) {
    const std::int64_t step_start = 1'700'000'010 - (1'700'000'010 % 30);
    const std::string code =
        totp::code_for_step(kRfcSecret, totp::step_at(step_start + GetParam().code_made_at));
    const auto step = totp::accepted_step(kRfcSecret, code, step_start, std::nullopt);
    EXPECT_EQ(step.has_value(), GetParam().accepted)
        << "code made at " << GetParam().code_made_at << " s";
    if (step) {
        EXPECT_EQ(*step, totp::step_at(step_start + GetParam().code_made_at));
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, TotpWindow,
                         testing::Values(WindowCase{0, true}, WindowCase{29, true},
                                         WindowCase{-1, true}, WindowCase{31, true},
                                         WindowCase{-31, false}, WindowCase{-61, false},
                                         WindowCase{61, false}));

TEST(Totp, NeverAcceptsTheSameStepTwice) {
    const std::int64_t now = 1'700'000'000;
    const std::string code = totp::code_for_step(kRfcSecret, totp::step_at(now));
    const auto first = totp::accepted_step(kRfcSecret, code, now, std::nullopt);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(totp::accepted_step(kRfcSecret, code, now, first).has_value());
    // Nor a still-valid earlier step once a later one was taken.
    const std::string previous = totp::code_for_step(kRfcSecret, *first - 1);
    EXPECT_FALSE(totp::accepted_step(kRfcSecret, previous, now, first).has_value());
    // The next step's code is new and passes.
    const std::string next = totp::code_for_step(kRfcSecret, *first + 1);
    EXPECT_EQ(totp::accepted_step(kRfcSecret, next, now + 30, first), *first + 1);
}

TEST(Totp, RefusesMalformedCodes) {
    const std::int64_t now = 1'700'000'000;
    const std::string good = totp::code_for_step(kRfcSecret, totp::step_at(now));
    for (const std::string& code : {good.substr(1), good + "0", std::string(""),
                                    std::string("12a456"), " " + good.substr(1)}) {
        EXPECT_FALSE(totp::accepted_step(kRfcSecret, code, now, std::nullopt).has_value())
            << "\"" << code << "\"";
    }
}

TEST(Totp, NewSecretsAre160BitsAndDiffer) {
    const std::string a = totp::new_secret();
    EXPECT_EQ(a.size(), 20U);
    EXPECT_EQ(dovrane::backend::crypto::base32_encode(a).size(), 32U);
    EXPECT_NE(a, totp::new_secret());
}

TEST(Totp, UriNamesTheIssuerAndAccount) {
    EXPECT_EQ(
        totp::otpauth_uri("Dovrane", "ann+work@example.com", "JBSWY3DPEHPK3PXP"),
        "otpauth://totp/Dovrane:ann%2Bwork@example.com?secret=JBSWY3DPEHPK3PXP&issuer=Dovrane");
}

TEST(TotpSealing, OpensOnlyUnderTheSameKeyAndUnaltered) {
    const std::string key = "a-server-secret-of-at-least-thirty-two-characters";
    const std::string secret = totp::new_secret();
    const std::string sealed = totp::seal_secret(secret, key);
    EXPECT_EQ(sealed.find(dovrane::backend::crypto::base32_encode(secret)), std::string::npos);
    EXPECT_EQ(totp::open_secret(sealed, key), secret);
    EXPECT_FALSE(
        totp::open_secret(sealed, "another-server-secret-of-thirty-two-chars").has_value());
    std::string altered = sealed;
    altered[altered.size() - 5] = altered[altered.size() - 5] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(totp::open_secret(altered, key).has_value());
    EXPECT_FALSE(
        totp::open_secret(dovrane::backend::crypto::base32_encode(secret), key).has_value());
}
