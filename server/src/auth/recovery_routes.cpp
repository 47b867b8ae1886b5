/*
 * Serves password recovery. A request carrying the API key and an e-mail stores a fresh link-token
 * hash on the matching, currently unbanned user and mails the link; the answer is an empty object
 * either way. Rate limits per client address and per checked e-mail apply before any database
 * work.
 */
#include "auth/accounts.hpp"
#include "auth/auth_emails.hpp"
#include "auth/auth_rules.hpp"
#include "auth/email_links.hpp"
#include "auth/routes.hpp"

namespace dovrane::backend::auth {
namespace {

using nlohmann::json;

Outcome<Reply> recover(Context& context, RateLimiter& limiter, const httplib::Request& request) {
    // The route is answered without a session; only the API key is checked.
    if (auto key = require_api_key(request, context.config); !key) {
        return std::unexpected(key.error());
    }
    auto body = object_body(request);
    if (!body) return std::unexpected(body.error());
    auto fields = text_fields(*body, "email");
    if (!fields) return std::unexpected(fields.error());
    const auto& [email] = *fields;
    if (!email) {
        return std::unexpected(
            fail(400, "validation_failed", "Password recovery requires an email"));
    }
    // The checked address returned here is used for both the limiter key and the lookup.
    auto address = accounts::checked_email(*email);
    if (!address) return std::unexpected(address.error());
    if (!limiter.allow({"recover:address:" + client_address(request), "recover:email:" + *address},
                       http::now_seconds())) {
        return std::unexpected(fail(429, "over_email_send_rate_limit",
                                    "Email rate limit exceeded. Please try again later."));
    }
    // The redirect_to query parameter is resolved against the site origin, with /reset-password as
    // the fallback path.
    const std::string redirect = rules::redirect_target(
        context.config.site_origin, request.get_param_value("redirect_to"), "/reset-password");
    const auto link_token = email_links::new_token();

    // A newer request replaces the older link: only the last one mailed works.
    auto known = in_transaction(context, [&](pg::Connection& connection) -> Outcome<bool> {
        // A banned user's row is not updated, so it counts as unknown: no mail is sent, but the
        // answer is the same.
        auto stored =
            run(connection,
                "UPDATE auth.users SET recovery_token_hash = $2, recovery_sent_at = now() "
                "WHERE email = $1 AND (banned_until IS NULL OR banned_until <= now())",
                {*address, link_token.hash});
        if (!stored) return std::unexpected(stored.error());
        // affected() is the row count as text; "1" means an account took the new hash.
        return stored->affected() == "1";
    });
    if (!known) return std::unexpected(known.error());
    // An unknown address gets the same answer, so the form cannot be used to find accounts.
    if (*known) {
        const std::string link =
            email_links::verify_link(context.config, link_token.token, "recovery", redirect);
        // The hash is committed before the mail goes out; a failed send is answered as an error
        // through email_links::send.
        if (auto sent = email_links::send(context, emails::reset_password(*address, link),
                                          "Error sending recovery email");
            !sent) {
            return std::unexpected(sent.error());
        }
    }
    return ok(json::object());
}

}  // namespace

void add_recovery_routes(httplib::Server& server, Context& context,
                         const std::shared_ptr<RateLimiter>& limiter) {
    server.Post("/auth/v1/recover", route([&context, limiter](const httplib::Request& request) {
                    return recover(context, *limiter, request);
                }));
}

}  // namespace dovrane::backend::auth
