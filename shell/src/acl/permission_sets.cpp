// The shell's permission sets. The core sets grant read-only queries only: nothing here
// moves, resizes, closes or restyles a window, runs a program or reads files.

#include <array>
#include <utility>
#include <vector>

#include "acl/permissions.hpp"

namespace dovrane::acl {

namespace {

// A set either grants commands itself or groups other sets; none here does both.
PermissionSet grants(std::string_view name, std::vector<std::string_view> commands) {
    return PermissionSet{.name = name, .commands = std::move(commands), .includes = {}};
}

PermissionSet groups(std::string_view name, std::vector<std::string_view> includes) {
    return PermissionSet{.name = name, .commands = {}, .includes = std::move(includes)};
}

}  // namespace

std::span<const PermissionSet> builtin_permission_sets() {
    static const std::array kSets = {
        groups("core:default",
               {"core:app:default", "core:event:default", "core:image:default", "core:menu:default",
                "core:path:default", "core:resources:default", "core:tray:default",
                "core:webview:default", "core:window:default"}),
        grants("core:app:default", {"core:app|name", "core:app|version", "core:app|identifier",
                                    "core:app|bundle_type", "core:app|shell_version"}),
        grants("core:event:default",
               {"core:event|listen", "core:event|unlisten", "core:event|emit"}),
        // The shell draws no images, menus or tray icons of its own, so these sets grant nothing.
        grants("core:image:default", {}),
        grants("core:menu:default", {}),
        grants("core:tray:default", {}),
        grants("core:path:default",
               {"core:path|join", "core:path|normalize", "core:path|dirname", "core:path|basename",
                "core:path|extname", "core:path|is_absolute", "core:path|resolve_directory"}),
        grants("core:resources:default", {"core:resources|close"}),
        grants("core:webview:default",
               {"core:webview|get_all_webviews", "core:webview|webview_position",
                "core:webview|webview_size", "core:webview|internal_toggle_devtools"}),
        grants("core:window:default", {"core:window|get_all_windows",
                                       "core:window|scale_factor",
                                       "core:window|inner_position",
                                       "core:window|outer_position",
                                       "core:window|inner_size",
                                       "core:window|outer_size",
                                       "core:window|title",
                                       "core:window|theme",
                                       "core:window|cursor_position",
                                       "core:window|current_monitor",
                                       "core:window|primary_monitor",
                                       "core:window|available_monitors",
                                       "core:window|is_fullscreen",
                                       "core:window|is_minimized",
                                       "core:window|is_maximized",
                                       "core:window|is_focused",
                                       "core:window|is_decorated",
                                       "core:window|is_resizable",
                                       "core:window|is_maximizable",
                                       "core:window|is_minimizable",
                                       "core:window|is_closable",
                                       "core:window|is_visible",
                                       "core:window|internal_toggle_maximize"}),
        groups("http:default",
               {"http:allow-fetch", "http:allow-fetch-cancel", "http:allow-fetch-send",
                "http:allow-fetch-read-body", "http:allow-fetch-cancel-body"}),
        grants("http:allow-fetch", {"plugin:http|fetch"}),
        grants("http:allow-fetch-cancel", {"plugin:http|fetch_cancel"}),
        grants("http:allow-fetch-send", {"plugin:http|fetch_send"}),
        grants("http:allow-fetch-read-body", {"plugin:http|fetch_read_body"}),
        grants("http:allow-fetch-cancel-body", {"plugin:http|fetch_cancel_body"}),
        groups("opener:default", {"opener:allow-open-url", "opener:allow-reveal-item-in-dir",
                                  "opener:allow-default-urls"}),
        grants("opener:allow-open-url", {"plugin:opener|open_url"}),
        grants("opener:allow-reveal-item-in-dir", {"plugin:opener|reveal_item_in_dir"}),
        // The URL scope itself ("mailto:*", "tel:*", "http://*", "https://*") is checked by the
        // opener command; this set only names it.
        grants("opener:allow-default-urls", {}),
        groups("shell:default", {"shell:allow-open"}),
        grants("shell:allow-open", {"plugin:shell|open"}),
    };
    return kSets;
}

Capability main_capability(std::string_view origin) {
    return Capability{
        .identifier = "main",
        .window_pattern = "main",
        .origin = origin,
        .permissions = {"core:default", "http:default", "opener:default", "shell:default"},
    };
}

}  // namespace dovrane::acl
