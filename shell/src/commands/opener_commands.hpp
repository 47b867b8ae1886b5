#pragma once

#include "ipc/command_registry.hpp"

namespace dovrane::commands {

// "plugin:opener|open_url", "plugin:opener|reveal_item_in_dir" and "plugin:shell|open": hand
// an address to the desktop's default handler (GIO) after checking it against its scope.
void register_opener_commands(ipc::CommandRegistry& registry);

}  // namespace dovrane::commands
