#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ipc/command.hpp"

namespace dovrane::commands {

// Event listeners the page registered through core:event|listen, by id. Ids keep counting
// across pages, so an id is never handed out twice in a run.
class EventListeners {
  public:
    std::int64_t add(const std::string& event);
    bool remove(std::int64_t id);
    [[nodiscard]] std::vector<std::int64_t> listening_to(const std::string& event) const;
    void clear() { by_id_.clear(); }

  private:
    std::int64_t next_id_ = 1;
    std::map<std::int64_t, std::string> by_id_;
};

// The script that delivers one emitted event to one listener of the page.
std::string event_delivery_script(std::int64_t listener, const ipc::Json& event,
                                  const ipc::Json& payload);

}  // namespace dovrane::commands
