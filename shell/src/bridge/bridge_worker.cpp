#include "bridge/bridge_worker.hpp"

#include <memory>
#include <utility>

#include "bridge/context_task.hpp"

namespace dovrane::bridge {
namespace {

// Cancelled operations normally land within a loop iteration or two; this only bounds the
// wait should a peer or the network stack misbehave, so shutdown never hangs the GUI.
constexpr guint kShutdownGraceSeconds = 5;

gboolean set_flag(gpointer flag) {
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

BridgeWorker::BridgeWorker(UrlScope scope, FetchEngine::Answer answer)
    : context_(g_main_context_new()), loop_(g_main_loop_new(context_.get(), FALSE)) {
    thread_ = std::thread(&BridgeWorker::run, this, std::move(scope), std::move(answer));
}

BridgeWorker::~BridgeWorker() {
    post_task(context_.get(), [loop = loop_.get()] { g_main_loop_quit(loop); });
    thread_.join();
}

void BridgeWorker::post(std::move_only_function<void(FetchEngine&)> work) {
    post_task(context_.get(), [this, work = std::move(work)]() mutable {
        if (engine_ != nullptr) work(*engine_);
    });
}

void BridgeWorker::run(UrlScope scope, FetchEngine::Answer answer) {
    GMainContext* context = context_.get();
    g_main_context_push_thread_default(context);
    auto engine = std::make_unique<FetchEngine>(std::move(scope), std::move(answer));
    engine_ = engine.get();
    g_main_loop_run(loop_.get());

    engine->cancel_everything();
    bool gave_up = false;
    SourcePtr limit(g_timeout_source_new_seconds(kShutdownGraceSeconds));
    g_source_set_callback(limit.get(), set_flag, &gave_up, nullptr);
    g_source_attach(limit.get(), context);
    while (engine->operations_in_flight() > 0 && !gave_up) g_main_context_iteration(context, TRUE);
    g_source_destroy(limit.get());
    engine_ = nullptr;
    if (gave_up) {
        // Callbacks still pending refer to the engine; leaking it is safer than freeing it.
        g_warning("HTTP bridge: %zu operations did not finish at shutdown",
                  engine->operations_in_flight());
        [[maybe_unused]] const FetchEngine* leaked = engine.release();
    }
    engine.reset();
    g_main_context_pop_thread_default(context);
}

}  // namespace dovrane::bridge
