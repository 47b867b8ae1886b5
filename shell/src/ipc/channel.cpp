/*
 * Bridges page calls that arrive on WebKit's script message handler to the native command table.
 * Channel registers the handler and its signal when it is built. dispatch then checks each
 * message's command name, the run key and the permission table before it converts the arguments
 * with json_from_jsc. During that conversion, staged byte tokens are taken from the StagedBytes
 * store for the calling page. The chosen handler answers through a ScriptReplyResponder, which
 * returns one value or error to the page's reply object. The same key gates stage_bytes, and
 * entry_script writes it into the page script.
 */
#include "ipc/channel.hpp"

#include <openssl/rand.h>

#include <array>
#include <exception>
#include <expected>
#include <memory>
#include <stdexcept>

#include "embedded_scripts.hpp"
#include "ipc/jsc_convert.hpp"

namespace dovrane::ipc {

namespace {

constexpr std::string_view kHandlerName = "dovrane";
constexpr std::string_view kKeyPlaceholder = "__DOVRANE_IPC_KEY__";
constexpr std::string_view kOriginPlaceholder = "__DOVRANE_APP_ORIGIN__";

// Only the first occurrence of the placeholder is replaced, and a script that lacks the
// placeholder is left as it is.
void fill_in(std::string& script, std::string_view placeholder, std::string_view value) {
    const auto at = script.find(placeholder);
    if (at != std::string::npos) script.replace(at, placeholder.size(), value);
}

// Answers one page call through WebKit's reply object, exactly once.
class ScriptReplyResponder final : public Responder {
  public:
    // The responder takes its own references to the reply and the context, so a command may keep
    // it and answer after dispatch has returned.
    ScriptReplyResponder(WebKitScriptMessageReply* reply, JSCContext* context)
        : reply_(webkit_script_message_reply_ref(reply)), context_(retain(context)) {}
    ScriptReplyResponder(const ScriptReplyResponder&) = delete;
    ScriptReplyResponder& operator=(const ScriptReplyResponder&) = delete;
    ScriptReplyResponder(ScriptReplyResponder&&) = delete;
    ScriptReplyResponder& operator=(ScriptReplyResponder&&) = delete;
    ~ScriptReplyResponder() override {
        // A command that dropped its responder must not leave the page's promise pending.
        if (!done_) reject("the command ended without an answer");
    }

    void resolve(const Json& value) override {
        // std::exchange sets done_ and gives back its old value, so only the first of resolve,
        // resolve_bytes or reject reaches WebKit. Every later answer, the destructor's included,
        // does nothing.
        if (std::exchange(done_, true)) return;
        // The converted value is adopted, so its reference is released at the end of this scope
        // after WebKit has been handed it.
        auto result = adopt(jsc_from_json(context_.get(), value));
        webkit_script_message_reply_return_value(reply_.get(), result.get());
    }
    void resolve_bytes(std::vector<std::uint8_t> bytes) override {
        if (std::exchange(done_, true)) return;
        auto result = adopt(jsc_bytes(context_.get(), bytes));
        webkit_script_message_reply_return_value(reply_.get(), result.get());
    }
    void reject(const std::string& message) override {
        if (std::exchange(done_, true)) return;
        webkit_script_message_reply_return_error_message(reply_.get(), message.c_str());
    }

  private:
    handle<WebKitScriptMessageReply, webkit_script_message_reply_unref> reply_;
    g_object_ptr<JSCContext> context_;
    bool done_ = false;
};

// The command a page message names; the refusal text when it names none.
std::expected<std::string, std::string> command_of(JSCValue* message) {
    // JavaScriptCore counts arrays as objects too, so they are refused separately; a message such
    // as [1, 2] gets this first refusal.
    if (jsc_value_is_object(message) == FALSE || jsc_value_is_array(message) != FALSE) {
        return std::unexpected("invalid IPC message: expected an object with a command");
    }
    const auto command = adopt(jsc_value_object_get_property(message, "command"));
    // A non-string command, such as 42, turns into an empty name and so gets the same refusal as
    // "".
    std::string name =
        jsc_value_is_string(command.get()) != FALSE ? string_from_jsc(command.get()) : "";
    if (name.empty()) {
        return std::unexpected("invalid IPC message: the command must be a non-empty string");
    }
    return name;
}

// Only the entry script knows this run's key, and it gives the key to no other frame.
bool carries_key(JSCValue* message, const std::string& key) {
    // This runs only after command_of has accepted the message as an object. A missing or
    // non-string key counts as absent and fails the check.
    const auto given = adopt(jsc_value_object_get_property(message, "key"));
    return jsc_value_is_string(given.get()) != FALSE && string_from_jsc(given.get()) == key;
}

// The arguments object of a message; a message without one gets an empty object.
std::expected<Json, std::string> arguments_of(JSCValue* message, const std::string& command,
                                              const TakeStaged& take_staged) {
    // Undefined and null both mean no arguments, so a message with only a command yields an empty
    // object.
    const auto args = adopt(jsc_value_object_get_property(message, "args"));
    if (jsc_value_is_undefined(args.get()) != FALSE || jsc_value_is_null(args.get()) != FALSE) {
        return Json::object();
    }
    auto converted = json_from_jsc(args.get(), take_staged);
    if (!converted) {
        return std::unexpected("invalid arguments for " + command + ": " +
                               converted.error().message);
    }
    // A top-level array or tagged bytes converts to a Json array or binary value. Either is
    // refused here, because a Call's args must be an object.
    if (!converted->is_object()) {
        return std::unexpected("invalid arguments for " + command + ": expected an object");
    }
    return std::move(*converted);
}

}  // namespace

std::string random_key() {
    std::array<unsigned char, 16> bytes{};
    // RAND_bytes answers 1 only on success; on any other answer no key is made and the call
    // throws.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes for the IPC key");
    }
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string key;
    // Each byte gives two lowercase hex digits, high nibble first, so 0xA7 gives "a7" and the 16
    // bytes give a 32-character key.
    for (const unsigned char byte : bytes) {
        key.push_back(kHexDigits[byte >> 4U]);
        key.push_back(kHexDigits[byte & 0xFU]);
    }
    return key;
}

// Staged byte tokens also come from random_key, under the default StagedBytes limits. The handler
// is registered before the signal is connected, and the handler name used as the signal detail
// limits on_message to this handler's messages.
Channel::Channel(WebKitUserContentManager* manager, std::string key,
                 const acl::PermissionTable& acl, const CommandRegistry& commands,
                 std::function<PageInfo()> page_info)
    : manager_(retain(manager)),
      key_(std::move(key)),
      acl_(acl),
      commands_(commands),
      page_info_(std::move(page_info)),
      staged_(StagedBytes::Limits{}, random_key) {
    webkit_user_content_manager_register_script_message_handler_with_reply(
        manager, std::string(kHandlerName).c_str(), nullptr);
    const std::string signal = "script-message-with-reply-received::" + std::string(kHandlerName);
    message_signal_ = SignalConnection(
        manager, g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_message), this));
}

// The signal is disconnected first, so no message can reach a channel that is being torn down;
// only then is the handler unregistered.
Channel::~Channel() {
    message_signal_.disconnect();
    webkit_user_content_manager_unregister_script_message_handler(
        manager_.get(), std::string(kHandlerName).c_str());
}

std::string Channel::entry_script(std::string_view app_origin) const {
    std::string script(scripts::kIpc);
    fill_in(script, kKeyPlaceholder, key_);
    fill_in(script, kOriginPlaceholder, app_origin);
    return script;
}

Result<std::string> Channel::stage_bytes(std::string_view key, std::vector<std::uint8_t> bytes) {
    // A wrong key is refused before anything is stored. Accepted bytes are kept under the page
    // that page_info_ reports at this moment.
    if (key != key_) {
        return std::unexpected(Error::make(ErrorCategory::refused, "bad_key",
                                           "bytes are taken from the entry script only"));
    }
    return staged_.stage(page_info_().page, std::move(bytes), StagedBytes::Clock::now());
}

gboolean Channel::on_message(WebKitUserContentManager* /*manager*/, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self) {
    // Returning TRUE tells WebKit the message is handled. The responder holds its own reference to
    // the reply, so the answer may come later.
    static_cast<Channel*>(self)->dispatch(value, reply);
    return TRUE;
}

void Channel::dispatch(JSCValue* message, WebKitScriptMessageReply* reply) {
    // Shared ownership lets an asynchronous handler keep the responder. If the last owner drops it
    // without answering, the destructor rejects the call.
    auto responder = std::make_shared<ScriptReplyResponder>(reply, jsc_value_get_context(message));

    // The key and the command are checked before the arguments are converted, so a frame
    // without the key cannot make the program walk a huge argument object.
    const auto command = command_of(message);
    if (!command) {
        responder->reject(command.error());
        return;
    }
    // Page information is read once per call, so the permission check, the staged-bytes lookups
    // and the Call all see the same page.
    const PageInfo page = page_info_();
    // Frames of other origins never see the key; a call without it gets the same refusal as
    // any command outside the permission set.
    if (!carries_key(message, key_) || !acl_.allows(page.window_label, page.origin, *command)) {
        responder->reject(acl::refusal_message(*command));
        return;
    }
    // The lambda refers to the local page and is used only inside arguments_of, before dispatch
    // returns. Tokens are matched against this page's id, so a token staged by another page is
    // refused.
    const TakeStaged take_staged = [this, &page](const std::string& token) {
        return staged_.take(page.page, token, StagedBytes::Clock::now());
    };
    auto args = arguments_of(message, *command, take_staged);
    if (!args) {
        responder->reject(args.error());
        return;
    }
    // A command that the permission table allows but that has no registered handler is answered
    // with "not found".
    const auto handler = commands_.find(*command);
    if (handler == commands_.end()) {
        responder->reject("command " + *command + " not found");
        return;
    }
    try {
        // The converted arguments are moved into the Call, and the handler gets its own share of
        // the responder.
        handler->second(Call{.command = *command, .args = std::move(*args), .page = page.page},
                        responder);
    } catch (const std::exception& error) {
        // An exception reaches the page only if the handler had not yet answered; after an answer,
        // done_ makes this reject a no-op.
        responder->reject(error.what());
    }
}

}  // namespace dovrane::ipc
