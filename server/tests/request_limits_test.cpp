#include "common/request_limits.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "common/json_parse.hpp"

namespace dovrane::backend {
namespace {

std::string nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) +
           std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonDepth, AllowsSixtyFourLevelsAndRefusesTheNext) {
    EXPECT_TRUE(json_input::parse(nested(64)).has_value());
    EXPECT_EQ(json_input::parse(nested(65)).error(), json_input::Fault::TooDeep);
    std::string objects = "1";
    for (int i = 0; i < 65; ++i) {
        objects.insert(0, R"({"a":)");
        objects += "}";
    }
    EXPECT_EQ(json_input::parse(objects).error(), json_input::Fault::TooDeep);
}

TEST(JsonDepth, AHugeBodyOfBracketsIsRefusedNotRecursedInto) {
    // 100 000 levels: copying or freeing such a value would recurse once per level.
    EXPECT_EQ(json_input::parse(nested(100'000)).error(), json_input::Fault::TooDeep);
    EXPECT_EQ(json_input::parse(std::string(200'000, '[')).error(), json_input::Fault::TooDeep);
    EXPECT_EQ(json_input::parse(std::string(200'000, '{')).error(), json_input::Fault::Invalid);
}

TEST(JsonDepth, BracketsInsideTextAndBrokenInputAreTold) {
    const auto text = json_input::parse(R"({"note":")" + std::string(500, '[') + R"("})");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ((*text)["note"].get<std::string>().size(), 500U);
    EXPECT_EQ(json_input::parse("{\"a\":").error(), json_input::Fault::Invalid);
    EXPECT_EQ(json_input::parse("").error(), json_input::Fault::Invalid);
}

limits::HeadReader::State feed_all(limits::HeadReader& reader, const std::string& text) {
    auto state = limits::HeadReader::State::Reading;
    for (const char c : text) {
        state = reader.feed(c);
        if (state != limits::HeadReader::State::Reading) break;
    }
    return state;
}

struct HeadCase {
    const char* name;
    std::string head;
    int status;  // 0: the head is complete and accepted
};

class HeadLimits : public testing::TestWithParam<HeadCase> {};

TEST_P(HeadLimits, StopsAnOversizedHeadAsItArrives) {
    limits::HeadReader reader;
    const auto state = feed_all(reader, GetParam().head);
    if (GetParam().status == 0) {
        EXPECT_EQ(state, limits::HeadReader::State::Complete);
    } else {
        ASSERT_EQ(state, limits::HeadReader::State::Refused);
        EXPECT_EQ(reader.refusal().status, GetParam().status);
    }
}

std::string headers(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "X-" + std::to_string(i) + ": 1\r\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadLimits,
    testing::Values(
        HeadCase{"Ordinary", "GET /rest/v1/jobs HTTP/1.1\r\nHost: a\r\n\r\n", 0},
        HeadCase{"BareLineFeeds", "GET / HTTP/1.1\nHost: a\n\n", 0},
        HeadCase{"LeadingBlankLineSkipped", "\r\nGET / HTTP/1.1\r\n\r\n", 0},
        HeadCase{"LongestRequestLine",
                 "GET /" + std::string(limits::kMaxRequestLine - 15, 'a') + " HTTP/1.1\r\n\r\n", 0},
        HeadCase{"RequestLineTooLong", "GET /" + std::string(limits::kMaxRequestLine, 'a'), 414},
        HeadCase{"RequestLineWithoutEnd", std::string(1'000'000, 'a'), 414},
        HeadCase{"HeaderLineTooLong",
                 "GET / HTTP/1.1\r\nCookie: " + std::string(limits::kMaxHeaderLine, 'c'), 431},
        HeadCase{"HundredHeaders", "GET / HTTP/1.1\r\n" + headers(100) + "\r\n", 0},
        HeadCase{"TooManyHeaders", "GET / HTTP/1.1\r\n" + headers(101) + "\r\n", 431},
        HeadCase{"HeadTooLarge",
                 "GET / HTTP/1.1\r\n" +
                     [] {
                         std::string text;
                         for (int i = 0; i < 20; ++i) {
                             text += "X: " + std::string(4000, 'x') + "\r\n";
                         }
                         return text;
                     }(),
                 431}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadLimits, ReadsTheNextHeadAfterAReset) {
    limits::HeadReader reader;
    ASSERT_EQ(feed_all(reader, "GET / HTTP/1.1\r\n" + headers(90) + "\r\n"),
              limits::HeadReader::State::Complete);
    reader.reset();
    EXPECT_EQ(feed_all(reader, "GET / HTTP/1.1\r\n" + headers(90) + "\r\n"),
              limits::HeadReader::State::Complete);
}

struct BodyCase {
    const char* name;
    limits::RequestHead head;
    int status;  // 0: the body may be read
};

class BodyRefusals : public testing::TestWithParam<BodyCase> {};

TEST_P(BodyRefusals, DecidesBeforeTheBodyIsRead) {
    const limits::BodyLimits limits{.json_bytes = 1000, .upload_bytes = 5000};
    const auto refusal = limits::refuse_before_body(GetParam().head, limits);
    EXPECT_EQ(refusal ? refusal->status : 0, GetParam().status)
        << (refusal ? refusal->message : "");
}

constexpr std::string_view kUpload = "/storage/v1/object/dovrane/certificates/u/1_a.pdf";

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyRefusals,
    testing::Values(
        BodyCase{"JsonWithLength", {"POST", "/rest/v1/jobs", {"120"}, {}, {}}, 0},
        BodyCase{"EmptyPost", {"POST", "/auth/v1/logout", {"0"}, {}, {}}, 0},
        BodyCase{"GetWithoutBody", {"GET", "/rest/v1/jobs", {}, {}, {}}, 0},
        BodyCase{"DeleteWithoutLength", {"DELETE", "/rest/v1/jobs", {}, {}, {}}, 0},
        BodyCase{"Chunked", {"POST", kUpload, {}, {"chunked"}, {}}, 411},
        BodyCase{"ChunkedWithLength", {"POST", "/rest/v1/jobs", {"10"}, {"chunked"}, {}}, 411},
        BodyCase{"ChunkedGet", {"GET", "/rest/v1/jobs", {}, {"chunked"}, {}}, 411},
        BodyCase{"PostWithoutLength", {"POST", "/rest/v1/jobs", {}, {}, {}}, 411},
        BodyCase{"PatchWithoutLength", {"PATCH", "/rest/v1/jobs", {}, {}, {}}, 411},
        BodyCase{"Gzip", {"POST", "/rest/v1/jobs", {"50"}, {}, {"gzip"}}, 415},
        BodyCase{"Brotli", {"POST", kUpload, {"50"}, {}, {"br"}}, 415},
        BodyCase{"Identity", {"POST", "/rest/v1/jobs", {"50"}, {}, {"identity"}}, 0},
        BodyCase{"JsonTooLarge", {"POST", "/rest/v1/jobs", {"1001"}, {}, {}}, 413},
        BodyCase{"UploadWithinItsLimit", {"POST", kUpload, {"5000"}, {}, {}}, 0},
        BodyCase{"UploadTooLarge", {"PUT", kUpload, {"5001"}, {}, {}}, 413},
        BodyCase{"SigningIsJson",
                 {"POST", "/storage/v1/object/sign/dovrane/a.pdf", {"2000"}, {}, {}},
                 413},
        BodyCase{"TwoLengths", {"POST", "/rest/v1/jobs", {"5", "5"}, {}, {}}, 400},
        BodyCase{"LengthNotANumber", {"POST", "/rest/v1/jobs", {"-5"}, {}, {}}, 400},
        BodyCase{
            "LengthTooLongToHold", {"POST", "/rest/v1/jobs", {std::string(30, '9')}, {}, {}}, 400},
        BodyCase{"GetWithBody", {"GET", "/rest/v1/jobs", {"10"}, {}, {}}, 400},
        BodyCase{"Trace", {"TRACE", "/", {}, {}, {}}, 405}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dovrane::backend
