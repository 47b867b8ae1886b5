#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "commands/page_events.hpp"
#include "ipc/command_registry.hpp"

namespace dovrane::commands {

struct AppIdentity {
    std::string name;
    std::string version;
    std::string identifier;
};

// The window and web view the core queries look at. They outlive the registry.
struct CoreTargets {
    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;
    std::string label;
};

// core:app|…, core:window|…, core:webview|…, core:event|… and core:resources|… — read-only
// queries and page-local events. Nothing here changes the window.
void register_core_commands(ipc::CommandRegistry& registry, const AppIdentity& identity,
                            const CoreTargets& targets, EventListeners& listeners);

// Delivers an event to the current page's listeners of it (none listening: nothing happens).
void deliver_event(const EventListeners& listeners, WebKitWebView* view, const std::string& event,
                   const ipc::Json& payload);

}  // namespace dovrane::commands
