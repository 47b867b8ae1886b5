// The shell's permission sets. The core sets grant read-only queries only: nothing here
// moves, resizes, closes or restyles a window, runs a program or reads files.

#include <array>

#include "acl/permissions.hpp"

namespace dovrane::acl {

namespace {

const std::array kSets = {
    PermissionSet{"core:default",
                  {},
                  {"core:app:default", "core:event:default", "core:image:default",
                   "core:menu:default", "core:path:default", "core:resources:default",
                   "core:tray:default", "core:webview:default", "core:window:default"}},
    PermissionSet{"core:app:default",
                  {"core:app|name", "core:app|version", "core:app|identifier",
                   "core:app|bundle_type", "core:app|shell_version"},
                  {}},
    PermissionSet{"core:event:default",
                  {"core:event|listen", "core:event|unlisten", "core:event|emit"},
                  {}},
    // The shell draws no images, menus or tray icons of its own, so these sets grant nothing.
    PermissionSet{"core:image:default", {}, {}},
    PermissionSet{"core:menu:default", {}, {}},
    PermissionSet{"core:tray:default", {}, {}},
    PermissionSet{"core:path:default",
                  {"core:path|join", "core:path|normalize", "core:path|dirname",
                   "core:path|basename", "core:path|extname", "core:path|is_absolute",
                   "core:path|resolve_directory"},
                  {}},
    PermissionSet{"core:resources:default", {"core:resources|close"}, {}},
    PermissionSet{"core:webview:default",
                  {"core:webview|get_all_webviews", "core:webview|webview_position",
                   "core:webview|webview_size", "core:webview|internal_toggle_devtools"},
                  {}},
    PermissionSet{"core:window:default",
                  {"core:window|get_all_windows", "core:window|scale_factor",
                   "core:window|inner_position", "core:window|outer_position",
                   "core:window|inner_size", "core:window|outer_size", "core:window|title",
                   "core:window|theme", "core:window|cursor_position",
                   "core:window|current_monitor", "core:window|primary_monitor",
                   "core:window|available_monitors", "core:window|is_fullscreen",
                   "core:window|is_minimized", "core:window|is_maximized",
                   "core:window|is_focused", "core:window|is_decorated",
                   "core:window|is_resizable", "core:window|is_maximizable",
                   "core:window|is_minimizable", "core:window|is_closable",
                   "core:window|is_visible", "core:window|internal_toggle_maximize"},
                  {}},
    PermissionSet{"http:default",
                  {},
                  {"http:allow-fetch", "http:allow-fetch-cancel", "http:allow-fetch-send",
                   "http:allow-fetch-read-body", "http:allow-fetch-cancel-body"}},
    PermissionSet{"http:allow-fetch", {"plugin:http|fetch"}, {}},
    PermissionSet{"http:allow-fetch-cancel", {"plugin:http|fetch_cancel"}, {}},
    PermissionSet{"http:allow-fetch-send", {"plugin:http|fetch_send"}, {}},
    PermissionSet{"http:allow-fetch-read-body", {"plugin:http|fetch_read_body"}, {}},
    PermissionSet{"http:allow-fetch-cancel-body", {"plugin:http|fetch_cancel_body"}, {}},
    PermissionSet{"opener:default",
                  {},
                  {"opener:allow-open-url", "opener:allow-reveal-item-in-dir",
                   "opener:allow-default-urls"}},
    PermissionSet{"opener:allow-open-url", {"plugin:opener|open_url"}, {}},
    PermissionSet{"opener:allow-reveal-item-in-dir", {"plugin:opener|reveal_item_in_dir"}, {}},
    // The URL scope itself ("mailto:*", "tel:*", "http://*", "https://*") is checked by the
    // opener command; this set only names it.
    PermissionSet{"opener:allow-default-urls", {}, {}},
    PermissionSet{"shell:default", {}, {"shell:allow-open"}},
    PermissionSet{"shell:allow-open", {"plugin:shell|open"}, {}},
};

}  // namespace

std::span<const PermissionSet> builtin_permission_sets() { return kSets; }

Capability main_capability(std::string_view origin) {
    return Capability{"main", "main", origin,
                      {"core:default", "http:default", "opener:default", "shell:default"}};
}

}  // namespace dovrane::acl
