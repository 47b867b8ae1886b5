#include "commands/page_events.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace dovrane::commands {
namespace {

using ipc::Json;

TEST(EventListeners, ReachOnlyTheirEventUntilRemovedOrThePageGoes) {
    EventListeners listeners;
    const auto first = listeners.add("sync");
    const auto other = listeners.add("auth");
    const auto second = listeners.add("sync");
    EXPECT_EQ(listeners.listening_to("sync"), (std::vector<std::int64_t>{first, second}));
    EXPECT_TRUE(listeners.listening_to("Sync").empty());

    EXPECT_TRUE(listeners.remove(first));
    EXPECT_FALSE(listeners.remove(first));
    EXPECT_EQ(listeners.listening_to("sync"), std::vector<std::int64_t>{second});
    EXPECT_EQ(listeners.listening_to("auth"), std::vector<std::int64_t>{other});

    listeners.clear();
    EXPECT_TRUE(listeners.listening_to("sync").empty());
    EXPECT_TRUE(listeners.listening_to("auth").empty());
    // A delivery still queued for the previous page must not reach a listener of the next.
    const auto next = listeners.add("auth");
    for (const auto earlier : {first, other, second}) EXPECT_NE(next, earlier);
}

struct DeliveryCase {
    std::string event;
    Json payload;
    Json delivered_payload;  // what the page receives
};

void PrintTo(const DeliveryCase& c, std::ostream* out) {
    *out << c.payload.dump(-1, ' ', true, Json::error_handler_t::replace);
}

class EventDelivery : public ::testing::TestWithParam<DeliveryCase> {};

// Event names and payloads come from the page; the script built from them is run as source
// text, so they must arrive as one JSON argument and never as code.
TEST_P(EventDelivery, CarriesPageTextAsDataOnly) {
    const auto& c = GetParam();
    const std::string script = event_delivery_script(42, c.event, c.payload);

    const std::string prefix = "window.__DOVRANE_INTERNALS__.dispatchEvent(42, ";
    const std::string suffix = ");";
    ASSERT_TRUE(script.starts_with(prefix)) << script;
    ASSERT_TRUE(script.ends_with(suffix)) << script;
    for (const char c : script) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "not printable ASCII: " << script;
    }
    const Json argument =
        Json::parse(script.substr(prefix.size(), script.size() - prefix.size() - suffix.size()),
                    nullptr, false);
    ASSERT_FALSE(argument.is_discarded()) << script;
    EXPECT_EQ(argument, (Json{{"event", c.event}, {"payload", c.delivered_payload}}));
}

INSTANTIATE_TEST_SUITE_P(
    HostileText, EventDelivery,
    ::testing::Values(
        DeliveryCase{"sync", Json{{"state", "idle"}, {"count", 3}},
                     Json{{"state", "idle"}, {"count", 3}}},
        DeliveryCase{"sync", nullptr, nullptr},
        DeliveryCase{R"(x"}); window.evil(); ({")", "\"); window.evil(); (\"",
                     "\"); window.evil(); (\""},
        DeliveryCase{"auth", "</script><script>evil()</script>",
                     "</script><script>evil()</script>"},
        DeliveryCase{"auth", "line\nbreak\r\u2028\u2029end", "line\nbreak\r\u2028\u2029end"},
        // Text that is not UTF-8 is delivered with replacement characters, never refused.
        DeliveryCase{"auth", "bad \xff\xfe bytes", "bad \uFFFD\uFFFD bytes"}));

}  // namespace
}  // namespace dovrane::commands
