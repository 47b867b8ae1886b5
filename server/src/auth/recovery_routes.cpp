#include <iostream>

#include "auth/accounts.hpp"
#include "auth/auth_rules.hpp"
#include "auth/routes.hpp"
#include "auth/sessions.hpp"
#include "common/crypto.hpp"

namespace dovrane::backend::auth {
namespace {

using nlohmann::json;

constexpr const char* kLinkExpired =
    "#error=access_denied&error_code=otp_expired&error_description=Email+link+is+invalid+or+has+"
    "expired";

mail::Message reset_message(const std::string& to, const std::string& link) {
    mail::Message message;
    message.to = to;
    message.subject = "Reset your Dovrane password";
    message.text =
        "Someone asked to reset the password of your Dovrane account.\n\n"
        "Follow this link to sign in and choose a new password:\n" +
        link +
        "\n\nThe link works once and expires in one hour. If you did not ask for this, you can "
        "ignore this "
        "e-mail: your password stays as it is.\n";
    const std::string href = mail::escape_html(link);
    message.html =
        "<!DOCTYPE html><html><body style=\"font-family: sans-serif; color: #1f2937;\">"
        "<p>Someone asked to reset the password of your Dovrane account.</p>"
        "<p><a href=\"" +
        href +
        "\">Reset your password</a></p>"
        "<p>If the button does not work, copy this address into your browser:<br>" +
        href +
        "</p>"
        "<p>The link works once and expires in one hour. If you did not ask for this, you can "
        "ignore this "
        "e-mail: your password stays as it is.</p></body></html>";
    return message;
}

Outcome<Reply> recover(Context& context, RateLimiter& limiter, const httplib::Request& request) {
    if (auto key = require_api_key(request, context.config); !key)
        return std::unexpected(key.error());
    auto body = object_body(request);
    if (!body) return std::unexpected(body.error());
    auto email = text_field(*body, "email");
    if (!email) return std::unexpected(email.error());
    if (!*email)
        return std::unexpected(
            fail(400, "validation_failed", "Password recovery requires an email"));
    auto address = accounts::checked_email(**email);
    if (!address) return std::unexpected(address.error());
    if (!limiter.allow({"recover:address:" + client_address(request), "recover:email:" + *address},
                       http::now_seconds())) {
        return std::unexpected(fail(429, "over_email_send_rate_limit",
                                    "Email rate limit exceeded. Please try again later."));
    }
    const std::string redirect =
        rules::redirect_target(context.config.site_origin, request.get_param_value("redirect_to"));
    const std::string token = crypto::base64url_encode(crypto::random_bytes(32));

    // A newer request replaces the older link: only the last one mailed works.
    auto known = in_transaction(context, [&](pg::Connection& connection) -> Outcome<bool> {
        auto stored =
            run(connection,
                "UPDATE auth.users SET recovery_token_hash = $2, recovery_sent_at = now() "
                "WHERE email = $1 AND (banned_until IS NULL OR banned_until <= now())",
                {*address, crypto::sha256_hex(token)});
        if (!stored) return std::unexpected(stored.error());
        return stored->affected() == "1";
    });
    if (!known) return std::unexpected(known.error());
    // An unknown address gets the same answer, so the form cannot be used to find accounts.
    if (*known) {
        const std::string link = context.config.public_url + "/auth/v1/verify?token=" + token +
                                 "&type=recovery&redirect_to=" + rules::percent_encode(redirect);
        if (auto sent = context.mailer.send(reset_message(*address, link)); !sent) {
            std::cerr << "dovrane-backend: the password-reset e-mail could not be sent: "
                      << sent.error() << "\n";
            return std::unexpected(fail(500, "unexpected_failure", "Error sending recovery email"));
        }
    }
    return ok(json::object());
}

Outcome<Reply> verify(Context& context, const httplib::Request& request) {
    const std::string redirect =
        rules::redirect_target(context.config.site_origin, request.get_param_value("redirect_to"));
    if (request.get_param_value("type") != "recovery") {
        return std::unexpected(fail(400, "validation_failed", "Unsupported verification type"));
    }
    const std::string token = request.get_param_value("token");
    if (token.empty()) return see_other(redirect + kLinkExpired);

    auto session =
        in_transaction(context, [&](pg::Connection& connection) -> Outcome<std::optional<json>> {
            // Taking the hash off the account makes the link single-use even when it has expired.
            auto used =
                run(connection,
                    "UPDATE auth.users SET recovery_token_hash = NULL, "
                    "email_confirmed_at = coalesce(email_confirmed_at, now()), updated_at = now() "
                    "WHERE recovery_token_hash = $1 RETURNING id::text, "
                    "recovery_sent_at > now() - interval '1 hour' AND (banned_until IS NULL OR "
                    "banned_until <= now())",
                    {crypto::sha256_hex(token)});
            if (!used) return std::unexpected(used.error());
            if (used->rows() == 0 || used->value(0, 1) != "t") return std::optional<json>();
            auto started = sessions::start(
                connection, context.config, std::string(used->value(0, 0)), "recovery",
                {client_address(request), request.get_header_value("User-Agent")});
            if (!started) return std::unexpected(started.error());
            return std::optional<json>(std::move(*started));
        });
    if (!session) return std::unexpected(session.error());
    if (!*session) return see_other(redirect + kLinkExpired);
    const json& s = **session;
    const std::string fragment =
        "#access_token=" + s["access_token"].get<std::string>() +
        "&expires_at=" + std::to_string(s["expires_at"].get<std::int64_t>()) +
        "&expires_in=" + std::to_string(s["expires_in"].get<std::int64_t>()) +
        "&refresh_token=" + s["refresh_token"].get<std::string>() +
        "&token_type=bearer&type=recovery";
    return see_other(redirect + fragment);
}

}  // namespace

void add_recovery_routes(httplib::Server& server, Context& context,
                         std::shared_ptr<RateLimiter> limiter) {
    server.Post("/auth/v1/recover", route([&context, limiter](const httplib::Request& request) {
                    return recover(context, *limiter, request);
                }));
    server.Get("/auth/v1/verify", route([&context](const httplib::Request& request) {
                   return verify(context, request);
               }));
}

}  // namespace dovrane::backend::auth
