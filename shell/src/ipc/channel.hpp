#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "acl/permissions.hpp"
#include "ipc/command_registry.hpp"
#include "ipc/staged_bytes.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::ipc {

// What the channel needs to know about the page that sent a message, asked at call time.
struct PageInfo {
    std::string window_label;  // "main"
    std::string origin;        // origin of the main frame's document, e.g. "dovrane://localhost"
    PageId page = 0;
};

// Receives page calls from the script message handler "dovrane", checks them against the
// permission table and hands them to the registered commands.
class Channel {
  public:
    Channel(WebKitUserContentManager* manager, std::string key, const acl::PermissionTable& acl,
            const CommandRegistry& commands, std::function<PageInfo()> page_info);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    Channel(Channel&&) = delete;
    Channel& operator=(Channel&&) = delete;
    ~Channel();

    // The script that gives the top frame its entry point, with this run's key and the
    // program's own origin (where it sends staged bytes) filled in.
    [[nodiscard]] std::string entry_script(std::string_view app_origin) const;

    // Keeps bytes the entry script sent ahead of a call of the current page (see
    // staged_bytes.hpp) and gives their token. Only the entry script knows `key`.
    Result<std::string> stage_bytes(std::string_view key, std::vector<std::uint8_t> bytes);

    // The largest value stage_bytes takes.
    [[nodiscard]] std::size_t max_staged_value() const { return staged_.max_value(); }

    // Drops what a page that is gone staged.
    void forget_page(PageId page) { staged_.forget_page(page); }

  private:
    static gboolean on_message(WebKitUserContentManager* manager, JSCValue* value,
                               WebKitScriptMessageReply* reply, gpointer self);
    void dispatch(JSCValue* message, WebKitScriptMessageReply* reply);

    g_object_ptr<WebKitUserContentManager> manager_;
    std::string key_;
    const acl::PermissionTable& acl_;
    const CommandRegistry& commands_;
    std::function<PageInfo()> page_info_;
    StagedBytes staged_;
    SignalConnection message_signal_;
};

// A fresh random key for the entry script (128 bits, hex).
std::string random_key();

}  // namespace dovrane::ipc
