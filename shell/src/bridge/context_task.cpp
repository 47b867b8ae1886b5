/*
 * Wraps a move-only task in a heap copy owned by an idle GSource, so GLib runs it on the context's
 * thread and frees it through delete_task when the source goes.
 */
#include "bridge/context_task.hpp"

#include <exception>
#include <memory>
#include <utility>

#include "util/gobject_ptr.hpp"

namespace dovrane::bridge {
namespace {

gboolean run_task(gpointer data) {
    try {
        (*static_cast<Task*>(data))();
    } catch (const std::exception& error) {
        g_warning("HTTP bridge task failed: %s", error.what());
    } catch (...) {
        g_warning("HTTP bridge task failed with an unknown exception");
    }
    // Removing the source after one call means each task runs at most once.
    return G_SOURCE_REMOVE;
}

void delete_task(gpointer data) { delete static_cast<Task*>(data); }

}  // namespace

void post_task(GMainContext* context, Task task, int priority) {
    const SourcePtr source(g_idle_source_new());
    g_source_set_priority(source.get(), priority);
    g_source_set_callback(source.get(), run_task, new Task(std::move(task)), delete_task);
    g_source_attach(source.get(), context);
}

}  // namespace dovrane::bridge
