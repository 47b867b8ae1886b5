#pragma once

#include <string>

#include "ipc/command.hpp"

namespace dovrane::ipc {

// Reads a required string argument of a call, or rejects the call and returns nullptr.
inline const std::string* string_arg(const Call& call, const char* name, Responder& responder) {
    const auto found = call.args.find(name);
    if (found == call.args.end() || !found->is_string()) {
        responder.reject("invalid arguments for " + call.command + ": `" + name +
                         "` must be a string");
        return nullptr;
    }
    return &found->get_ref<const std::string&>();
}

}  // namespace dovrane::ipc
