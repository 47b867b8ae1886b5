#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bridge/call_book.hpp"
#include "bridge/resource_table.hpp"

namespace dovrane::bridge {
namespace {

constexpr ipc::PageId kPageA = 1;
constexpr ipc::PageId kPageB = 2;

TEST(ResourceTable, IdsAreUniqueAcrossPages) {
    ResourceTable<std::string> table;
    const ResourceId a1 = table.insert(kPageA, "a1");
    const ResourceId b1 = table.insert(kPageB, "b1");
    const ResourceId a2 = table.insert(kPageA, "a2");
    EXPECT_NE(a1, b1);
    EXPECT_NE(a1, a2);
    EXPECT_NE(b1, a2);
    ASSERT_NE(table.find(kPageA, a2), nullptr);
    EXPECT_EQ(*table.find(kPageA, a2), "a2");
}

TEST(ResourceTable, AnotherPagesIdIsUnknown) {
    ResourceTable<std::string> table;
    const ResourceId a = table.insert(kPageA, "a");
    EXPECT_EQ(table.find(kPageB, a), nullptr);
    EXPECT_FALSE(table.take(kPageB, a).has_value());
    EXPECT_NE(table.find(kPageA, a), nullptr);  // the failed attempt did not disturb it
}

TEST(ResourceTable, UnknownAndTakenIds) {
    ResourceTable<std::string> table;
    EXPECT_EQ(table.find(kPageA, 12345), nullptr);
    const ResourceId a = table.insert(kPageA, "a");
    EXPECT_EQ(table.take(kPageA, a), "a");
    EXPECT_EQ(table.find(kPageA, a), nullptr);
    EXPECT_FALSE(table.take(kPageA, a).has_value());
    // Ids are never handed out twice, so a stale id cannot reach a newer resource.
    EXPECT_NE(table.insert(kPageA, "b"), a);
}

TEST(ResourceTable, ForgettingAPageLeavesTheOthers) {
    ResourceTable<std::string> table;
    const ResourceId a1 = table.insert(kPageA, "a1");
    const ResourceId b1 = table.insert(kPageB, "b1");
    const ResourceId a2 = table.insert(kPageA, "a2");
    const ResourceId c1 = table.insert(kPageB + 1, "c1");

    auto taken = table.take_page(kPageA);
    std::ranges::sort(taken);
    EXPECT_EQ(taken, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(table.find(kPageA, a1), nullptr);
    EXPECT_EQ(table.find(kPageA, a2), nullptr);
    EXPECT_NE(table.find(kPageB, b1), nullptr);
    EXPECT_NE(table.find(kPageB + 1, c1), nullptr);
    EXPECT_TRUE(table.take_page(kPageA).empty());
    EXPECT_EQ(table.size(), 2U);
}

class CountingResponder : public ipc::Responder {
  public:
    void resolve(const ipc::Json& value) override { events.push_back("value " + value.dump()); }
    void resolve_bytes(std::vector<std::uint8_t> bytes) override {
        events.push_back("bytes " + std::to_string(bytes.size()));
    }
    void reject(const std::string& message) override { events.push_back("reject " + message); }
    std::vector<std::string> events;
};

TEST(CallBook, AnswersEachCallOnce) {
    CallBook book;
    auto first = std::make_shared<CountingResponder>();
    auto second = std::make_shared<CountingResponder>();
    const CallId a = book.add(first);
    const CallId b = book.add(second);
    book.settle(a, Bytes{7, 8, 0});
    book.settle(a, Rejection{"late"});
    book.settle(9999, ipc::Json(1));
    EXPECT_EQ(first->events, (std::vector<std::string>{"bytes 3"}));
    book.reject_all("shut down");
    book.settle(b, ipc::Json(2));
    EXPECT_EQ(second->events, (std::vector<std::string>{"reject shut down"}));
    EXPECT_EQ(book.open_calls(), 0U);
}

}  // namespace
}  // namespace dovrane::bridge
