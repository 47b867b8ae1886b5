#pragma once

// The page calls the bridge has accepted but not yet answered. It lives on the GUI thread:
// the worker thread only ever sees call ids, so no Responder is touched, copied or destroyed
// off the GUI thread.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "ipc/command.hpp"

namespace dovrane::bridge {

using CallId = std::uint64_t;

struct Rejection {
    std::string message;
};

using Bytes = std::vector<std::uint8_t>;

// How a call ends: a JSON value, raw bytes, or a rejection text.
using Outcome = std::variant<ipc::Json, Bytes, Rejection>;

class CallBook {
  public:
    CallId add(ipc::ResponderPtr responder);

    // Answers the call once; an id that was already settled is ignored.
    void settle(CallId id, Outcome outcome);

    // Rejects every open call with the same text.
    void reject_all(const std::string& message);

    [[nodiscard]] std::size_t open_calls() const { return open_.size(); }

  private:
    CallId next_id_ = 1;
    std::unordered_map<CallId, ipc::ResponderPtr> open_;
};

void answer(ipc::Responder& responder, Outcome outcome);

}  // namespace dovrane::bridge
