/*
 * Registers the core:path commands on the registry. Join takes a list of strings. Five one-path
 * queries share a single handler shape, fed from a table of captureless functions.
 * resolve_directory maps a directory name to a GLib user directory. Every handler answers at once,
 * either resolving with the result or rejecting when the arguments are unusable or the name is
 * unknown.
 */
#include "commands/path_commands.hpp"

#include <glib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "ipc/arguments.hpp"

namespace dovrane::commands {

namespace {

using ipc::Json;

// Maps a fixed set of names to GLib's user directories; the App names append the identifier after
// a slash. An unknown name, or a special directory GLib does not report, yields an empty string,
// which the caller turns into a rejection.
std::string user_directory(const std::string& name, const std::string& app_identifier) {
    auto special = [](GUserDirectory which) {
        const char* directory = g_get_user_special_dir(which);
        return std::string(directory != nullptr ? directory : "");
    };
    if (name == "Home") return g_get_home_dir();
    if (name == "Data") return g_get_user_data_dir();
    if (name == "Config") return g_get_user_config_dir();
    if (name == "Cache") return g_get_user_cache_dir();
    if (name == "Temp") return g_get_tmp_dir();
    if (name == "AppData") return std::string(g_get_user_data_dir()) + "/" + app_identifier;
    if (name == "AppConfig") return std::string(g_get_user_config_dir()) + "/" + app_identifier;
    if (name == "AppCache") return std::string(g_get_user_cache_dir()) + "/" + app_identifier;
    if (name == "Document") return special(G_USER_DIRECTORY_DOCUMENTS);
    if (name == "Download") return special(G_USER_DIRECTORY_DOWNLOAD);
    if (name == "Desktop") return special(G_USER_DIRECTORY_DESKTOP);
    if (name == "Picture") return special(G_USER_DIRECTORY_PICTURES);
    return {};
}

}  // namespace

void register_path_commands(ipc::CommandRegistry& registry, std::string app_identifier) {
    namespace fs = std::filesystem;
    registry["core:path|join"] = [](const ipc::Call& call, const ipc::ResponderPtr& responder) {
        const auto paths = call.args.find("paths");
        // An empty list passes and resolves to an empty string, while a single non-string element
        // rejects the whole call.
        const bool all_text =
            paths != call.args.end() && paths->is_array() &&
            std::ranges::all_of(*paths, [](const Json& part) { return part.is_string(); });
        if (!all_text) {
            responder->reject(
                "invalid arguments for core:path|join: `paths` must be a list of strings");
            return;
        }
        fs::path joined;
        // Each part is appended with /=, so an absolute part restarts the path: ["a", "b"] gives
        // "a/b", but ["a", "/b"] gives "/b".
        for (const auto& part : *paths) joined /= part.get<std::string>();
        responder->resolve(joined.string());
    };
    // The one-path queries: each answers from its `path` argument alone.
    const std::array<std::pair<const char*, Json (*)(const fs::path&)>, 5> path_queries{{
        {"core:path|normalize",
         [](const fs::path& path) { return Json(path.lexically_normal().string()); }},
        {"core:path|dirname",
         [](const fs::path& path) { return Json(path.parent_path().string()); }},
        {"core:path|basename", [](const fs::path& path) { return Json(path.filename().string()); }},
        {"core:path|extname",
         [](const fs::path& path) {
             // extension() keeps the dot, which is stripped here: "archive.tar.gz" gives "gz",
             // while "README" and the dot-file ".bashrc" give an empty string.
             const auto extension = path.extension().string();
             return Json(extension.empty() ? extension : extension.substr(1));
         }},
        {"core:path|is_absolute", [](const fs::path& path) { return Json(path.is_absolute()); }},
    }};
    // Each registered closure copies its function pointer, so the local table may go out of scope
    // once this loop ends.
    for (const auto& [name, query] : path_queries) {
        registry[name] = [query](const ipc::Call& call, const ipc::ResponderPtr& responder) {
            if (const auto* path = ipc::string_arg(call, "path", *responder)) {
                responder->resolve(query(fs::path(*path)));
            }
        };
    }
    // The identifier is taken by value and moved into this closure, which owns it for as long as
    // the registry keeps the handler.
    registry["core:path|resolve_directory"] = [app_identifier = std::move(app_identifier)](
                                                  const ipc::Call& call,
                                                  const ipc::ResponderPtr& responder) {
        const auto* name = ipc::string_arg(call, "directory", *responder);
        if (name == nullptr) return;
        const std::string directory = user_directory(*name, app_identifier);
        // An unrecognised name and a standard directory GLib could not report both end here with
        // the same message.
        if (directory.empty()) {
            responder->reject("unknown directory: " + *name);
            return;
        }
        responder->resolve(directory);
    };
}

}  // namespace dovrane::commands
