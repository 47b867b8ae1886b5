#pragma once

// A real HTTP server on 127.0.0.1 and a random port, for tests. It runs on a thread and main
// context of its own, so it keeps serving whatever the test's own thread is doing (blocked
// in a call, or running GTK). It counts the TCP connections it accepts, which lets a test
// prove that a refused request never reached it.

#include <libsoup/soup.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dovrane::testing {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One request as the server read it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    HeaderList headers;
    std::string body;

    // The first value of a header (names compared without case), or "" when absent.
    std::string header(std::string_view name) const;
};

class LoopbackServer {
  public:
    // Runs on the server's thread; answers the message (status, headers, body).
    using Handler = std::function<void(SoupServerMessage* message)>;

    LoopbackServer();  // listening once constructed
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const;
    std::string origin() const;                    // "http://127.0.0.1:<port>"
    std::string url(std::string_view path) const;  // origin() + path

    // Paths are matched exactly (query excluded); unrouted paths answer 404.
    void route(std::string path, Handler handler);
    void respond(std::string path, unsigned status, const std::string& body = {},
                 const HeaderList& headers = {}, const std::string& reason = {});
    void redirect(std::string path, unsigned status, const std::string& location);
    // A chunked body: one chunk every `gap`, then the end. The response head goes out with
    // the first chunk, so stream(path, {"x"}, 2s) also serves as "answer after two seconds".
    void stream(std::string path, const std::vector<std::string>& chunks,
                std::chrono::milliseconds gap);
    // A chunked body that never ends: `chunk` every `gap` until the client goes away.
    void stream_forever(std::string path, const std::string& chunk, std::chrono::milliseconds gap);
    // Reads the request and never answers.
    void hang(std::string path);
    // Answers 200 with the request body and the method in the header "X-Method".
    void echo(std::string path);

    // From now on, accepts TCP connections but never says a word on them (not even a TLS
    // handshake), like a peer that hangs while a connection is being set up.
    void hold_connections();

    int connections() const;       // TCP connections accepted so far
    int aborted_requests() const;  // requests whose client went away before the answer ended
    std::vector<ReceivedRequest> requests() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dovrane::testing
