#pragma once

// The thread the bridge's HTTP traffic runs on: its own GMainContext and GMainLoop, with the
// FetchEngine (and so the libsoup session) created on it and used only from it.

#include <glib.h>

#include <functional>
#include <thread>

#include "bridge/fetch_engine.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::bridge {

class BridgeWorker {
  public:
    BridgeWorker(UrlScope scope, FetchEngine::Answer answer);
    // Cancels everything in flight, waits for the cancellations to land, stops the thread.
    ~BridgeWorker();
    BridgeWorker(const BridgeWorker&) = delete;
    BridgeWorker& operator=(const BridgeWorker&) = delete;
    BridgeWorker(BridgeWorker&&) = delete;
    BridgeWorker& operator=(BridgeWorker&&) = delete;

    // Runs the work on the worker thread, after everything posted before it.
    void post(std::move_only_function<void(FetchEngine&)> work);

  private:
    void run(UrlScope scope, FetchEngine::Answer answer);

    MainContextPtr context_;
    MainLoopPtr loop_;
    FetchEngine* engine_ = nullptr;  // lives on the worker thread's stack while its loop runs
    std::thread thread_;
};

}  // namespace dovrane::bridge
