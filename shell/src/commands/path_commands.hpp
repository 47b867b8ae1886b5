#pragma once

#include <string>

#include "ipc/command_registry.hpp"

namespace dovrane::commands {

// core:path|… — pure path arithmetic plus the user's standard directories; nothing is read
// from or written to disk.
void register_path_commands(ipc::CommandRegistry& registry, std::string app_identifier);

}  // namespace dovrane::commands
