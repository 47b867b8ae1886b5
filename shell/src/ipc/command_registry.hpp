#pragma once

#include <map>
#include <string>

#include "ipc/command.hpp"

namespace dovrane::ipc {

// Every native command by its full name ("plugin:http|fetch"). Filled once at start-up;
// the permission table decides separately which of them a page may call.
using CommandRegistry = std::map<std::string, CommandHandler, std::less<>>;

}  // namespace dovrane::ipc
