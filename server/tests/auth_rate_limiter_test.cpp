#include <gtest/gtest.h>

#include "auth/rate_limiter.hpp"

using dovrane::backend::auth::RateLimiter;

TEST(RateLimiter, RefusesPastTheLimitUntilTheNextMinute) {
    RateLimiter limiter(3);
    const std::int64_t minute = 1'700'000'040;  // the start of a minute
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_TRUE(limiter.allow({"address:1", "email:a"}, minute + attempt))
            << "attempt " << attempt;
    }
    EXPECT_FALSE(limiter.allow({"address:1", "email:a"}, minute + 10));
    EXPECT_TRUE(limiter.allow({"address:1", "email:a"}, minute + 60));
}

TEST(RateLimiter, AnyExhaustedKeyRefusesTheAttempt) {
    RateLimiter limiter(2);
    const std::int64_t now = 1'700'000'040;
    // One address trying many accounts is stopped by its address key...
    EXPECT_TRUE(limiter.allow({"address:1", "email:a"}, now));
    EXPECT_TRUE(limiter.allow({"address:1", "email:b"}, now));
    EXPECT_FALSE(limiter.allow({"address:1", "email:c"}, now));
    // ...and many addresses trying one account by its e-mail key.
    EXPECT_TRUE(limiter.allow({"address:2", "email:z"}, now));
    EXPECT_TRUE(limiter.allow({"address:3", "email:z"}, now));
    EXPECT_FALSE(limiter.allow({"address:4", "email:z"}, now));
}

TEST(RateLimiter, StaysWithinItsKeyBoundAndForgetsOldWindows) {
    RateLimiter limiter(5, 4);
    const std::int64_t now = 1'700'000'040;
    EXPECT_TRUE(limiter.allow({"a", "b"}, now));
    EXPECT_TRUE(limiter.allow({"c", "d"}, now));
    // Full within the same minute: fresh keys are refused rather than growing the table.
    EXPECT_FALSE(limiter.allow({"e"}, now));
    // A minute later the old counts are dropped and room is made.
    EXPECT_TRUE(limiter.allow({"e", "f"}, now + 60));
}
