#include "commands/page_events.hpp"

namespace dovrane::commands {

std::int64_t EventListeners::add(const std::string& event) {
    const auto id = next_id_++;
    by_id_.emplace(id, event);
    return id;
}

bool EventListeners::remove(std::int64_t id) { return by_id_.erase(id) > 0; }

std::vector<std::int64_t> EventListeners::listening_to(const std::string& event) const {
    std::vector<std::int64_t> ids;
    for (const auto& [id, name] : by_id_) {
        if (name == event) ids.push_back(id);
    }
    return ids;
}

std::string event_delivery_script(std::int64_t listener, const ipc::Json& event,
                                  const ipc::Json& payload) {
    const ipc::Json message{{"event", event}, {"payload", payload}};
    // The message is serialised as ASCII-only JSON, so no text the page chose can end the
    // call expression or the line it stands on.
    return "window.__DOVRANE_INTERNALS__.dispatchEvent(" + std::to_string(listener) + ", " +
           message.dump(-1, ' ', true, ipc::Json::error_handler_t::replace) + ");";
}

}  // namespace dovrane::commands
