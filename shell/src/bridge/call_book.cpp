#include "bridge/call_book.hpp"

#include <utility>

namespace dovrane::bridge {

CallId CallBook::add(ipc::ResponderPtr responder) {
    const CallId id = next_id_++;
    open_.emplace(id, std::move(responder));
    return id;
}

void CallBook::settle(CallId id, Outcome outcome) {
    auto node = open_.extract(id);
    if (node.empty() || !node.mapped()) return;
    answer(*node.mapped(), std::move(outcome));
}

void CallBook::reject_all(const std::string& message) {
    auto open = std::exchange(open_, {});
    for (auto& [id, responder] : open) {
        if (responder) responder->reject(message);
    }
}

void answer(ipc::Responder& responder, Outcome outcome) {
    struct Visitor {
        ipc::Responder& responder;
        void operator()(ipc::Json& value) const { responder.resolve(value); }
        void operator()(Bytes& bytes) const { responder.resolve_bytes(std::move(bytes)); }
        void operator()(Rejection& rejection) const { responder.reject(rejection.message); }
    };
    std::visit(Visitor{responder}, outcome);
}

}  // namespace dovrane::bridge
