/*
 * Runs a libsoup HTTP server on its own thread and GLib main context; the constructor blocks until
 * the listening port is known, and the destructor queues a quit on that context and joins the
 * thread. A GSocketService accepts each TCP connection and counts it, then either passes it to the
 * SoupServer or keeps it open and silent. Each request is recorded and dispatched to its route
 * handler under a mutex, because tests add routes and read requests from their own thread.
 * Streaming responses are driven by Streamer records whose timer and "finished" handler live on
 * the server thread until drop frees them.
 */
#include "support/loopback_server.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "util/gobject_ptr.hpp"

namespace dovrane::testing {
namespace {

// Folds each byte with ASCII rules, so "Content-Type" matches "content-type"; strings of different
// lengths never match.
bool same_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](char x, char y) { return g_ascii_tolower(x) == g_ascii_tolower(y); });
}

// Copies every pair in iterator order, so a header sent twice stays as two entries.
HeaderList header_list(SoupMessageHeaders* headers) {
    HeaderList list;
    SoupMessageHeadersIter iter;
    soup_message_headers_iter_init(&iter, headers);
    const char* name = nullptr;
    const char* value = nullptr;
    while (soup_message_headers_iter_next(&iter, &name, &value) != FALSE) {
        list.emplace_back(name, value);
    }
    return list;
}

}  // namespace

std::string ReceivedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (same_name(key, name)) return value;
    }
    return {};
}

struct LoopbackServer::Impl {
    // A chunked response fed by a timer on the server thread until it ends or the client leaves.
    struct Streamer {
        // Lets the static signal callback reach drop on the owning Impl.
        Impl* owner = nullptr;
        // Holds a reference, so the message stays valid for as long as the streamer exists.
        g_object_ptr<SoupServerMessage> message;
        std::vector<std::string> chunks;
        // Counts chunks already sent; in forever mode it keeps growing and picks a chunk modulo
        // the list size.
        std::size_t next = 0;
        bool forever = false;
        // Id of the tick source on the server context; 0 once the source has removed itself.
        guint timer = 0;
        // Kept so drop can disconnect it, which stops a later "finished" from reaching a freed
        // Streamer.
        gulong finished_handler = 0;
    };

    // All server sources attach to this private context, so they run only on the server thread and
    // never on the test thread's context.
    MainContextPtr context{g_main_context_new()};
    MainLoopPtr loop{g_main_loop_new(context.get(), FALSE)};
    g_object_ptr<SoupServer> server;
    g_object_ptr<GSocketService> service;
    std::uint16_t port = 0;
    std::thread thread;

    // Guards routes and received; the counters below are atomic so tests can read them without the
    // lock.
    mutable std::mutex mutex;
    std::map<std::string, Handler, std::less<>> routes;
    std::vector<ReceivedRequest> received;
    std::atomic<int> connections{0};
    std::atomic<int> aborted{0};
    std::atomic<bool> holding{false};
    std::vector<g_object_ptr<GSocketConnection>> held;  // server thread only
    std::set<Streamer*> streamers;                      // server thread only

    void run(std::promise<std::uint16_t>& ready);
    void shut_down();

    static gboolean on_incoming(GSocketService* service, GSocketConnection* connection,
                                GObject* source, gpointer self);
    static void on_request(SoupServer* server, SoupServerMessage* message, const char* path,
                           GHashTable* query, gpointer self);
    static void on_aborted(SoupServer* server, SoupServerMessage* message, gpointer self);

    void start_stream(SoupServerMessage* message, std::vector<std::string> chunks,
                      std::chrono::milliseconds gap, bool forever);
    static gboolean on_stream_tick(gpointer data);
    static void on_stream_finished(SoupServerMessage* message, gpointer data);
    void drop(Streamer* streamer);
};

// Pushes the private context as thread default so the server and the socket service attach their
// sources to it. A listen failure reaches the constructor as an exception through the promise;
// ready is touched only before the loop starts.
void LoopbackServer::Impl::run(std::promise<std::uint16_t>& ready) {
    g_main_context_push_thread_default(context.get());
    server = adopt(soup_server_new("server-header", "dovrane-loopback-test ", nullptr));
    // A null path makes one handler receive every path; exact routing happens in on_request.
    soup_server_add_handler(server.get(), nullptr, on_request, this, nullptr);
    g_signal_connect(server.get(), "request-aborted", G_CALLBACK(on_aborted), this);

    // Connections are accepted here rather than by SoupServer so that each one is counted.
    service = adopt(g_socket_service_new());
    // Port 0 lets the system pick a free port; the effective address returned below carries the
    // real one.
    const auto address = adopt(g_inet_socket_address_new_from_string("127.0.0.1", 0));
    GSocketAddress* raw_effective = nullptr;
    GError* raw_error = nullptr;
    const bool listening =
        g_socket_listener_add_address(G_SOCKET_LISTENER(service.get()), address.get(),
                                      G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr,
                                      &raw_effective, &raw_error) != FALSE;
    // Both outputs are adopted before the result is checked, so they are released on the failure
    // path too.
    const auto effective = adopt(raw_effective);
    const ErrorPtr error(raw_error);
    if (!listening) {
        ready.set_exception(std::make_exception_ptr(std::runtime_error(error->message)));
        shut_down();
        return;
    }
    port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(effective.get()));
    g_signal_connect(service.get(), "incoming", G_CALLBACK(on_incoming), this);
    // The service starts only after "incoming" is connected, so every accepted connection passes
    // through the counter.
    g_socket_service_start(service.get());
    ready.set_value(port);

    // Blocks until the destructor's idle source quits the loop.
    g_main_loop_run(loop.get());
    shut_down();
}

// Streamers go first so that no timer or "finished" callback can reach a freed record; then held
// sockets are closed, listening stops and the server disconnects. The final drain runs callbacks
// queued by these closes on this thread before the context stops being the thread default.
void LoopbackServer::Impl::shut_down() {
    while (!streamers.empty()) drop(*streamers.begin());
    for (const auto& connection : held) {
        g_io_stream_close(G_IO_STREAM(connection.get()), nullptr, nullptr);
    }
    held.clear();
    if (service) {
        g_socket_service_stop(service.get());
        g_socket_listener_close(G_SOCKET_LISTENER(service.get()));
        service.reset();
    }
    if (server) {
        soup_server_disconnect(server.get());
        server.reset();
    }
    while (g_main_context_iteration(context.get(), FALSE) != FALSE) {
    }
    g_main_context_pop_thread_default(context.get());
}

gboolean LoopbackServer::Impl::on_incoming(GSocketService* /*service*/,
                                           GSocketConnection* connection, GObject* /*source*/,
                                           gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    ++impl->connections;
    // A held connection gets an extra reference and never goes to SoupServer, so nothing is read
    // or written on it; returning TRUE claims it from the service.
    if (impl->holding) {
        impl->held.push_back(retain(connection));
        return TRUE;
    }
    // The addresses are passed so the server knows both ends; adopt releases the references
    // returned here.
    const auto local = adopt(g_socket_connection_get_local_address(connection, nullptr));
    const auto remote = adopt(g_socket_connection_get_remote_address(connection, nullptr));
    soup_server_accept_iostream(impl->server.get(), G_IO_STREAM(connection), local.get(),
                                remote.get(), nullptr);
    return TRUE;
}

// Every request is recorded, routed or not, before dispatch. The handler is copied under the lock
// and called after it is released, so a handler that calls route, or a test reading requests
// meanwhile, cannot deadlock.
void LoopbackServer::Impl::on_request(SoupServer* /*server*/, SoupServerMessage* message,
                                      const char* path, GHashTable* /*query*/, gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    ReceivedRequest request{
        .method = soup_server_message_get_method(message),
        .path = path,
        .headers = header_list(soup_server_message_get_request_headers(message)),
        .body = {},
    };
    const BytesPtr body(soup_message_body_flatten(soup_server_message_get_request_body(message)));
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(body.get(), &size));
    // An empty flattened body may yield null data; "" with size 0 keeps assign well defined.
    request.body.assign(data != nullptr ? data : "", size);

    Handler handler;
    {
        std::lock_guard lock(impl->mutex);
        impl->received.push_back(std::move(request));
        if (auto it = impl->routes.find(path); it != impl->routes.end()) handler = it->second;
    }
    if (handler) {
        handler(message);
    } else {
        soup_server_message_set_status(message, SOUP_STATUS_NOT_FOUND, nullptr);
    }
}

void LoopbackServer::Impl::on_aborted(SoupServer* /*server*/, SoupServerMessage* /*message*/,
                                      gpointer self) {
    ++static_cast<Impl*>(self)->aborted;
}

// The message is paused so libsoup waits for body data; each tick appends one chunk and unpauses
// it, and the last tick completes the body.
void LoopbackServer::Impl::start_stream(SoupServerMessage* message, std::vector<std::string> chunks,
                                        std::chrono::milliseconds gap, bool forever) {
    soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    soup_message_headers_set_encoding(headers, SOUP_ENCODING_CHUNKED);
    soup_message_headers_replace(headers, "Content-Type", "application/octet-stream");

    auto* streamer = new Streamer{.owner = this,
                                  .message = retain(message),
                                  .chunks = std::move(chunks),
                                  .next = 0,
                                  .forever = forever,
                                  .timer = 0,
                                  .finished_handler = 0};
    streamers.insert(streamer);
    streamer->finished_handler =
        g_signal_connect(message, "finished", G_CALLBACK(on_stream_finished), streamer);
    // The gap in milliseconds becomes the tick interval on the server context; the context keeps
    // the source after SourcePtr drops this reference.
    const SourcePtr timer(g_timeout_source_new(static_cast<guint>(gap.count())));
    g_source_set_callback(timer.get(), on_stream_tick, streamer, nullptr);
    streamer->timer = g_source_attach(timer.get(), context.get());
    soup_server_message_pause(message);
}

// Example: with chunks {"a","b"} and no forever, tick one sends "a" (next 1), tick two sends "b"
// (next 2), and tick three finds next equal to the size, completes the body and removes the
// source. stream_forever passes a single chunk, so next % 1 always picks it.
gboolean LoopbackServer::Impl::on_stream_tick(gpointer data) {
    auto* streamer = static_cast<Streamer*>(data);
    SoupServerMessage* message = streamer->message.get();
    SoupMessageBody* body = soup_server_message_get_response_body(message);
    if (streamer->forever || streamer->next < streamer->chunks.size()) {
        const std::string& chunk = streamer->chunks[streamer->next % streamer->chunks.size()];
        ++streamer->next;
        soup_message_body_append(body, SOUP_MEMORY_COPY, chunk.data(), chunk.size());
        soup_server_message_unpause(message);
        return G_SOURCE_CONTINUE;
    }
    // Cleared before returning REMOVE so drop does not try to destroy a source that is already
    // being removed.
    streamer->timer = 0;
    soup_message_body_complete(body);
    soup_server_message_unpause(message);
    return G_SOURCE_REMOVE;
}

// Runs when the response ends or the client goes away; for a forever stream this is the only thing
// that stops the timer.
void LoopbackServer::Impl::on_stream_finished(SoupServerMessage* /*message*/, gpointer data) {
    auto* streamer = static_cast<Streamer*>(data);
    streamer->owner->drop(streamer);
}

// The timer is looked up by id because it may already be gone, and the handler is disconnected
// before delete so the message, which may outlive this record, never calls back into freed memory.
void LoopbackServer::Impl::drop(Streamer* streamer) {
    streamers.erase(streamer);
    if (streamer->timer != 0) {
        GSource* timer = g_main_context_find_source_by_id(context.get(), streamer->timer);
        if (timer != nullptr) g_source_destroy(timer);
    }
    g_signal_handler_disconnect(streamer->message.get(), streamer->finished_handler);
    delete streamer;
}

// The thread refers to the local promise while the constructor waits on its future. On failure,
// run has already shut down and returned, so the join ends promptly and no thread is left running
// when the exception propagates.
LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    std::promise<std::uint16_t> ready;
    auto port = ready.get_future();
    impl_->thread = std::thread([this, &ready] { impl_->run(ready); });
    try {
        impl_->port = port.get();
    } catch (...) {
        impl_->thread.join();
        throw;
    }
}

// The quit is queued as an idle source on the server context so the loop stops between dispatches
// on the server thread; join then waits until run has finished shut_down.
LoopbackServer::~LoopbackServer() {
    const SourcePtr quit(g_idle_source_new());
    g_source_set_callback(
        quit.get(),
        [](gpointer loop) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        impl_->loop.get(), nullptr);
    g_source_attach(quit.get(), impl_->context.get());
    impl_->thread.join();
}

std::uint16_t LoopbackServer::port() const { return impl_->port; }

std::string LoopbackServer::origin() const { return "http://127.0.0.1:" + std::to_string(port()); }

std::string LoopbackServer::url(std::string_view path) const {
    return origin() + std::string(path);
}

// A second route for the same path replaces the first; since on_request copies the handler per
// request, the change applies from the next request.
void LoopbackServer::route(std::string path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes.insert_or_assign(std::move(path), std::move(handler));
}

// Everything is captured by value, so the handler owns copies. Headers are appended before the
// body so a caller-given Content-Type becomes the body's type, otherwise text/plain; an empty body
// sets no body at all.
void LoopbackServer::respond(std::string path, unsigned status, const std::string& body,
                             const HeaderList& headers, const std::string& reason) {
    route(std::move(path), [=](SoupServerMessage* message) {
        soup_server_message_set_status(message, status, reason.empty() ? nullptr : reason.c_str());
        SoupMessageHeaders* response_headers = soup_server_message_get_response_headers(message);
        for (const auto& [name, value] : headers) {
            soup_message_headers_append(response_headers, name.c_str(), value.c_str());
        }
        if (!body.empty()) {
            // Copied, because setting the response replaces the header the pointer lives in.
            const char* given = soup_message_headers_get_content_type(response_headers, nullptr);
            const std::string type = given != nullptr ? given : "text/plain";
            soup_server_message_set_response(message, type.c_str(), SOUP_MEMORY_COPY, body.data(),
                                             body.size());
        }
    });
}

void LoopbackServer::redirect(std::string path, unsigned status, const std::string& location) {
    route(std::move(path), [=](SoupServerMessage* message) {
        soup_server_message_set_redirect(message, status, location.c_str());
    });
}

void LoopbackServer::stream(std::string path, const std::vector<std::string>& chunks,
                            std::chrono::milliseconds gap) {
    // The handler captures the Impl pointer, not this, and runs on the server thread, where the
    // streamer bookkeeping lives.
    Impl* impl = impl_.get();
    route(std::move(path),
          [=](SoupServerMessage* message) { impl->start_stream(message, chunks, gap, false); });
}

void LoopbackServer::stream_forever(std::string path, const std::string& chunk,
                                    std::chrono::milliseconds gap) {
    Impl* impl = impl_.get();
    route(std::move(path),
          [=](SoupServerMessage* message) { impl->start_stream(message, {chunk}, gap, true); });
}

// Pausing without ever unpausing leaves the request open until the client leaves or shut_down
// disconnects the server.
void LoopbackServer::hang(std::string path) {
    route(std::move(path), [](SoupServerMessage* message) { soup_server_message_pause(message); });
}

void LoopbackServer::echo(std::string path) {
    route(std::move(path), [](SoupServerMessage* message) {
        // The whole request body is flattened and copied back, so the response length equals the
        // request length.
        const BytesPtr body(
            soup_message_body_flatten(soup_server_message_get_request_body(message)));
        soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
        soup_message_headers_append(soup_server_message_get_response_headers(message), "X-Method",
                                    soup_server_message_get_method(message));
        soup_server_message_set_response(
            message, "application/octet-stream", SOUP_MEMORY_COPY,
            static_cast<const char*>(g_bytes_get_data(body.get(), nullptr)),
            g_bytes_get_size(body.get()));
    });
}

// Applies only to connections accepted after this call; connections already handed to the server
// keep serving.
void LoopbackServer::hold_connections() { impl_->holding = true; }

int LoopbackServer::connections() const { return impl_->connections.load(); }

int LoopbackServer::aborted_requests() const { return impl_->aborted.load(); }

// Returns a copy taken under the lock, so the caller can iterate while the server thread keeps
// appending.
std::vector<ReceivedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

}  // namespace dovrane::testing
