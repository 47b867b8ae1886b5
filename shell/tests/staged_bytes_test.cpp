/*
 * Tests the store that holds byte buffers for a page under a one-time token. Each test gets a
 * store with a 100-byte cap per value, a 150-byte cap on everything held and a 60-second lifetime,
 * plus a token source that counts up. Every call passes an explicit time point, so lapses are
 * checked without waiting. The tests cover single use, page ownership, expiry, both caps and
 * dropping one page's bytes.
 */
#include "ipc/staged_bytes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dovrane::ipc {
namespace {

using namespace std::chrono_literals;
using Clock = StagedBytes::Clock;

std::vector<std::uint8_t> bytes_of(std::size_t size, std::uint8_t fill = 7) {
    return std::vector<std::uint8_t>(size, fill);
}

class StagedBytesTest : public ::testing::Test {
  protected:
    // Tokens come out as "token-1", "token-2" and so on, so "token-999" in a later test is one the
    // store never issued.
    StagedBytes staged{StagedBytes::Limits{.max_value = 100, .max_total = 150, .lifetime = 60s},
                       [this] { return "token-" + std::to_string(++issued); }};
    Clock::time_point start = Clock::now();
    int issued = 0;
};

TEST_F(StagedBytesTest, TheStagingPageTakesItsBytesOnce) {
    const auto token = staged.stage(1, bytes_of(100, 42), start);
    ASSERT_TRUE(token.has_value());
    const auto taken = staged.take(1, *token, start + 1s);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, bytes_of(100, 42));
    EXPECT_EQ(staged.total(), 0U);

    // A replay of the same token finds nothing.
    const auto again = staged.take(1, *token, start + 2s);
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error().message, "the staged bytes are unknown, already used or expired");
}

TEST_F(StagedBytesTest, RefusesTokensThatAreNotThePagesOwn) {
    const auto token = staged.stage(1, bytes_of(10), start);
    ASSERT_TRUE(token.has_value());
    struct Case {
        const char* what;
        PageId page;
        std::string token;
    };
    const std::vector<Case> cases = {
        {.what = "a made-up token", .page = 1, .token = "token-999"},
        {.what = "an empty token", .page = 1, .token = ""},
        {.what = "another page's token", .page = 2, .token = *token},
    };
    for (const auto& c : cases) {
        const auto taken = staged.take(c.page, c.token, start + 1s);
        ASSERT_FALSE(taken.has_value()) << c.what;
        EXPECT_EQ(taken.error().message, "the staged bytes are unknown, already used or expired")
            << c.what;
    }
    // The refusals above left the page's own bytes in place.
    EXPECT_TRUE(staged.take(1, *token, start + 1s).has_value());
}

TEST_F(StagedBytesTest, BytesLapseAfterTheirLifetime) {
    const auto token = staged.stage(1, bytes_of(10), start);
    ASSERT_TRUE(token.has_value());
    // Exactly 60 seconds after staging already counts as lapsed, so the lifetime bound is
    // exclusive; the total of zero shows that the lapsed entry was also removed, not just refused.
    EXPECT_FALSE(staged.take(1, *token, start + 60s).has_value());
    EXPECT_EQ(staged.total(), 0U);
}

TEST_F(StagedBytesTest, CapsEachValueAndTheTotal) {
    EXPECT_FALSE(staged.stage(1, bytes_of(101), start).has_value());
    ASSERT_TRUE(staged.stage(1, bytes_of(100), start).has_value());
    // 100 bytes are already held, and 100 + 51 = 151 exceeds the 150 total; the 50-byte value
    // below reaches exactly 150, which is still allowed.
    const auto over = staged.stage(1, bytes_of(51), start);
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error().message,
              "too many bytes are waiting for their calls; try again shortly");
    EXPECT_TRUE(staged.stage(1, bytes_of(50), start).has_value());
    EXPECT_EQ(staged.total(), 150U);
    // Lapsed bytes make room again.
    EXPECT_TRUE(staged.stage(1, bytes_of(100), start + 61s).has_value());
    EXPECT_EQ(staged.total(), 100U);
}

TEST_F(StagedBytesTest, ForgettingAPageDropsOnlyItsBytes) {
    const auto mine = staged.stage(1, bytes_of(10), start);
    const auto other = staged.stage(2, bytes_of(20), start);
    ASSERT_TRUE(mine.has_value() && other.has_value());
    // Page 2's 20 bytes must survive, so forgetting is per page and not a full clear.
    staged.forget_page(1);
    EXPECT_EQ(staged.total(), 20U);
    EXPECT_FALSE(staged.take(1, *mine, start).has_value());
    EXPECT_TRUE(staged.take(2, *other, start).has_value());
}

}  // namespace
}  // namespace dovrane::ipc
