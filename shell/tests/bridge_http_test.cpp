// The bridge driven through its commands, as the IPC channel drives it, against real HTTP
// servers on the loopback interface. Answers are awaited by running this thread's main
// context, which plays the GUI thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bridge/fetch_engine.hpp"
#include "bridge/http_bridge.hpp"
#include "support/loopback_server.hpp"
#include "support/recording_responder.hpp"

namespace dovrane::bridge {
namespace {

using namespace std::chrono_literals;
using ipc::Json;
using testing::Answer;
using testing::LoopbackServer;
using testing::RecordingResponder;

// A second page id lets tests check that resource ids opened by one page are unknown to the other.
constexpr ipc::PageId kPage = 1;
constexpr ipc::PageId kOtherPage = 2;

// Byte i is (i * 7 + seed) % 251, so seed 0 gives 0, 7, 14, … and byte 36 gives 252 % 251 = 1. A
// different seed shifts the sequence, so each chunk differs and a lost or reordered chunk changes
// the joined body.
std::string pattern_bytes(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(((i * 7) + static_cast<std::size_t>(seed)) % 251);
    }
    return bytes;
}

// Names are compared case-insensitively and values exactly. Each header is expected as a
// two-element [name, value] array.
bool has_header(const Json& headers, const std::string& name, const std::string& value) {
    return std::ranges::any_of(headers, [&](const Json& pair) {
        return g_ascii_strcasecmp(pair[0].get<std::string>().c_str(), name.c_str()) == 0 &&
               pair[1].get<std::string>() == value;
    });
}

class BridgeHttpTest : public ::testing::Test {
  protected:
    // By default the scope admits every path on server's origin and nothing on outside's.
    void SetUp() override { make_bridge({server.origin() + "/**"}); }

    // Clearing the registry first drops the old handlers before the bridge they call is destroyed.
    // The new bridge then registers its commands again. Tests that need another scope call this
    // again.
    void make_bridge(const std::vector<std::string>& scope) {
        registry.clear();
        bridge.reset();
        bridge = std::make_unique<HttpBridge>(scope);
        bridge->register_commands(registry);
    }

    // Calls the registered handler directly, as the IPC channel would, and returns the responder
    // at once without waiting for an answer.
    std::shared_ptr<RecordingResponder> start(const std::string& command, Json args,
                                              ipc::PageId page = kPage) {
        auto responder = std::make_shared<RecordingResponder>();
        registry.at(command)(ipc::Call{.command = command, .args = std::move(args), .page = page},
                             responder);
        return responder;
    }

    // Runs the main context until the responder has an answer. On timeout it records a failure but
    // still returns whatever answer the responder holds.
    static Answer await(const std::shared_ptr<RecordingResponder>& responder) {
        EXPECT_TRUE(testing::run_until([&] { return responder->answered(); }))
            << "no answer in time";
        return responder->answer();
    }

    Answer call(const std::string& command, Json args, ipc::PageId page = kPage) {
        return await(start(command, std::move(args), page));
    }

    // update replaces top-level keys, so an extra 'data' or 'headers' replaces the default
    // wholesale instead of merging into it.
    static Json config(const std::string& method, const std::string& url,
                       const Json& extra = Json::object()) {
        Json config = {
            {"method", method}, {"url", url}, {"headers", Json::array()}, {"data", nullptr}};
        config.update(extra);
        return {{"clientConfig", config}};
    }

    // Returns the request resource id from plugin:http|fetch. When the call is refused it records
    // a failure and returns 0.
    ResourceId open(const std::string& method, const std::string& url,
                    const Json& extra = Json::object(), ipc::PageId page = kPage) {
        const Answer answer = call("plugin:http|fetch", config(method, url, extra), page);
        EXPECT_EQ(answer.kind, Answer::Kind::value) << answer.rejection;
        return answer.value.is_number() ? answer.value.get<ResourceId>() : 0;
    }

    // fetch + fetch_send; the response head.
    Json head(const std::string& method, const std::string& url,
              const Json& extra = Json::object()) {
        // fetch_send uses up the request id. Its value carries status, statusText, the final url,
        // headers, and a separate rid for the body.
        const ResourceId rid = open(method, url, extra);
        const Answer answer = call("plugin:http|fetch_send", {{"rid", rid}});
        EXPECT_EQ(answer.kind, Answer::Kind::value) << answer.rejection;
        return answer.value;
    }

    // Reads a body to its end, checking the flag byte of every result.
    std::string read_all(ResourceId body, std::vector<std::size_t>* chunk_sizes = nullptr) {
        // Each read answers bytes: the single byte 1 marks the end, and anything else is data
        // followed by a trailing 0 flag, which is stripped before appending. The cap of 100000
        // reads turns a body that never ends into a failure instead of a hang.
        std::string collected;
        for (int reads = 0; reads < 100000; ++reads) {
            const Answer answer = call("plugin:http|fetch_read_body", {{"rid", body}});
            if (answer.kind != Answer::Kind::bytes) {
                ADD_FAILURE() << "read failed: " << answer.rejection;
                return collected;
            }
            const auto& bytes = answer.bytes;
            if (bytes == std::vector<std::uint8_t>{1}) return collected;
            EXPECT_GE(bytes.size(), 2U);
            EXPECT_EQ(bytes.back(), 0) << "a data chunk must end with the flag byte 0";
            if (chunk_sizes != nullptr) chunk_sizes->push_back(bytes.size() - 1);
            collected.append(bytes.begin(), bytes.end() - 1);
        }
        ADD_FAILURE() << "the body never ended";
        return collected;
    }

    // NOLINTBEGIN(cppcoreguidelines-non-private-member-variables-in-classes): the tests are
    // subclasses of the fixture and share these.
    LoopbackServer server;   // inside the scope
    LoopbackServer outside;  // never inside the scope
    ipc::CommandRegistry registry;
    // Resetting this pointer shuts the bridge down, which answers any call still pending.
    std::unique_ptr<HttpBridge> bridge;
    // NOLINTEND(cppcoreguidelines-non-private-member-variables-in-classes)
};

// Six 100 000-byte chunks sent 20 ms apart make 600 000 bytes. The body must arrive unchanged,
// over at least six reads, with no read carrying more than kBodyChunkSize data bytes.
TEST_F(BridgeHttpTest, StreamedBodyArrivesIntactInBoundedChunks) {
    std::vector<std::string> chunks;
    std::string expected;
    for (int i = 0; i < 6; ++i) {
        chunks.push_back(pattern_bytes(100'000, i));
        expected += chunks.back();
    }
    server.stream("/stream", chunks, 20ms);

    const Json response = head("GET", server.url("/stream"));
    EXPECT_EQ(response["status"], 200);
    std::vector<std::size_t> sizes;
    const std::string body = read_all(response["rid"].get<ResourceId>(), &sizes);
    EXPECT_EQ(body.size(), expected.size());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both 600 000-byte strings.
    EXPECT_TRUE(body == expected) << "the body arrived altered";
    EXPECT_GE(sizes.size(), 6U);
    for (const std::size_t size : sizes) EXPECT_LE(size, kBodyChunkSize);
}

TEST_F(BridgeHttpTest, NoContentResponseHasAnEmptyBody) {
    // read_all must still receive the end marker for a response that has no body.
    server.respond("/empty", 204);
    const Json response = head("DELETE", server.url("/empty"));
    EXPECT_EQ(response["status"], 204);
    EXPECT_EQ(response["statusText"], "No Content");
    EXPECT_EQ(read_all(response["rid"].get<ResourceId>()), "");
}

// The page never reads the body of a 204; if that kept the connection busy, the ninth such
// request would wait forever for one of the eight connections a host may have.
TEST_F(BridgeHttpTest, UnreadBodylessResponsesDoNotHoldConnections) {
    server.respond("/empty", 204);
    // Every body is left unread on purpose. The ASSERT stops at the first request that does not
    // come back as 204.
    for (int i = 0; i < 20; ++i) {
        const Json response = head("PATCH", server.url("/empty"));
        ASSERT_EQ(response["status"], 204) << "request " << i;
    }
}

// The head reports the url after following the 302, query included, together with the final
// response's own status, reason phrase and headers.
TEST_F(BridgeHttpTest, StatusHeadersAndFinalUrlAfterRedirect) {
    server.redirect("/start", 302, "/final?step=2");
    server.respond("/final", 201, "done", {{"X-Test", "yes"}, {"Content-Type", "text/plain"}},
                   "Made It");

    const Json response = head("GET", server.url("/start"));
    EXPECT_EQ(response["status"], 201);
    EXPECT_EQ(response["statusText"], "Made It");
    EXPECT_EQ(response["url"], server.url("/final?step=2"));
    EXPECT_TRUE(has_header(response["headers"], "X-Test", "yes")) << response["headers"].dump();
    EXPECT_TRUE(has_header(response["headers"], "Content-Type", "text/plain"))
        << response["headers"].dump();
    EXPECT_EQ(read_all(response["rid"].get<ResourceId>()), "done");
}

struct BodyForm {
    const char* name;
    Json data;
};

class BridgeRequestBodyTest : public BridgeHttpTest,
                              public ::testing::WithParamInterface<BodyForm> {};

// Both body forms must arrive as the same four bytes, which the echo returns. The server's record
// of the request also confirms the method, the custom header, and a Content-Length of 4 matching
// the body.
TEST_P(BridgeRequestBodyTest, BodyAndHeadersArrive) {
    server.echo("/echo");
    const Json extra = {
        {"data", GetParam().data},
        {"headers", Json::array({Json::array({"Content-Type", "application/octet-stream"}),
                                 Json::array({"X-Custom", "v1"})})}};
    const Json response = head("PUT", server.url("/echo"), extra);
    EXPECT_EQ(response["status"], 200);
    EXPECT_EQ(read_all(response["rid"].get<ResourceId>()), std::string("\x00\x01\xfe\xff", 4));

    const auto received = server.requests();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "PUT");
    EXPECT_EQ(received[0].header("X-Custom"), "v1");
    EXPECT_EQ(received[0].header("Content-Length"), "4");
}

INSTANTIATE_TEST_SUITE_P(Forms, BridgeRequestBodyTest,
                         ::testing::Values(BodyForm{"bytes", Json::binary({0, 1, 254, 255})},
                                           BodyForm{"byte_list", Json::array({0, 1, 254, 255})}),
                         [](const auto& info) { return std::string(info.param.name); });

// The server sees four requests in order: POST /see-other, GET /echo, POST /temporary, POST /echo.
// Index 1 is the request after the 303, sent without Content-Type; index 3 is the request after
// the 307, which keeps it. X-Method in the echoed head shows the method the server saw.
TEST_F(BridgeHttpTest, RedirectsChangeMethodAndBodyLikeBrowsers) {
    server.echo("/echo");
    server.redirect("/see-other", 303, "/echo");
    server.redirect("/temporary", 307, "/echo");
    const Json extra = {{"data", Json::binary({'h', 'i'})},
                        {"headers", Json::array({Json::array({"Content-Type", "text/plain"})})}};

    const Json see_other = head("POST", server.url("/see-other"), extra);
    EXPECT_TRUE(has_header(see_other["headers"], "X-Method", "GET")) << see_other["headers"].dump();
    EXPECT_EQ(read_all(see_other["rid"].get<ResourceId>()), "");

    const Json temporary = head("POST", server.url("/temporary"), extra);
    EXPECT_TRUE(has_header(temporary["headers"], "X-Method", "POST"))
        << temporary["headers"].dump();
    EXPECT_EQ(read_all(temporary["rid"].get<ResourceId>()), "hi");

    const auto received = server.requests();
    ASSERT_EQ(received.size(), 4U);
    EXPECT_EQ(received[1].header("Content-Type"), "");  // dropped with the body on 303
    EXPECT_EQ(received[3].header("Content-Type"), "text/plain");
}

// The redirect target is checked against the scope before any hop is made. The send is refused
// with the target url in the message, and outside never sees a connection.
TEST_F(BridgeHttpTest, RedirectOutOfScopeIsRefusedBeforeConnecting) {
    outside.respond("/secret", 200, "secret");
    server.redirect("/leave", 302, outside.url("/secret"));

    const ResourceId rid = open("GET", server.url("/leave"));
    const Answer answer = call("plugin:http|fetch_send", {{"rid", rid}});
    ASSERT_EQ(answer.kind, Answer::Kind::rejection);
    EXPECT_EQ(answer.rejection,
              "url not allowed on the configured scope: " + outside.url("/secret"));
    EXPECT_EQ(outside.connections(), 0);
}

// Each url is refused by fetch itself, before any send: outside's own url; one whose text before
// '@' looks in scope while the real host is outside; another host name for outside's port; and
// https on server's port. The refusal repeats the exact url.
TEST_F(BridgeHttpTest, OutOfScopeAddressesAreRefusedBeforeConnecting) {
    outside.respond("/x", 200, "secret");
    const std::string port = std::to_string(server.port());
    const std::string outside_port = std::to_string(outside.port());
    const std::array<std::string, 4> urls = {
        outside.url("/x"),
        "http://127.0.0.1:" + port + "@127.0.0.1:" + outside_port + "/x",  // userinfo trick
        "http://localhost:" + outside_port + "/x",
        "https://127.0.0.1:" + port + "/x",
    };
    for (const std::string& url : urls) {
        const Answer answer = call("plugin:http|fetch", config("GET", url));
        ASSERT_EQ(answer.kind, Answer::Kind::rejection) << url;
        EXPECT_EQ(answer.rejection, "url not allowed on the configured scope: " + url);
    }
    EXPECT_EQ(outside.connections(), 0);
}

// With a limit of 3, '/loop' is requested four times: the original request plus three followed
// redirects. The fourth 302 is then refused. With a limit of 0, the first 302 comes back as the
// response, with its Location header.
TEST_F(BridgeHttpTest, RedirectLimit) {
    server.redirect("/loop", 302, "/loop");

    const ResourceId limited = open("GET", server.url("/loop"), {{"maxRedirections", 3}});
    const Answer refused = call("plugin:http|fetch_send", {{"rid", limited}});
    ASSERT_EQ(refused.kind, Answer::Kind::rejection);
    EXPECT_EQ(refused.rejection, "too many redirects (more than 3)");
    EXPECT_EQ(server.requests().size(), 4U);

    // No following at all: the redirect itself is the response.
    const Json response = head("GET", server.url("/loop"), {{"maxRedirections", 0}});
    EXPECT_EQ(response["status"], 302);
    EXPECT_TRUE(has_header(response["headers"], "Location", server.url("/loop")))
        << response["headers"].dump();
}

TEST_F(BridgeHttpTest, CancellingMidBodyStopsTheStream) {
    // One-byte chunks cannot arrive split, so after the first read nothing is buffered and
    // the next read must wait for the next chunk.
    server.stream_forever("/endless", "x", 300ms);
    const Json response = head("GET", server.url("/endless"));
    const ResourceId body = response["rid"].get<ResourceId>();

    const Answer first = call("plugin:http|fetch_read_body", {{"rid", body}});
    ASSERT_EQ(first.kind, Answer::Kind::bytes);
    EXPECT_EQ(first.bytes, (std::vector<std::uint8_t>{'x', 0}));

    // This read is started but not awaited, so it is still pending when the cancel arrives. Cancel
    // answers null, the pending read is refused, the body id stops being known, and the server
    // sees the stream aborted.
    auto pending_read = start("plugin:http|fetch_read_body", {{"rid", body}});
    const Answer cancelled = call("plugin:http|fetch_cancel_body", {{"rid", body}});
    EXPECT_EQ(cancelled.kind, Answer::Kind::value);
    EXPECT_TRUE(cancelled.value.is_null());
    const Answer read = await(pending_read);
    EXPECT_EQ(read.kind, Answer::Kind::rejection);
    EXPECT_EQ(read.rejection, "Request cancelled");

    const Answer after = call("plugin:http|fetch_read_body", {{"rid", body}});
    EXPECT_EQ(after.kind, Answer::Kind::rejection);
    EXPECT_EQ(after.rejection, "unknown response body resource id " + std::to_string(body));
    EXPECT_TRUE(testing::run_until([&] { return server.aborted_requests() == 1; }))
        << "the server kept streaming to a cancelled body";
}

// Waiting until the server holds the request makes the cancel hit a send that is really in flight.
// answers == 1 checks that the send was answered exactly once, and the second cancel fails because
// the id is gone.
TEST_F(BridgeHttpTest, CancellingBeforeTheHeadRejectsTheSend) {
    server.hang("/hang");
    const ResourceId rid = open("GET", server.url("/hang"));
    auto send = start("plugin:http|fetch_send", {{"rid", rid}});
    ASSERT_TRUE(testing::run_until([&] { return server.requests().size() == 1; }));

    const Answer cancelled = call("plugin:http|fetch_cancel", {{"rid", rid}});
    EXPECT_EQ(cancelled.kind, Answer::Kind::value);
    const Answer sent = await(send);
    EXPECT_EQ(sent.kind, Answer::Kind::rejection);
    EXPECT_EQ(sent.rejection, "Request cancelled");
    EXPECT_EQ(sent.answers, 1);

    const Answer again = call("plugin:http|fetch_cancel", {{"rid", rid}});
    EXPECT_EQ(again.kind, Answer::Kind::rejection);
}

TEST_F(BridgeHttpTest, ConnectTimeoutDoesNotLimitTheWaitForTheHead) {
    // The head arrives after 1500 ms, well past the 500 ms connect timeout, yet the request
    // succeeds. The timeout covers connecting only, not the wait for the response.
    server.stream("/slow", {"late"}, 1500ms);
    const Json response = head("GET", server.url("/slow"), {{"connectTimeout", 500}});
    EXPECT_EQ(response["status"], 200);
    EXPECT_EQ(read_all(response["rid"].get<ResourceId>()), "late");
}

TEST_F(BridgeHttpTest, ConnectTimeoutEndsAStalledConnection) {
    // The peer accepts TCP but never answers the TLS handshake, so the connection is never ready.
    server.hold_connections();
    // The bridge is rebuilt with an https scope so the url passes the scope check and the send
    // reaches the stalled handshake. One connection shows the attempt was made once and ended by
    // the 300 ms limit.
    const std::string origin = "https://127.0.0.1:" + std::to_string(server.port());
    make_bridge({origin + "/**"});
    const ResourceId rid = open("GET", origin + "/x", {{"connectTimeout", 300}});
    const Answer answer = call("plugin:http|fetch_send", {{"rid", rid}});
    ASSERT_EQ(answer.kind, Answer::Kind::rejection);
    EXPECT_EQ(answer.rejection, "could not connect within 300 ms");
    EXPECT_EQ(server.connections(), 1);
}

// Another page's request id is refused with the same text as an unknown id. Those failed attempts
// do not use up the id for its owner. A body id is accepted only by body commands of the owning
// page, and the single connection shows only the owner's send reached the server.
TEST_F(BridgeHttpTest, UnknownForeignAndMalformedIdsAreRejected) {
    server.respond("/ok", 200, "ok");

    const Answer unknown = call("plugin:http|fetch_read_body", {{"rid", 424242}});
    EXPECT_EQ(unknown.kind, Answer::Kind::rejection);
    EXPECT_EQ(unknown.rejection, "unknown response body resource id 424242");

    const ResourceId rid = open("GET", server.url("/ok"));
    const Answer foreign = call("plugin:http|fetch_send", {{"rid", rid}}, kOtherPage);
    EXPECT_EQ(foreign.kind, Answer::Kind::rejection);
    EXPECT_EQ(foreign.rejection, "unknown request resource id " + std::to_string(rid));
    EXPECT_EQ(call("plugin:http|fetch_cancel", {{"rid", rid}}, kOtherPage).kind,
              Answer::Kind::rejection);

    const Answer malformed = call("plugin:http|fetch_send", {{"rid", "1"}});
    EXPECT_EQ(malformed.kind, Answer::Kind::rejection);
    EXPECT_EQ(malformed.rejection, "invalid arguments: rid must be a non-negative integer");
    EXPECT_EQ(call("plugin:http|fetch", Json::array()).kind, Answer::Kind::rejection);

    // The owner still can, exactly once; a body id is no request id.
    const Answer sent = call("plugin:http|fetch_send", {{"rid", rid}});
    ASSERT_EQ(sent.kind, Answer::Kind::value) << sent.rejection;
    const ResourceId body = sent.value["rid"].get<ResourceId>();
    EXPECT_EQ(call("plugin:http|fetch_send", {{"rid", rid}}).kind, Answer::Kind::rejection);
    EXPECT_EQ(call("plugin:http|fetch_cancel", {{"rid", body}}).kind, Answer::Kind::rejection);
    EXPECT_EQ(call("plugin:http|fetch_read_body", {{"rid", body}}, kOtherPage).kind,
              Answer::Kind::rejection);
    EXPECT_EQ(read_all(body), "ok");
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(BridgeHttpTest, ForgettingAPageCancelsOnlyItsRequests) {
    server.hang("/hang");
    server.respond("/ok", 200, "ok");
    const ResourceId hanging = open("GET", server.url("/hang"));
    auto send = start("plugin:http|fetch_send", {{"rid", hanging}});
    const ResourceId unsent = open("GET", server.url("/ok"));
    const ResourceId other = open("GET", server.url("/ok"), Json::object(), kOtherPage);
    ASSERT_TRUE(testing::run_until([&] { return server.requests().size() == 1; }));

    // Forgetting kPage cancels its send in flight and discards its unsent request. The request
    // kOtherPage opened is untouched and still completes.
    bridge->forget_page(kPage);
    const Answer sent = await(send);
    EXPECT_EQ(sent.kind, Answer::Kind::rejection);
    EXPECT_EQ(sent.rejection, "Request cancelled");
    EXPECT_EQ(call("plugin:http|fetch_send", {{"rid", unsent}}).kind, Answer::Kind::rejection);

    const Answer still = call("plugin:http|fetch_send", {{"rid", other}}, kOtherPage);
    ASSERT_EQ(still.kind, Answer::Kind::value) << still.rejection;
    EXPECT_EQ(still.value["status"], 200);
}

TEST_F(BridgeHttpTest, ConnectionFailureRejectsTheSend) {
    std::string closed_origin;
    {
        // The server is destroyed at the end of this block, so its origin is no longer served when
        // the bridge later connects to it.
        LoopbackServer gone;
        closed_origin = gone.origin();
    }
    // The failure must give its own non-empty message, distinct from the cancellation text.
    make_bridge({closed_origin + "/**"});
    const ResourceId rid = open("GET", closed_origin + "/x");
    const Answer answer = call("plugin:http|fetch_send", {{"rid", rid}});
    ASSERT_EQ(answer.kind, Answer::Kind::rejection);
    EXPECT_FALSE(answer.rejection.empty());
    EXPECT_NE(answer.rejection, "Request cancelled");
}

TEST_F(BridgeHttpTest, ShuttingDownAnswersEveryOpenCall) {
    server.hang("/hang");
    const ResourceId rid = open("GET", server.url("/hang"));
    auto send = start("plugin:http|fetch_send", {{"rid", rid}});
    ASSERT_TRUE(testing::run_until([&] { return server.requests().size() == 1; }));

    // The send is already answered right after the reset, with no context run in between, so
    // shutdown answers pending calls during destruction. Running the context for 100 ms afterwards
    // confirms that no second answer follows.
    bridge.reset();
    ASSERT_TRUE(send->answered());
    EXPECT_EQ(send->answer().rejection, "the HTTP bridge has shut down");
    testing::run_until([] { return false; }, 100ms);  // late answers already queued are dropped
    EXPECT_EQ(send->answer().answers, 1);
}

}  // namespace
}  // namespace dovrane::bridge
