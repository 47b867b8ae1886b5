#include "commands/opener_commands.hpp"

#include <gio/gio.h>

#include <filesystem>
#include <string>

#include "commands/link_targets.hpp"
#include "ipc/arguments.hpp"

namespace dovrane::commands {

namespace {

// Launches the default handler without blocking the GUI thread; the call resolves once the
// desktop has accepted (or refused) the launch.
void launch_default(const std::string& uri, ipc::ResponderPtr responder) {
    auto* kept = new ipc::ResponderPtr(std::move(responder));
    g_app_info_launch_default_for_uri_async(
        uri.c_str(), nullptr, nullptr,
        [](GObject*, GAsyncResult* result, gpointer data) {
            std::unique_ptr<ipc::ResponderPtr> responder(static_cast<ipc::ResponderPtr*>(data));
            GError* error = nullptr;
            if (g_app_info_launch_default_for_uri_finish(result, &error) != FALSE) {
                (*responder)->resolve(nullptr);
            } else {
                (*responder)->reject(std::string("failed to open: ") +
                                     (error != nullptr ? error->message : "unknown error"));
                g_clear_error(&error);
            }
        },
        kept);
}

// Only the default handler may be used: naming another program would let a page run it.
bool refuses_other_program(const ipc::Call& call, ipc::Responder& r) {
    const auto with = call.args.find("with");
    if (with != call.args.end() && !with->is_null()) {
        r.reject("opening with a named program is not allowed");
        return true;
    }
    return false;
}

}  // namespace

void register_opener_commands(ipc::CommandRegistry& registry) {
    registry["plugin:opener|open_url"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        const auto* url = ipc::string_arg(call, "url", *r);
        if (url == nullptr || refuses_other_program(call, *r)) return;
        if (!opener_url_allowed(*url)) {
            r->reject("not allowed to open: " + *url);
            return;
        }
        launch_default(*url, std::move(r));
    };
    registry["plugin:opener|reveal_item_in_dir"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        const auto* path = ipc::string_arg(call, "path", *r);
        if (path == nullptr) return;
        std::error_code error;
        const std::filesystem::path item(*path);
        if (!item.is_absolute() || !std::filesystem::exists(item, error)) {
            r->reject("no such file: " + *path);
            return;
        }
        // The file manager is the default handler of the containing folder.
        GFile* folder = g_file_new_for_path(item.parent_path().c_str());
        char* uri = g_file_get_uri(folder);
        g_object_unref(folder);
        const std::string folder_uri = uri;
        g_free(uri);
        launch_default(folder_uri, std::move(r));
    };
    registry["plugin:shell|open"] = [](const ipc::Call& call, ipc::ResponderPtr r) {
        const auto* target = ipc::string_arg(call, "path", *r);
        if (target == nullptr || refuses_other_program(call, *r)) return;
        if (!shell_open_allowed(*target)) {
            r->reject("not allowed to open: " + *target);
            return;
        }
        launch_default(*target, std::move(r));
    };
}

}  // namespace dovrane::commands
