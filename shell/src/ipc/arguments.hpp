#pragma once

#include <string>
#include <string_view>

#include "ipc/command.hpp"

namespace dovrane::ipc {

// Reads a required argument of a call that `accepts`, or rejects the call with
// "`<name>` must be <what>" and returns nullptr.
inline const Json* checked_arg(const Call& call, const char* name, bool (*accepts)(const Json&),
                               std::string_view what, Responder& responder) {
    const auto found = call.args.find(name);
    if (found == call.args.end() || !accepts(*found)) {
        responder.reject("invalid arguments for " + call.command + ": `" + name + "` must be " +
                         std::string(what));
        return nullptr;
    }
    return &*found;
}

inline const std::string* string_arg(const Call& call, const char* name, Responder& responder) {
    const Json* found = checked_arg(
        call, name, [](const Json& value) { return value.is_string(); }, "a string", responder);
    return found != nullptr ? &found->get_ref<const std::string&>() : nullptr;
}

inline const Json* integer_arg(const Call& call, const char* name, Responder& responder) {
    return checked_arg(
        call, name, [](const Json& value) { return value.is_number_integer(); }, "a number",
        responder);
}

}  // namespace dovrane::ipc
