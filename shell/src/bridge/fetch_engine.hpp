#pragma once

// The libsoup side of the bridge. It lives on the bridge's worker thread: it is created
// there, every method is called there, and its session is bound to that thread's main
// context. It never touches a Responder; it reports each call's outcome by id.

#include <libsoup/soup.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <variant>

#include "bridge/call_book.hpp"
#include "bridge/fetch_args.hpp"
#include "bridge/resource_table.hpp"
#include "bridge/url_scope.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::bridge {

// Bytes asked for per body read; a read returns what has arrived, up to this much. Each
// read is one round trip through the page's IPC channel, so large bodies want large reads.
inline constexpr gsize kBodyChunkSize = gsize{1024} * 1024;

class FetchEngine {
  public:
    // Called on the worker thread with each call's outcome, exactly once per call id.
    using Answer = std::function<void(CallId, Outcome)>;

    FetchEngine(UrlScope scope, Answer answer);
    ~FetchEngine();
    FetchEngine(const FetchEngine&) = delete;
    FetchEngine& operator=(const FetchEngine&) = delete;
    FetchEngine(FetchEngine&&) = delete;
    FetchEngine& operator=(FetchEngine&&) = delete;

    // `uri` is `request.url` already parsed and admitted by the scope.
    void open(ipc::PageId page, CallId call, FetchRequest request, UriPtr uri);
    void send(ipc::PageId page, CallId call, ResourceId rid);
    void read_body(ipc::PageId page, CallId call, ResourceId rid);
    void cancel(ipc::PageId page, CallId call, ResourceId rid);
    void cancel_body(ipc::PageId page, CallId call, ResourceId rid);
    void forget_page(ipc::PageId page);
    void cancel_everything();

    // Asynchronous libsoup/GIO operations whose callbacks have not run yet; the engine may
    // only be destroyed once this is zero, since those callbacks refer to it.
    [[nodiscard]] std::size_t operations_in_flight() const { return in_flight_; }

  private:
    struct Exchange;
    struct BodyReader;
    using ExchangePtr = std::shared_ptr<Exchange>;
    using BodyPtr = std::shared_ptr<BodyReader>;
    using Resource = std::variant<ExchangePtr, BodyPtr>;

    ExchangePtr find_exchange(ipc::PageId page, ResourceId rid);
    BodyPtr find_body(ipc::PageId page, ResourceId rid);

    void start_hop(const ExchangePtr& exchange);
    void finish_hop(const ExchangePtr& exchange, g_object_ptr<GInputStream> stream, GError* error);
    void follow_redirect(const ExchangePtr& exchange, unsigned status, const char* location);
    void complete_send(const ExchangePtr& exchange, g_object_ptr<GInputStream> stream);
    void fail_send(const ExchangePtr& exchange, std::string message);
    void finish_read(const BodyPtr& body, GBytes* bytes, GError* error);
    void discard_stream(g_object_ptr<GInputStream> stream, GCancellable* cancellable);
    void abort(Resource& resource);

    static void on_sent(GObject* source, GAsyncResult* result, gpointer data);
    static void on_read(GObject* source, GAsyncResult* result, gpointer data);
    static void on_discarded(GObject* source, GAsyncResult* result, gpointer data);
    static gboolean on_connect_timeout(gpointer data);
    static void on_wrote_headers(SoupMessage* message, gpointer data);

    UrlScope scope_;
    Answer answer_;
    g_object_ptr<SoupSession> session_;
    ResourceTable<Resource> resources_;
    std::size_t in_flight_ = 0;
};

}  // namespace dovrane::bridge
