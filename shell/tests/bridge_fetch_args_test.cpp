/*
 * Tests the argument decoding behind the HTTP fetch bridge. decode_fetch_args turns a JSON
 * clientConfig into a request with method, url, headers, optional body, redirect limit and connect
 * timeout; on failure it returns an error whose message starts with 'invalid arguments: ' and
 * names the field at fault. decode_rid reads a non-negative integer rid. The file also checks the
 * helpers that carry raw bytes through UTF-8 text, and the redirect rules that pick the next hop's
 * method, decide whether the body survives and strip headers. Most cases come from config_with,
 * which changes one field of an otherwise valid configuration.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/byte_string.hpp"
#include "bridge/fetch_args.hpp"
#include "bridge/redirect_rules.hpp"

namespace dovrane::bridge {
namespace {

using ipc::Json;

// Starts from a minimal valid POST configuration. The named field is erased when value is the
// discarded marker from removed(), and replaced otherwise. The result is wrapped under
// 'clientConfig', so each bad-args case differs from a valid call only in that field.
Json config_with(const char* key, Json value) {
    Json config = {{"method", "POST"},
                   {"url", "http://127.0.0.1:54321/rest/v1/jobs"},
                   {"headers", Json::array({Json::array({"apikey", "anon"})})},
                   {"data", nullptr}};
    if (value.is_discarded()) {
        config.erase(key);
    } else {
        config[key] = std::move(value);
    }
    return {{"clientConfig", config}};
}

// Passed as a field's value to leave the field out.
Json removed() {
    // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would pick Json's list constructor.
    return Json(Json::value_t::discarded);
}

// Every optional field is set here. A null 'proxy' and a 'danger' object with acceptInvalidCerts
// false are accepted, while the bad-args cases show that a set proxy or a true danger flag is
// refused.
TEST(FetchArgs, DecodesTheFullConfiguration) {
    const Json args = {{"clientConfig",
                        {{"method", "PATCH"},
                         {"url", "http://127.0.0.1:54321/rest/v1/jobs?id=eq.1"},
                         {"headers", Json::array({Json::array({"Content-Type", "application/json"}),
                                                  Json::array({"Prefer", "return=minimal"})})},
                         {"data", Json::binary({0x7b, 0x7d})},
                         {"maxRedirections", 3},
                         {"connectTimeout", 2500},
                         {"proxy", nullptr},
                         {"danger", {{"acceptInvalidCerts", false}}}}}};
    const auto request = decode_fetch_args(args);
    ASSERT_TRUE(request) << request.error().message;
    EXPECT_EQ(request->method, "PATCH");
    EXPECT_EQ(request->url, "http://127.0.0.1:54321/rest/v1/jobs?id=eq.1");
    EXPECT_EQ(request->headers, (std::vector<Header>{{"Content-Type", "application/json"},
                                                     {"Prefer", "return=minimal"}}));
    EXPECT_EQ(request->body, (std::vector<std::uint8_t>{0x7b, 0x7d}));
    EXPECT_EQ(request->max_redirections, 3U);
    EXPECT_EQ(request->connect_timeout_ms, 2500U);
}

// The two optional limits default differently. A missing maxRedirections takes
// kDefaultMaxRedirections, but a missing connectTimeout stays unset instead of getting a number.
TEST(FetchArgs, OptionalFieldsDefault) {
    const auto request = decode_fetch_args(
        {{"clientConfig", {{"method", "GET"}, {"url", "http://127.0.0.1:54321/"}}}});
    ASSERT_TRUE(request) << request.error().message;
    EXPECT_TRUE(request->headers.empty());
    EXPECT_FALSE(request->body.has_value());
    EXPECT_EQ(request->max_redirections, kDefaultMaxRedirections);
    EXPECT_FALSE(request->connect_timeout_ms.has_value());
}

// name labels the generated test through the suite's name generator.
struct BodyCase {
    const char* name;
    Json data;
    std::optional<std::vector<std::uint8_t>> body;  // none: a body-less request
};

class FetchBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(FetchBodyTest, Decodes) {
    const auto request = decode_fetch_args(config_with("data", GetParam().data));
    ASSERT_TRUE(request) << request.error().message;
    EXPECT_EQ(request->body, GetParam().body);
}

// A JSON binary value and an array of integers decode to the same bytes. An empty form of either
// gives a body that is present but empty, while null or a missing field gives no body at all, so
// an empty body and no body stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Cases, FetchBodyTest,
    ::testing::Values(BodyCase{"binary", Json::binary({0, 1, 254, 255}),
                               std::vector<std::uint8_t>{0, 1, 254, 255}},
                      BodyCase{"empty_binary", Json::binary({}), std::vector<std::uint8_t>{}},
                      BodyCase{"byte_list", Json::array({104, 105, 0, 255}),
                               std::vector<std::uint8_t>{104, 105, 0, 255}},
                      BodyCase{"empty_list", Json::array(), std::vector<std::uint8_t>{}},
                      BodyCase{"null", nullptr, std::nullopt},
                      BodyCase{"absent", removed(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadArgsCase {
    const char* name;
    Json args;
    const char* message_part;
};

class FetchBadArgsTest : public ::testing::TestWithParam<BadArgsCase> {};

// rfind with position 0 can only match at the start, so this checks that the message begins with
// the common prefix. The find above checks that the field named in message_part appears somewhere
// in it.
TEST_P(FetchBadArgsTest, IsRejectedWithAClearText) {
    const auto request = decode_fetch_args(GetParam().args);
    ASSERT_FALSE(request.has_value());
    EXPECT_NE(request.error().message.find(GetParam().message_part), std::string::npos)
        << request.error().message;
    EXPECT_EQ(request.error().message.rfind("invalid arguments: ", 0), 0U)
        << request.error().message;
}

// Field paths carry their index, as in 'headers[0]' and 'data[1]'. A body byte must be an integer
// from 0 to 255, so 256, -1, 1.5, "1" and true are each refused. connectTimeout must be a positive
// integer, so 0 fails. Header values may not hold a line break or text beyond U+00FF. proxy must
// be null, and neither danger flag may be true.
INSTANTIATE_TEST_SUITE_P(
    Cases, FetchBadArgsTest,
    ::testing::Values(
        BadArgsCase{"not_an_object", Json::array({1, 2}), "clientConfig"},
        BadArgsCase{"null_args", nullptr, "clientConfig"},
        BadArgsCase{"no_client_config", Json::object(), "clientConfig"},
        BadArgsCase{"client_config_string", {{"clientConfig", "GET /"}}, "clientConfig"},
        BadArgsCase{"missing_method", config_with("method", removed()), "method"},
        BadArgsCase{"method_number", config_with("method", 1), "method"},
        BadArgsCase{"method_with_space", config_with("method", "GET /x"), "method"},
        BadArgsCase{"missing_url", config_with("url", removed()), "url"},
        BadArgsCase{"url_number", config_with("url", 42), "url"},
        BadArgsCase{"headers_object", config_with("headers", {{"apikey", "x"}}), "headers"},
        BadArgsCase{"header_not_pair", config_with("headers", Json::array({Json::array({"a"})})),
                    "headers[0]"},
        BadArgsCase{"header_value_number",
                    config_with("headers", Json::array({Json::array({"a", 1})})), "headers[0]"},
        BadArgsCase{"header_name_invalid",
                    config_with("headers", Json::array({Json::array({"a b", "1"})})),
                    "header name"},
        BadArgsCase{
            "header_value_newline",
            config_with("headers", Json::array({Json::array({"X-A", "1\r\nX-Injected: 1"})})),
            "line break"},
        BadArgsCase{"header_value_beyond_latin1",
                    config_with("headers", Json::array({Json::array({"X-A", "\xe2\x82\xac"})})),
                    "U+00FF"},
        BadArgsCase{"data_string", config_with("data", "hello"), "data"},
        BadArgsCase{"data_object", config_with("data", {{"0", 1}}), "data"},
        BadArgsCase{"byte_too_big", config_with("data", Json::array({1, 256})), "data[1]"},
        BadArgsCase{"byte_negative", config_with("data", Json::array({-1})), "data[0]"},
        BadArgsCase{"byte_fraction", config_with("data", Json::array({1.5})), "data[0]"},
        BadArgsCase{"byte_string", config_with("data", Json::array({"1"})), "data[0]"},
        BadArgsCase{"byte_bool", config_with("data", Json::array({true})), "data[0]"},
        BadArgsCase{"redirections_negative", config_with("maxRedirections", -1), "maxRedirections"},
        BadArgsCase{"redirections_string", config_with("maxRedirections", "3"), "maxRedirections"},
        BadArgsCase{"timeout_zero", config_with("connectTimeout", 0), "connectTimeout"},
        BadArgsCase{"timeout_fraction", config_with("connectTimeout", 0.5), "connectTimeout"},
        BadArgsCase{"proxy_set", config_with("proxy", {{"all", "http://10.0.0.1:3128"}}), "proxy"},
        BadArgsCase{"danger_not_object", config_with("danger", true), "danger"},
        BadArgsCase{"danger_invalid_certs", config_with("danger", {{"acceptInvalidCerts", true}}),
                    "cannot be turned off"},
        BadArgsCase{"danger_invalid_hostnames",
                    config_with("danger", {{"acceptInvalidHostnames", true}}),
                    "cannot be turned off"}),
    [](const auto& info) { return std::string(info.param.name); });

// Transport-level headers are dropped silently rather than refusing the call, whatever their case
// ('content-length' is lowercase here). Every other header is kept.
TEST(FetchArgs, TransportHeadersAreDropped) {
    const auto request = decode_fetch_args(config_with(
        "headers",
        Json::array({Json::array({"Host", "evil.example"}), Json::array({"content-length", "999"}),
                     Json::array({"Transfer-Encoding", "chunked"}),
                     Json::array({"Connection", "close"}), Json::array({"Accept-Encoding", "br"}),
                     Json::array({"apikey", "anon"})})));
    ASSERT_TRUE(request) << request.error().message;
    EXPECT_EQ(request->headers, (std::vector<Header>{{"apikey", "anon"}}));
}

// Text that fits in Latin-1 is narrowed to one byte per character: the two-byte UTF-8 sequence at
// the end becomes the single byte 0xe9.
TEST(FetchArgs, Latin1HeaderTextBecomesSingleBytes) {
    const auto request = decode_fetch_args(
        config_with("headers", Json::array({Json::array({"X-Name", "caf\xc3\xa9"})})));
    ASSERT_TRUE(request) << request.error().message;
    EXPECT_EQ(request->headers.at(0).value, "caf\xe9");
}

struct RidCase {
    const char* name;
    Json args;
    std::optional<ResourceId> rid;
};

class RidTest : public ::testing::TestWithParam<RidCase> {};

// For valid cases the decoded id must match. For invalid ones the error must mention 'rid'. Zero
// is accepted, while negative, fractional, string, null and non-object inputs are refused.
TEST_P(RidTest, Decodes) {
    const auto rid = decode_rid(GetParam().args);
    if (const auto expected = GetParam().rid) {
        ASSERT_TRUE(rid) << rid.error().message;
        EXPECT_EQ(*rid, *expected);
    } else {
        ASSERT_FALSE(rid);
        EXPECT_NE(rid.error().message.find("rid"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RidTest,
                         ::testing::Values(RidCase{"number", {{"rid", 7}}, 7},
                                           RidCase{"zero", {{"rid", 0}}, 0},
                                           RidCase{"missing", Json::object(), std::nullopt},
                                           RidCase{"string", {{"rid", "7"}}, std::nullopt},
                                           RidCase{"negative", {{"rid", -7}}, std::nullopt},
                                           RidCase{"fraction", {{"rid", 7.5}}, std::nullopt},
                                           RidCase{"null", {{"rid", nullptr}}, std::nullopt},
                                           RidCase{"not_object", Json::array({7}), std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes 1 to 255 are turned into text that must be valid UTF-8 and must turn back into exactly the
// same bytes. Input that is already valid UTF-8 is passed through unchanged, and bytes_from_text
// refuses a truncated sequence or one whose second byte is not a continuation byte.
TEST(ByteString, RoundTripsEveryByte) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    const std::string text = text_from_bytes(all);
    EXPECT_TRUE(g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr));
    EXPECT_EQ(bytes_from_text(text), all);
    EXPECT_EQ(text_from_bytes("caf\xc3\xa9"), "caf\xc3\xa9");  // already UTF-8: kept
    EXPECT_FALSE(bytes_from_text("\xc3").has_value());         // cut short
    EXPECT_FALSE(bytes_from_text("\xc3\x28").has_value());     // not a continuation byte
}

struct RedirectCase {
    const char* name;
    unsigned status;
    const char* method;
    const char* next_method;
    bool keeps_body;
};

class RedirectRuleTest : public ::testing::TestWithParam<RedirectCase> {};

TEST_P(RedirectRuleTest, ChangesTheRequestLikeBrowsers) {
    const auto next = redirected_request(GetParam().status, GetParam().method);
    EXPECT_EQ(next.method, GetParam().next_method);
    EXPECT_EQ(next.keeps_body, GetParam().keeps_body);
}

// 301 and 302 turn POST into GET and drop its body, while 302 leaves PUT and GET as they are. 303
// turns PATCH into GET but leaves HEAD alone. 307 and 308 keep both method and body.
INSTANTIATE_TEST_SUITE_P(Cases, RedirectRuleTest,
                         ::testing::Values(RedirectCase{"post_301", 301, "POST", "GET", false},
                                           RedirectCase{"post_302", 302, "POST", "GET", false},
                                           RedirectCase{"put_302", 302, "PUT", "PUT", true},
                                           RedirectCase{"get_302", 302, "GET", "GET", true},
                                           RedirectCase{"patch_303", 303, "PATCH", "GET", false},
                                           RedirectCase{"head_303", 303, "HEAD", "HEAD", true},
                                           RedirectCase{"post_307", 307, "POST", "POST", true},
                                           RedirectCase{"delete_308", 308, "DELETE", "DELETE",
                                                        true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each call edits its own copy of sent in place. A same-origin hop that drops the body removes
// only Content-Type and keeps the credentials. A cross-origin hop that keeps the body removes
// Authorization and Cookie but keeps apikey and Content-Type.
TEST(RedirectRules, HeadersForTheNextHop) {
    const std::vector<Header> sent = {{.name = "Authorization", .value = "Bearer t"},
                                      {.name = "apikey", .value = "anon"},
                                      {.name = "Content-Type", .value = "application/json"},
                                      {.name = "Cookie", .value = "a=b"}};
    auto same_origin_get = sent;
    strip_headers_for_hop(same_origin_get, /*body_dropped=*/true, /*cross_origin=*/false);
    EXPECT_EQ(same_origin_get,
              (std::vector<Header>{
                  {"Authorization", "Bearer t"}, {"apikey", "anon"}, {"Cookie", "a=b"}}));

    auto cross_origin = sent;
    strip_headers_for_hop(cross_origin, /*body_dropped=*/false, /*cross_origin=*/true);
    EXPECT_EQ(cross_origin,
              (std::vector<Header>{{"apikey", "anon"}, {"Content-Type", "application/json"}}));
}

}  // namespace
}  // namespace dovrane::bridge
