/*
 * Runs page HTTP requests on one libsoup session, keeping per-page resources in a table: open
 * stores an Exchange and answers its id, send starts the first hop, and each hop is checked
 * against the URL scope and sent without automatic redirects. A hop ends by starting a redirected
 * hop, by failing, or by a BodyReader that replaces the Exchange under a new id. Reads return one
 * chunk per call. Each asynchronous operation raises in_flight_ and its callback lowers it;
 * cancellation answers the pending call first, and callbacks that find no pending call return
 * without answering.
 */
#include "bridge/fetch_engine.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/byte_string.hpp"
#include "bridge/redirect_rules.hpp"

namespace dovrane::bridge {
namespace {

// error_text maps any GLib cancellation to this text, so a cancelled send or read reports the same
// words as an explicit cancel.
constexpr const char* kCancelled = "Request cancelled";

// Destroying detaches the source so its callback can no longer fire; the unref then drops this
// holder's reference.
void destroy_source(GSource* source) {
    g_source_destroy(source);
    g_source_unref(source);
}

// A source that is also detached from its context when dropped, so its callback cannot run.
using AttachedSourcePtr = handle<GSource, destroy_source>;

std::string error_text(const GError* error) {
    if (error == nullptr) return "the request failed";
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) != FALSE) return kCancelled;
    return error->message;
}

std::string unknown_request(ResourceId rid) {
    return "unknown request resource id " + std::to_string(rid);
}

std::string unknown_body(ResourceId rid) {
    return "unknown response body resource id " + std::to_string(rid);
}

// Hands the vector's buffer to GLib without copying the request body.
BytesPtr bytes_from(std::vector<std::uint8_t> data) {
    // The vector moves to the heap and its buffer becomes the GBytes data; the free func deletes
    // the vector when the GBytes is freed.
    auto* owned = new std::vector<std::uint8_t>(std::move(data));
    return BytesPtr(g_bytes_new_with_free_func(
        owned->data(), owned->size(),
        [](gpointer vector) { delete static_cast<std::vector<std::uint8_t>*>(vector); }, owned));
}

ipc::Json header_pairs(SoupMessageHeaders* headers) {
    ipc::Json pairs = ipc::Json::array();
    SoupMessageHeadersIter iter;
    soup_message_headers_iter_init(&iter, headers);
    const char* name = nullptr;
    const char* value = nullptr;
    while (soup_message_headers_iter_next(&iter, &name, &value) != FALSE) {
        // Names and values go through text_from_bytes, so non-UTF-8 header bytes still reach the
        // page as valid UTF-8; each header the iterator yields becomes its own pair.
        pairs.push_back(ipc::Json::array({text_from_bytes(name), text_from_bytes(value)}));
    }
    return pairs;
}

// Keeps what an asynchronous callback needs alive until it runs.
template <typename T>
struct InFlight {
    // The engine is not owned here; its in_flight_ count lets the owner wait for these callbacks
    // before destroying it.
    FetchEngine* engine;
    std::shared_ptr<T> item;
};

}  // namespace

struct FetchEngine::Exchange {
    ipc::PageId page = 0;
    ResourceId rid = 0;
    std::string method;
    UriPtr uri;  // the current hop
    std::vector<Header> headers;
    BytesPtr body;
    std::uint32_t max_redirections = 0;
    std::uint32_t redirects = 0;
    std::optional<std::uint32_t> connect_timeout_ms;
    g_object_ptr<GCancellable> cancellable = adopt(g_cancellable_new());
    g_object_ptr<SoupMessage> message;
    SignalConnection wrote_headers;  // after `message`: disconnected before the message goes
    AttachedSourcePtr connect_timer;
    // Set by the timer before it cancels, so finish_hop can tell a connect timeout from other
    // cancellation.
    bool connect_timed_out = false;
    bool sent = false;
    // Holds the send call until it is answered; whichever of completion, failure or abort answers
    // first clears it, which is how late callbacks know to stay silent.
    std::optional<CallId> send_call;
};

struct FetchEngine::BodyReader {
    ipc::PageId page = 0;
    ResourceId rid = 0;
    g_object_ptr<SoupMessage> message;
    g_object_ptr<GInputStream> stream;  // none when the response has no body
    g_object_ptr<GCancellable> cancellable;
    // Set only while a read is outstanding.
    std::optional<CallId> read_call;
};

FetchEngine::FetchEngine(UrlScope scope, Answer answer)
    : scope_(std::move(scope)),
      answer_(std::move(answer)),
      // libsoup allows two connections per host by default; a page overlaps more backend
      // calls than that (list reads, polls, uploads) and a long body must not stall the rest.
      session_(
          adopt(soup_session_new_with_options("max-conns", 64, "max-conns-per-host", 8, nullptr))) {
}

FetchEngine::~FetchEngine() {
    if (in_flight_ != 0) {
        g_warning("HTTP bridge engine destroyed with %zu operations in flight", in_flight_);
    }
}

FetchEngine::ExchangePtr FetchEngine::find_exchange(ipc::PageId page, ResourceId rid) {
    Resource* resource = resources_.find(page, rid);
    if (resource == nullptr) return nullptr;
    // A rid that names a response body yields null here, so request commands cannot act on bodies.
    auto* exchange = std::get_if<ExchangePtr>(resource);
    return exchange != nullptr ? *exchange : nullptr;
}

FetchEngine::BodyPtr FetchEngine::find_body(ipc::PageId page, ResourceId rid) {
    Resource* resource = resources_.find(page, rid);
    if (resource == nullptr) return nullptr;
    auto* body = std::get_if<BodyPtr>(resource);
    return body != nullptr ? *body : nullptr;
}

void FetchEngine::open(ipc::PageId page, CallId call, FetchRequest request, UriPtr uri) {
    auto exchange = std::make_shared<Exchange>();
    exchange->page = page;
    exchange->method = std::move(request.method);
    exchange->uri = std::move(uri);
    exchange->headers = std::move(request.headers);
    // Only a present vector becomes GBytes, so no body stays distinct from an empty one.
    if (request.body) exchange->body = bytes_from(std::move(*request.body));
    exchange->max_redirections = request.max_redirections;
    exchange->connect_timeout_ms = request.connect_timeout_ms;
    // The exchange learns its own id after insertion so later steps can remove it from the table.
    exchange->rid = resources_.insert(page, exchange);
    answer_(call, ipc::Json(exchange->rid));
}

void FetchEngine::send(ipc::PageId page, CallId call, ResourceId rid) {
    auto exchange = find_exchange(page, rid);
    if (!exchange) {
        answer_(call, Rejection{unknown_request(rid)});
        return;
    }
    // A request is sent at most once; redirects reuse the exchange through start_hop, not through
    // send.
    if (exchange->sent) {
        answer_(call, Rejection{"request " + std::to_string(rid) + " has already been sent"});
        return;
    }
    exchange->sent = true;
    exchange->send_call = call;
    start_hop(exchange);
}

void FetchEngine::start_hop(const ExchangePtr& exchange) {
    // A redirect hop reuses the exchange, so the previous hop's signal and timer are cleared
    // before new ones are set.
    exchange->wrote_headers.disconnect();
    exchange->connect_timer.reset();

    auto message = adopt(soup_message_new_from_uri(exchange->method.c_str(), exchange->uri.get()));
    if (!message) {
        fail_send(exchange, "the request could not be created");
        return;
    }
    // Judge the address the message will really use, should the client have rewritten it.
    GUri* target = soup_message_get_uri(message.get());
    if (!scope_.admits(target)) {
        fail_send(exchange, scope_refusal(uri_text(target)));
        return;
    }
    // Redirects are followed here, hop by hop, so each hop is judged before it is connected to.
    soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
    SoupMessageHeaders* request_headers = soup_message_get_request_headers(message.get());
    for (const auto& header : exchange->headers) {
        // Values were checked to hold no NUL, so c_str() passes each value whole.
        soup_message_headers_append(request_headers, header.name.c_str(), header.value.c_str());
    }
    if (exchange->body) {
        // The same GBytes is reused on every hop that keeps the body.
        soup_message_set_request_body_from_bytes(message.get(), nullptr, exchange->body.get());
    }
    exchange->message = std::move(message);

    if (const auto timeout_ms = exchange->connect_timeout_ms) {
        // The timer runs until the request headers are written or the hop ends; if it fires first
        // it cancels the whole exchange through its shared cancellable.
        GSource* timer = g_timeout_source_new(*timeout_ms);
        // A raw Exchange pointer suffices because the timer and the signal connection are owned by
        // the exchange and undone when it is destroyed.
        g_source_set_callback(timer, on_connect_timeout, exchange.get(), nullptr);
        g_source_attach(timer, g_main_context_get_thread_default());
        exchange->connect_timer.reset(timer);
        exchange->wrote_headers =
            SignalConnection(exchange->message.get(),
                             g_signal_connect(exchange->message.get(), "wrote-headers",
                                              G_CALLBACK(on_wrote_headers), exchange.get()));
    }

    // Counted before the send starts; on_sent lowers it. The InFlight record holds a shared
    // reference, so the exchange outlives removal from the table until on_sent runs.
    ++in_flight_;
    soup_session_send_async(session_.get(), exchange->message.get(), G_PRIORITY_DEFAULT,
                            exchange->cancellable.get(), on_sent,
                            new InFlight<Exchange>{.engine = this, .item = exchange});
}

gboolean FetchEngine::on_connect_timeout(gpointer data) {
    auto* exchange = static_cast<Exchange*>(data);
    exchange->connect_timed_out = true;
    g_cancellable_cancel(exchange->cancellable.get());
    return G_SOURCE_REMOVE;
}

void FetchEngine::on_wrote_headers(SoupMessage* /*message*/, gpointer data) {
    // Written headers mean the connection is up; dropping the timer leaves the rest of the
    // exchange without a time limit.
    static_cast<Exchange*>(data)->connect_timer.reset();
}

void FetchEngine::on_sent(GObject* source, GAsyncResult* result, gpointer data) {
    // The unique_ptr frees the record however the callback returns.
    std::unique_ptr<InFlight<Exchange>> flight(static_cast<InFlight<Exchange>*>(data));
    --flight->engine->in_flight_;
    GError* error = nullptr;
    // On failure send_finish returns null and sets error, which finish_hop then owns.
    auto stream = adopt(soup_session_send_finish(SOUP_SESSION(source), result, &error));
    flight->engine->finish_hop(flight->item, std::move(stream), error);
}

void FetchEngine::finish_hop(const ExchangePtr& exchange, g_object_ptr<GInputStream> stream,
                             GError* raw_error) {
    ErrorPtr error(raw_error);
    exchange->connect_timer.reset();
    exchange->wrote_headers.disconnect();
    if (!exchange->send_call) return;  // cancelled: the call was answered then

    if (!stream) {
        // Example: with connectTimeout 3000 the text is "could not connect within 3000 ms".
        fail_send(exchange, exchange->connect_timed_out
                                ? "could not connect within " +
                                      std::to_string(exchange->connect_timeout_ms.value_or(0)) +
                                      " ms"
                                : error_text(error.get()));
        return;
    }
    SoupMessage* message = exchange->message.get();
    const unsigned status = soup_message_get_status(message);
    // With max_redirections 0 the redirect response itself goes to the page, as does a redirect
    // with no Location header.
    if (is_redirect_status(status) && exchange->max_redirections > 0) {
        const char* location =
            soup_message_headers_get_one(soup_message_get_response_headers(message), "Location");
        if (location != nullptr) {
            // Copied because the header string belongs to the message, which the next hop
            // replaces.
            std::string next(location);
            // The redirect's own body is closed in the background, counted in in_flight_ like any
            // other operation.
            discard_stream(std::move(stream), exchange->cancellable.get());
            follow_redirect(exchange, status, next.c_str());
            return;
        }
    }
    complete_send(exchange, std::move(stream));
}

void FetchEngine::follow_redirect(const ExchangePtr& exchange, unsigned status,
                                  const char* location) {
    // redirects counts hops already followed: with a limit of 2 the third redirect fails here.
    if (exchange->redirects >= exchange->max_redirections) {
        fail_send(exchange, "too many redirects (more than " +
                                std::to_string(exchange->max_redirections) + ")");
        return;
    }
    auto next = resolve_redirect(exchange->uri.get(), location);
    if (!next) {
        fail_send(exchange, "invalid redirect: " + next.error().message);
        return;
    }
    // Every redirect target must pass the scope before any connection is made to it.
    if (!scope_.admits(next->get())) {
        fail_send(exchange, scope_refusal(uri_text(next->get())));
        return;
    }
    const auto redirected = redirected_request(status, exchange->method);
    const auto from = origin_of(exchange->uri.get());
    const auto to = origin_of(next->get());
    // An origin that cannot be computed counts as a change of origin.
    const bool cross_origin = !from || !to || *from != *to;
    // Headers are stripped before the method changes; the second argument is true when the body is
    // dropped.
    strip_headers_for_hop(exchange->headers, !redirected.keeps_body, cross_origin);
    exchange->method = redirected.method;
    if (!redirected.keeps_body) exchange->body.reset();
    exchange->uri = std::move(*next);
    ++exchange->redirects;
    start_hop(exchange);
}

void FetchEngine::complete_send(const ExchangePtr& exchange, g_object_ptr<GInputStream> stream) {
    SoupMessage* message = exchange->message.get();
    const unsigned status = soup_message_get_status(message);
    const char* reason = soup_message_get_reason_phrase(message);

    // The reader shares the message and cancellable with the exchange, so a later cancel_body also
    // stops the stream.
    auto body = std::make_shared<BodyReader>();
    body->page = exchange->page;
    body->message = retain(message);
    body->cancellable = retain(exchange->cancellable.get());
    // A HEAD response, for example, gets a reader without a stream, whose first read reports end
    // of body.
    if (is_bodyless_status(status) || exchange->method == "HEAD") {
        // The page never reads these bodies; closing now hands the connection back at once
        // instead of holding it until the page goes away.
        g_input_stream_close(stream.get(), nullptr, nullptr);
    } else {
        body->stream = std::move(stream);
    }
    // The body gets a new id and the exchange's id is removed, so the page moves from its request
    // id to the rid given in the result.
    body->rid = resources_.insert(exchange->page, body);
    resources_.take(exchange->page, exchange->rid);

    ipc::Json result = {
        {"status", status},
        {"statusText", text_from_bytes(reason != nullptr ? reason : "")},
        {"url", uri_text(exchange->uri.get())},
        {"headers", header_pairs(soup_message_get_response_headers(message))},
        {"rid", body->rid},
    };
    // Answers only if send_call is still set; an abort that ran first has already answered.
    if (const auto call = std::exchange(exchange->send_call, std::nullopt)) {
        answer_(*call, std::move(result));
    }
}

void FetchEngine::fail_send(const ExchangePtr& exchange, std::string message) {
    // Failure removes the exchange, so its id is unknown to later commands.
    resources_.take(exchange->page, exchange->rid);
    if (auto call = std::exchange(exchange->send_call, std::nullopt)) {
        answer_(*call, Rejection{std::move(message)});
    }
}

void FetchEngine::discard_stream(g_object_ptr<GInputStream> stream, GCancellable* cancellable) {
    ++in_flight_;
    GInputStream* raw = stream.get();
    // Ownership moves into a shared_ptr with an unref deleter, held by the InFlight record until
    // the close finishes.
    g_input_stream_close_async(raw, G_PRIORITY_DEFAULT, cancellable, on_discarded,
                               new InFlight<GInputStream>{.engine = this,
                                                          .item = std::shared_ptr<GInputStream>(
                                                              stream.release(), GObjectUnref{})});
}

void FetchEngine::on_discarded(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<InFlight<GInputStream>> flight(static_cast<InFlight<GInputStream>*>(data));
    --flight->engine->in_flight_;
    // The close result and any error are ignored; the callback only settles the count.
    g_input_stream_close_finish(G_INPUT_STREAM(source), result, nullptr);
}

void FetchEngine::read_body(ipc::PageId page, CallId call, ResourceId rid) {
    auto body = find_body(page, rid);
    if (!body) {
        answer_(call, Rejection{unknown_body(rid)});
        return;
    }
    // One outstanding read per body: a second concurrent read is refused rather than queued.
    if (body->read_call) {
        answer_(call, Rejection{"response body " + std::to_string(rid) + " is already being read"});
        return;
    }
    if (!body->stream) {
        // A body without a stream ends on its first read: the reader is removed and the end
        // marker, the single byte 1, is returned.
        resources_.take(page, rid);
        answer_(call, Bytes{1});
        return;
    }
    body->read_call = call;
    ++in_flight_;
    // Each read asks for at most kBodyChunkSize bytes and may get fewer.
    g_input_stream_read_bytes_async(body->stream.get(), kBodyChunkSize, G_PRIORITY_DEFAULT,
                                    body->cancellable.get(), on_read,
                                    new InFlight<BodyReader>{.engine = this, .item = body});
}

void FetchEngine::on_read(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<InFlight<BodyReader>> flight(static_cast<InFlight<BodyReader>*>(data));
    --flight->engine->in_flight_;
    GError* error = nullptr;
    GBytes* bytes = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
    flight->engine->finish_read(flight->item, bytes, error);
}

void FetchEngine::finish_read(const BodyPtr& body, GBytes* raw_bytes, GError* raw_error) {
    BytesPtr bytes(raw_bytes);
    ErrorPtr error(raw_error);
    const auto call = std::exchange(body->read_call, std::nullopt);
    if (!call) return;  // cancelled: the call was answered then

    if (!bytes) {
        // A read error removes the body, so the page cannot read past a failure.
        resources_.take(body->page, body->rid);
        answer_(*call, Rejection{error_text(error.get())});
        return;
    }
    gsize size = 0;
    const auto* data = static_cast<const std::uint8_t*>(g_bytes_get_data(bytes.get(), &size));
    // A zero-length read is end of stream: the stream is closed synchronously and the reader
    // removed before the end marker is sent.
    if (size == 0) {
        g_input_stream_close(body->stream.get(), nullptr, nullptr);
        resources_.take(body->page, body->rid);
        answer_(*call, Bytes{1});
        return;
    }
    // Each chunk travels with a trailing flag byte 0; the end of the body is the lone byte 1.
    Bytes chunk;
    chunk.reserve(size + 1);
    chunk.insert(chunk.end(), data, data + size);
    // Example: a 3-byte chunk travels as 4 bytes, the last being 0.
    chunk.push_back(0);
    answer_(*call, std::move(chunk));
}

void FetchEngine::cancel(ipc::PageId page, CallId call, ResourceId rid) {
    auto exchange = find_exchange(page, rid);
    if (!exchange) {
        answer_(call, Rejection{unknown_request(rid)});
        return;
    }
    // The resource leaves the table before it is aborted, so callbacks set off by the abort cannot
    // find it.
    if (auto resource = resources_.take(page, rid)) abort(*resource);
    answer_(call, ipc::Json(nullptr));
}

void FetchEngine::cancel_body(ipc::PageId page, CallId call, ResourceId rid) {
    auto body = find_body(page, rid);
    if (!body) {
        answer_(call, Rejection{unknown_body(rid)});
        return;
    }
    if (auto resource = resources_.take(page, rid)) abort(*resource);
    answer_(call, ipc::Json(nullptr));
}

void FetchEngine::forget_page(ipc::PageId page) {
    // Aborts every resource the page still owns, whatever state it is in.
    for (auto& resource : resources_.take_page(page)) abort(resource);
}

void FetchEngine::cancel_everything() {
    for (auto& resource : resources_.take_all()) abort(resource);
    // Resources are aborted one by one first so their pending calls are answered, then the session
    // itself is aborted.
    soup_session_abort(session_.get());
}

void FetchEngine::abort(Resource& resource) {
    // The pending call is answered before cancelling, because cancelling may run the
    // operation's callback on the spot.
    auto reject_and_cancel = [this](std::optional<CallId>& pending, GCancellable* cancellable) {
        if (auto call = std::exchange(pending, std::nullopt)) answer_(*call, Rejection{kCancelled});
        g_cancellable_cancel(cancellable);
    };
    if (auto* exchange = std::get_if<ExchangePtr>(&resource)) {
        reject_and_cancel((*exchange)->send_call, (*exchange)->cancellable.get());
    } else if (auto* body = std::get_if<BodyPtr>(&resource)) {
        reject_and_cancel((*body)->read_call, (*body)->cancellable.get());
    }
}

}  // namespace dovrane::bridge
