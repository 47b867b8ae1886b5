#include "auth/accounts.hpp"
#include "auth/auth_rules.hpp"
#include "auth/email_links.hpp"
#include "auth/routes.hpp"
#include "auth/sessions.hpp"

namespace dovrane::backend::auth {
namespace {

using nlohmann::json;

constexpr const char* kLinkExpired =
    "#error=access_denied&error_code=otp_expired&error_description=Email+link+is+invalid+or+has+"
    "expired";
constexpr const char* kAddressTaken =
    "#error=access_denied&error_code=email_exists&error_description=Email+address+already+"
    "registered+by+another+user";

/** What following a link did: the session it opened, or the error the site is shown. */
struct Followed {
    std::optional<json> session;
    const char* error = kLinkExpired;
};

/** The prefix of the account columns that hold a link type's token and when it was sent. */
const char* token_columns(rules::LinkType type) {
    switch (type) {
        case rules::LinkType::Signup:
            return "confirmation";
        case rules::LinkType::EmailChange:
            return "email_change";
        default:
            return "recovery";
    }
}

/**
 * Takes the token's hash off the account (so the link is single-use even when it has
 * expired) and says whose it was and whether it was still good.
 */
Outcome<std::optional<std::string>> use_token(pg::Connection& connection, rules::LinkType type,
                                              const std::string& hash) {
    // The column names come from the fixed list above, never from the request.
    const char* column = token_columns(type);
    const std::string sql = std::string("UPDATE auth.users SET ") + column +
                            "_token_hash = NULL, updated_at = now() WHERE " + column +
                            "_token_hash = $1 RETURNING id::text, " + column +
                            "_sent_at > now() - $2::bigint * interval '1 second' AND "
                            "(banned_until IS NULL OR banned_until <= now())";
    auto used = run(connection, sql, {hash, std::to_string(rules::link_lifetime_seconds(type))});
    if (!used) return std::unexpected(used.error());
    if (used->rows() == 0 || used->value(0, 1) != "t") return std::optional<std::string>();
    return std::optional<std::string>(std::string(used->value(0, 0)));
}

/**
 * The new address becomes the account's, confirmed. Links mailed to the old address stop
 * working: they would otherwise confirm or reset an address they were never sent to.
 */
Outcome<bool> apply_email_change(pg::Connection& connection, const std::string& user_id) {
    auto changed = run(
        connection,
        "UPDATE auth.users u SET email = u.email_change, email_change = NULL, "
        "email_change_sent_at = NULL, email_confirmed_at = now(), confirmation_token_hash = NULL, "
        "recovery_token_hash = NULL, updated_at = now() "
        "WHERE u.id = $1::uuid AND u.email_change IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
        "auth.users o WHERE o.email = u.email_change AND o.id <> u.id)",
        {user_id});
    if (!changed) return std::unexpected(changed.error());
    if (changed->affected() != "1") return false;
    if (auto confirmed = accounts::mark_email_confirmed(connection, user_id); !confirmed) {
        return std::unexpected(confirmed.error());
    }
    return true;
}

Outcome<Reply> verify(Context& context, const httplib::Request& request) {
    const std::string type_name = request.get_param_value("type");
    const rules::LinkType type = rules::link_type(type_name);
    if (type == rules::LinkType::Unknown) {
        return std::unexpected(fail(400, "validation_failed", "Unsupported verification type"));
    }
    const std::string redirect =
        rules::redirect_target(context.config.site_origin, request.get_param_value("redirect_to"),
                               type == rules::LinkType::Recovery ? "/reset-password" : "/");
    const std::string token = request.get_param_value("token");
    if (token.empty()) return see_other(redirect + kLinkExpired);

    auto followed = in_transaction(context, [&](pg::Connection& connection) -> Outcome<Followed> {
        auto owner = use_token(connection, type, email_links::hash_of(token));
        if (!owner) return std::unexpected(owner.error());
        const std::optional<std::string>& user_id = *owner;
        if (!user_id) return Followed{};
        if (type == rules::LinkType::EmailChange) {
            auto applied = apply_email_change(connection, *user_id);
            if (!applied) return std::unexpected(applied.error());
            if (!*applied) return Followed{.session = std::nullopt, .error = kAddressTaken};
        } else if (auto confirmed = accounts::mark_email_confirmed(connection, *user_id);
                   !confirmed) {
            // Following a reset link proves the address too.
            return std::unexpected(confirmed.error());
        }
        auto started = sessions::start(connection, context.config, *user_id,
                                       type == rules::LinkType::Recovery ? "recovery" : "otp",
                                       {.address = client_address(request),
                                        .user_agent = request.get_header_value("User-Agent")});
        if (!started) return std::unexpected(started.error());
        return Followed{.session = std::move(*started), .error = kLinkExpired};
    });
    if (!followed) return std::unexpected(followed.error());
    const Followed& outcome = *followed;
    if (!outcome.session) return see_other(redirect + outcome.error);
    const json& s = *outcome.session;
    const std::string fragment =
        "#access_token=" + s["access_token"].get<std::string>() +
        "&expires_at=" + std::to_string(s["expires_at"].get<std::int64_t>()) +
        "&expires_in=" + std::to_string(s["expires_in"].get<std::int64_t>()) +
        "&refresh_token=" + s["refresh_token"].get<std::string>() +
        "&token_type=bearer&type=" + type_name;
    return see_other(redirect + fragment);
}

}  // namespace

void add_verify_routes(httplib::Server& server, Context& context) {
    server.Get("/auth/v1/verify", route([&context](const httplib::Request& request) {
                   return verify(context, request);
               }));
}

}  // namespace dovrane::backend::auth
