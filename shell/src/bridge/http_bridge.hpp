#pragma once

// The native HTTP bridge: the five "plugin:http|…" commands. Calls arrive on the GUI thread;
// the requests run on a worker thread of their own and every answer comes back to the GUI
// thread (the main context that was the thread default when the bridge was created) before
// a Responder is touched.

#include <glib.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/call_book.hpp"
#include "bridge/resource_table.hpp"
#include "bridge/url_scope.hpp"
#include "ipc/command_registry.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::bridge {

class BridgeWorker;
class FetchEngine;

class HttpBridge {
  public:
    // Each pattern is "scheme://host[:port]/**". The patterns are build settings, so a
    // malformed one is a build fault: it throws std::invalid_argument here, at start-up.
    explicit HttpBridge(const std::vector<std::string>& scope_patterns);
    ~HttpBridge();
    HttpBridge(const HttpBridge&) = delete;
    HttpBridge& operator=(const HttpBridge&) = delete;
    HttpBridge(HttpBridge&&) = delete;
    HttpBridge& operator=(HttpBridge&&) = delete;

    // Adds the five commands. The bridge must outlive the registry entries it adds.
    void register_commands(ipc::CommandRegistry& registry);

    // Cancels and drops every request and body of the page; its pending calls reject.
    void forget_page(ipc::PageId page);

  private:
    using EngineCommand = void (FetchEngine::*)(ipc::PageId, CallId, ResourceId);

    void fetch(const ipc::Call& call, ipc::ResponderPtr responder);
    void forward(const ipc::Call& call, ipc::ResponderPtr responder, EngineCommand command);

    UrlScope scope_;
    MainContextPtr gui_context_;
    std::shared_ptr<CallBook> calls_;
    std::unique_ptr<BridgeWorker> worker_;
};

}  // namespace dovrane::bridge
