/*
 * Registers three commands that pass an address or folder from a page to the desktop's default
 * handler through GIO. Each handler reads its string argument. Where the command takes a `with`
 * argument, a non-null value is refused. The address is then checked against its scope from
 * link_targets, and the responder is handed to launch_default. The call is answered later, from
 * the GIO callback, once the launch has been accepted or refused.
 */
#include "commands/opener_commands.hpp"

#include <gio/gio.h>

#include <filesystem>
#include <string>

#include "commands/link_targets.hpp"
#include "ipc/arguments.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::commands {

namespace {

// Launches the default handler without blocking the GUI thread; the call resolves once the
// desktop has accepted (or refused) the launch.
void launch_default(const std::string& uri, ipc::ResponderPtr responder) {
    // The responder is moved onto the heap because the C callback carries only a gpointer. The
    // callback adopts it into a unique_ptr and frees it after answering.
    auto* kept = new ipc::ResponderPtr(std::move(responder));
    g_app_info_launch_default_for_uri_async(
        uri.c_str(), nullptr, nullptr,
        [](GObject*, GAsyncResult* result, gpointer data) {
            std::unique_ptr<ipc::ResponderPtr> responder(static_cast<ipc::ResponderPtr*>(data));
            GError* raw_error = nullptr;
            const bool launched =
                g_app_info_launch_default_for_uri_finish(result, &raw_error) != FALSE;
            // The GError from the finish call is held in ErrorPtr. A failed launch that sets no
            // error object is rejected as "unknown error".
            const ErrorPtr error(raw_error);
            if (launched) {
                (*responder)->resolve(nullptr);
            } else {
                (*responder)
                    ->reject(std::string("failed to open: ") +
                             (error ? error->message : "unknown error"));
            }
        },
        kept);
}

// Only the default handler may be used: naming another program would let a page run it.
bool refuses_other_program(const ipc::Call& call, ipc::Responder& responder) {
    const auto with = call.args.find("with");
    // An absent or null `with` means the default handler. Any other value, even an empty string,
    // is refused, and the true result tells the caller to stop.
    if (with != call.args.end() && !with->is_null()) {
        responder.reject("opening with a named program is not allowed");
        return true;
    }
    return false;
}

}  // namespace

void register_opener_commands(ipc::CommandRegistry& registry) {
    registry["plugin:opener|open_url"] = [](const ipc::Call& call, ipc::ResponderPtr responder) {
        const auto* url = ipc::string_arg(call, "url", *responder);
        // The `with` check runs only after the url was read, so this path produces at most one
        // rejection.
        if (url == nullptr || refuses_other_program(call, *responder)) return;
        if (!opener_url_allowed(*url)) {
            responder->reject("not allowed to open: " + *url);
            return;
        }
        launch_default(*url, std::move(responder));
    };
    registry["plugin:opener|reveal_item_in_dir"] = [](const ipc::Call& call,
                                                      ipc::ResponderPtr responder) {
        const auto* path = ipc::string_arg(call, "path", *responder);
        if (path == nullptr) return;
        std::error_code error;
        const std::filesystem::path item(*path);
        // Relative paths are refused, and so is any path whose existence query fails, because the
        // error_code form of exists returns false instead of throwing.
        if (!item.is_absolute() || !std::filesystem::exists(item, error)) {
            responder->reject("no such file: " + *path);
            return;
        }
        // The file manager is the default handler of the containing folder.
        const auto folder = adopt(g_file_new_for_path(item.parent_path().c_str()));
        const TextPtr folder_uri(g_file_get_uri(folder.get()));
        launch_default(folder_uri.get(), std::move(responder));
    };
    registry["plugin:shell|open"] = [](const ipc::Call& call, ipc::ResponderPtr responder) {
        const auto* target = ipc::string_arg(call, "path", *responder);
        if (target == nullptr || refuses_other_program(call, *responder)) return;
        if (!shell_open_allowed(*target)) {
            responder->reject("not allowed to open: " + *target);
            return;
        }
        launch_default(*target, std::move(responder));
    };
}

}  // namespace dovrane::commands
