#pragma once

// Runs a piece of work on the thread that iterates a given GMainContext. The bridge uses it
// to hand commands to its worker thread and answers back to the GUI thread.

#include <glib.h>

#include <functional>

namespace dovrane::bridge {

using Task = std::move_only_function<void()>;

// Queues the task as an idle source of the context; it always runs later, never inside this
// call. A task still queued when the context is destroyed is dropped without running.
// Exceptions thrown by the task are caught and logged, as they must not cross GLib's C frames.
void post_task(GMainContext* context, Task task, int priority = G_PRIORITY_DEFAULT);

}  // namespace dovrane::bridge
