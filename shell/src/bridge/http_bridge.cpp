/*
 * Turns the five fetch commands into work for the worker thread. fetch decodes its arguments and
 * checks the address against the scope here on the GUI thread, while the four other commands only
 * decode a resource id. Both paths then park the Responder in the shared CallBook under a fresh
 * call id and post a closure that runs one FetchEngine method on the worker. The engine reports
 * back by that id, the report is posted to the GUI context, and only there does it settle the
 * parked Responder.
 */
#include "bridge/http_bridge.hpp"

#include <array>
#include <stdexcept>
#include <utility>

#include "bridge/bridge_worker.hpp"
#include "bridge/context_task.hpp"
#include "bridge/fetch_args.hpp"

namespace dovrane::bridge {
namespace {

// Unwraps the Result; a pattern error's message becomes the exception text, so the constructor
// fails before any member after scope_ is built.
UrlScope scope_from(const std::vector<std::string>& patterns) {
    auto scope = UrlScope::from_patterns(patterns);
    if (!scope) throw std::invalid_argument(scope.error().message);
    return std::move(*scope);
}

}  // namespace

// The GUI context is whatever is the thread default during construction, so the bridge has to be
// constructed on the GUI thread. The worker is created last because its answer callback needs both
// the context and the book.
HttpBridge::HttpBridge(const std::vector<std::string>& scope_patterns)
    : scope_(scope_from(scope_patterns)),
      gui_context_(g_main_context_ref_thread_default()),
      calls_(std::make_shared<CallBook>()) {
    // Answers travel to the GUI thread as call ids; the book is reached through a weak
    // reference so that answers still queued after the bridge is gone are simply dropped.
    auto answer = [calls = std::weak_ptr<CallBook>(calls_), context = gui_context_.get()](
                      CallId id, Outcome outcome) {
        // This runs on the worker thread. It captures only the id, the outcome and the context
        // pointer, and it defers the settle to the GUI context.
        post_task(context, [calls, id, outcome = std::move(outcome)]() mutable {
            if (auto book = calls.lock()) book->settle(id, std::move(outcome));
        });
    };
    worker_ = std::make_unique<BridgeWorker>(scope_, std::move(answer));
}

HttpBridge::~HttpBridge() {
    // The worker goes first, so the rejection below covers every call still in the book, including
    // those whose answers are queued but have not run yet.
    worker_.reset();
    calls_->reject_all("the HTTP bridge has shut down");
}

void HttpBridge::register_commands(ipc::CommandRegistry& registry) {
    registry.insert_or_assign("plugin:http|fetch",
                              [this](const ipc::Call& call, ipc::ResponderPtr responder) {
                                  fetch(call, std::move(responder));
                              });
    // The four commands that only name a resource share one path; the member pointer chooses which
    // engine method forward calls.
    const std::array<std::pair<const char*, EngineCommand>, 4> forwarded{{
        {"plugin:http|fetch_send", &FetchEngine::send},
        {"plugin:http|fetch_read_body", &FetchEngine::read_body},
        {"plugin:http|fetch_cancel", &FetchEngine::cancel},
        {"plugin:http|fetch_cancel_body", &FetchEngine::cancel_body},
    }};
    for (const auto& [name, command] : forwarded) {
        registry.insert_or_assign(
            name, [this, command](const ipc::Call& call, ipc::ResponderPtr responder) {
                forward(call, std::move(responder), command);
            });
    }
}

void HttpBridge::forget_page(ipc::PageId page) {
    worker_->post([page](FetchEngine& engine) { engine.forget_page(page); });
}

void HttpBridge::fetch(const ipc::Call& call, ipc::ResponderPtr responder) {
    auto request = decode_fetch_args(call.args);
    if (!request) {
        responder->reject(request.error().message);
        return;
    }
    // Admission happens here, before the request exists, so a refused address never gets
    // near the network.
    auto uri = parse_request_url(request->url);
    if (!uri || !scope_.admits(uri->get())) {
        responder->reject(scope_refusal(request->url));
        return;
    }
    // The Responder is stored only after every check has passed, so the refusals above answer
    // directly and never use up a call id.
    const CallId id = calls_->add(std::move(responder));
    worker_->post([page = call.page, id, request = std::move(*request),
                   uri = std::move(*uri)](FetchEngine& engine) mutable {
        engine.open(page, id, std::move(request), std::move(uri));
    });
}

void HttpBridge::forward(const ipc::Call& call, ipc::ResponderPtr responder,
                         EngineCommand command) {
    const auto rid = decode_rid(call.args);
    if (!rid) {
        responder->reject(rid.error().message);
        return;
    }
    const CallId id = calls_->add(std::move(responder));
    // Only the id's shape is checked on this thread; the engine looks the id up under the calling
    // page.
    worker_->post([page = call.page, id, rid = *rid, command](FetchEngine& engine) {
        (engine.*command)(page, id, rid);
    });
}

}  // namespace dovrane::bridge
