/*
 * Keeps pending page calls under ids drawn from a counter that starts at 1, and removes each
 * responder from the map before answering it.
 */
#include "bridge/call_book.hpp"

#include <utility>

namespace dovrane::bridge {

CallId CallBook::add(ipc::ResponderPtr responder) {
    const CallId id = next_id_++;
    open_.emplace(id, std::move(responder));
    return id;
}

void CallBook::settle(CallId id, Outcome outcome) {
    // extract takes the entry out first, so a second settle for the same id finds nothing; a null
    // responder is dropped unanswered.
    auto node = open_.extract(id);
    if (node.empty() || !node.mapped()) return;
    answer(*node.mapped(), std::move(outcome));
}

void CallBook::reject_all(const std::string& message) {
    // The map is swapped out before any reject runs.
    auto open = std::exchange(open_, {});
    for (auto& [id, responder] : open) {
        if (responder) responder->reject(message);
    }
}

void answer(ipc::Responder& responder, Outcome outcome) {
    if (const auto* value = std::get_if<ipc::Json>(&outcome)) {
        responder.resolve(*value);
    } else if (auto* bytes = std::get_if<Bytes>(&outcome)) {
        responder.resolve_bytes(std::move(*bytes));
    } else {
        responder.reject(std::get<Rejection>(outcome).message);
    }
}

}  // namespace dovrane::bridge
