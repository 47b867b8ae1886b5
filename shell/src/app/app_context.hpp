#pragma once

#include <string>
#include <vector>

#include "acl/permissions.hpp"
#include "assets/asset_table.hpp"
#include "commands/core_commands.hpp"

namespace dovrane::app {

// The build settings the executable was compiled with (from its generated settings header).
struct BuildSettings {
    std::string product_name;
    std::string version;
    std::string identifier;
    std::string base_policy;
    std::vector<std::string> bridge_scope;
};

struct WindowConfig {
    std::string label = "main";
    std::string title = "Dovrane";
    int width = 1280;
    int height = 800;
    int min_width = 800;
    int min_height = 600;
};

// Everything the shell needs before the GUI starts; read-only once built.
struct AppContext {
    commands::AppIdentity identity;
    WindowConfig window;
    std::string origin;  // the asset scheme's origin, "dovrane://localhost"
    std::string base_policy;
    std::vector<std::string> bridge_scope;
    const assets::AssetTable* assets = nullptr;
    acl::PermissionTable permissions;
};

inline constexpr const char* kAssetScheme = "dovrane";
inline constexpr const char* kAssetOrigin = "dovrane://localhost";

Result<AppContext> build_context(const BuildSettings& settings, const assets::AssetTable& assets);

// Runs `build` on a thread with an 8 MiB stack and waits for it. Failures carry the
// messages the program stops with.
Result<AppContext> build_context_on_large_stack(const BuildSettings& settings,
                                                const assets::AssetTable& assets);

}  // namespace dovrane::app
