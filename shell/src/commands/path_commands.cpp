#include "commands/path_commands.hpp"

#include <glib.h>

#include <filesystem>
#include <string>

#include "ipc/arguments.hpp"

namespace dovrane::commands {

namespace {

using ipc::Json;

std::string user_directory(const std::string& name, const std::string& app_identifier) {
    auto special = [](GUserDirectory d) {
        const char* dir = g_get_user_special_dir(d);
        return std::string(dir != nullptr ? dir : "");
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
    registry["core:path|join"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        const auto paths = call.args.find("paths");
        if (paths == call.args.end() || !paths->is_array()) {
            r->reject("invalid arguments for core:path|join: `paths` must be a list of strings");
            return;
        }
        fs::path joined;
        for (const auto& part : *paths) {
            if (!part.is_string()) {
                r->reject("invalid arguments for core:path|join: `paths` must be a list of strings");
                return;
            }
            joined /= part.get<std::string>();
        }
        r->resolve(joined.string());
    };
    registry["core:path|normalize"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        if (const auto* p = ipc::string_arg(call, "path", *r)) r->resolve(fs::path(*p).lexically_normal().string());
    };
    registry["core:path|dirname"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        if (const auto* p = ipc::string_arg(call, "path", *r)) r->resolve(fs::path(*p).parent_path().string());
    };
    registry["core:path|basename"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        if (const auto* p = ipc::string_arg(call, "path", *r)) r->resolve(fs::path(*p).filename().string());
    };
    registry["core:path|extname"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        if (const auto* p = ipc::string_arg(call, "path", *r)) {
            const auto ext = fs::path(*p).extension().string();
            r->resolve(ext.empty() ? ext : ext.substr(1));
        }
    };
    registry["core:path|is_absolute"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        if (const auto* p = ipc::string_arg(call, "path", *r)) r->resolve(fs::path(*p).is_absolute());
    };
    registry["core:path|resolve_directory"] = [id = std::move(app_identifier)](
                                                  const ipc::Call& call, ipc::ResponderPtr r) {
        const auto* name = ipc::string_arg(call, "directory", *r);
        if (name == nullptr) return;
        const std::string dir = user_directory(*name, id);
        if (dir.empty()) {
            r->reject("unknown directory: " + *name);
            return;
        }
        r->resolve(dir);
    };
}

}  // namespace dovrane::commands
