#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <string>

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

// Event listeners the page registered through core:event|listen, by id.
class EventListeners {
public:
    std::int64_t add(const std::string& event);
    bool remove(std::int64_t id);
    std::vector<std::int64_t> listening_to(const std::string& event) const;
    void clear() { by_id_.clear(); }

private:
    std::int64_t next_id_ = 1;
    std::map<std::int64_t, std::string> by_id_;
};

// core:app|…, core:window|…, core:webview|…, core:event|… and core:resources|… — read-only
// queries and page-local events. Nothing here changes the window.
void register_core_commands(ipc::CommandRegistry& registry, AppIdentity identity,
                            CoreTargets targets, EventListeners& listeners);

}  // namespace dovrane::commands
