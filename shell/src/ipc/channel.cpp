#include "ipc/channel.hpp"

#include <openssl/rand.h>

#include <array>
#include <exception>
#include <memory>
#include <stdexcept>

#include "embedded_scripts.hpp"
#include "ipc/jsc_convert.hpp"

namespace dovrane::ipc {

namespace {

constexpr std::string_view kHandlerName = "dovrane";
constexpr std::string_view kKeyPlaceholder = "__DOVRANE_IPC_KEY__";

// Answers one page call through WebKit's reply object, exactly once.
class ScriptReplyResponder final : public Responder {
public:
    ScriptReplyResponder(WebKitScriptMessageReply* reply, JSCContext* context)
        : reply_(webkit_script_message_reply_ref(reply)), context_(retain(context)) {}
    ScriptReplyResponder(const ScriptReplyResponder&) = delete;
    ScriptReplyResponder& operator=(const ScriptReplyResponder&) = delete;
    ~ScriptReplyResponder() override {
        // A command that dropped its responder must not leave the page's promise pending.
        if (!done_) reject("the command ended without an answer");
        webkit_script_message_reply_unref(reply_);
    }

    void resolve(const Json& value) override {
        if (std::exchange(done_, true)) return;
        auto result = adopt(jsc_from_json(context_.get(), value));
        webkit_script_message_reply_return_value(reply_, result.get());
    }
    void resolve_bytes(std::vector<std::uint8_t> bytes) override {
        if (std::exchange(done_, true)) return;
        auto result = adopt(jsc_bytes(context_.get(), bytes));
        webkit_script_message_reply_return_value(reply_, result.get());
    }
    void reject(const std::string& message) override {
        if (std::exchange(done_, true)) return;
        webkit_script_message_reply_return_error_message(reply_, message.c_str());
    }

private:
    WebKitScriptMessageReply* reply_;
    g_object_ptr<JSCContext> context_;
    bool done_ = false;
};

}  // namespace

std::string random_key() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes for the IPC key");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    for (unsigned char b : bytes) {
        key.push_back(kHex[b >> 4U]);
        key.push_back(kHex[b & 0xFU]);
    }
    return key;
}

Channel::Channel(WebKitUserContentManager* manager, std::string key,
                 const acl::PermissionTable& acl, const CommandRegistry& commands,
                 std::function<PageInfo()> page_info)
    : manager_(retain(manager)),
      key_(std::move(key)),
      acl_(acl),
      commands_(commands),
      page_info_(std::move(page_info)) {
    webkit_user_content_manager_register_script_message_handler_with_reply(
        manager, std::string(kHandlerName).c_str(), nullptr);
    const std::string signal = "script-message-with-reply-received::" + std::string(kHandlerName);
    message_signal_ = SignalConnection(
        manager, g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_message), this));
}

Channel::~Channel() {
    message_signal_.disconnect();
    webkit_user_content_manager_unregister_script_message_handler(manager_.get(),
                                                                  std::string(kHandlerName).c_str());
}

std::string Channel::entry_script() const {
    std::string script(scripts::kIpc);
    const auto at = script.find(kKeyPlaceholder);
    if (at != std::string::npos) script.replace(at, kKeyPlaceholder.size(), key_);
    return script;
}

gboolean Channel::on_message(WebKitUserContentManager* /*manager*/, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self) {
    static_cast<Channel*>(self)->dispatch(value, reply);
    return TRUE;
}

void Channel::dispatch(JSCValue* value, WebKitScriptMessageReply* reply) {
    auto responder = std::make_shared<ScriptReplyResponder>(reply, jsc_value_get_context(value));

    // The key and the command are checked before the arguments are converted, so a frame
    // without the key cannot make the program walk a huge argument object.
    if (!jsc_value_is_object(value) || jsc_value_is_array(value)) {
        responder->reject("invalid IPC message: expected an object with a command");
        return;
    }
    auto command_value = adopt(jsc_value_object_get_property(value, "command"));
    if (!jsc_value_is_string(command_value.get())) {
        responder->reject("invalid IPC message: the command must be a non-empty string");
        return;
    }
    gchar* command_text = jsc_value_to_string(command_value.get());
    const std::string name = command_text != nullptr ? command_text : "";
    g_free(command_text);
    if (name.empty()) {
        responder->reject("invalid IPC message: the command must be a non-empty string");
        return;
    }
    auto key_value = adopt(jsc_value_object_get_property(value, "key"));
    bool from_entry_point = false;
    if (jsc_value_is_string(key_value.get())) {
        gchar* key_text = jsc_value_to_string(key_value.get());
        from_entry_point = key_text != nullptr && key_ == key_text;
        g_free(key_text);
    }
    const PageInfo page = page_info_();
    // Frames of other origins never see the key; a call without it gets the same refusal as
    // any command outside the permission set.
    if (!from_entry_point || !acl_.allows(page.window_label, page.origin, name)) {
        responder->reject(acl::refusal_message(name));
        return;
    }
    Json args = Json::object();
    auto args_value = adopt(jsc_value_object_get_property(value, "args"));
    if (!jsc_value_is_undefined(args_value.get()) && !jsc_value_is_null(args_value.get())) {
        auto converted = json_from_jsc(args_value.get());
        if (!converted) {
            responder->reject("invalid arguments for " + name + ": " + converted.error().message);
            return;
        }
        if (!converted->is_object()) {
            responder->reject("invalid arguments for " + name + ": expected an object");
            return;
        }
        args = std::move(*converted);
    }
    const auto handler = commands_.find(name);
    if (handler == commands_.end()) {
        responder->reject("command " + name + " not found");
        return;
    }
    try {
        handler->second(Call{name, std::move(args), page.page}, responder);
    } catch (const std::exception& error) {
        responder->reject(error.what());
    }
}

}  // namespace dovrane::ipc
