#include "auth/accounts.hpp"
#include "auth/auth_emails.hpp"
#include "auth/auth_rules.hpp"
#include "auth/email_links.hpp"
#include "auth/passwords.hpp"
#include "auth/routes.hpp"
#include "auth/sessions.hpp"

namespace dovrane::backend::auth {
namespace {

using nlohmann::json;

sessions::Origin origin_of(const httplib::Request& request) {
    return {.address = client_address(request),
            .user_agent = request.get_header_value("User-Agent")};
}

http::ApiError invalid_credentials() {
    return fail(400, "invalid_credentials", "Invalid login credentials");
}

/** Where a mailed link of this request leads: its redirect_to when that is on the site. */
std::string link_redirect(const Context& context, const httplib::Request& request) {
    return rules::redirect_target(context.config.site_origin,
                                  request.get_param_value("redirect_to"), "/");
}

/** Drops an account whose confirmation could not be mailed, so that the sign-up can be retried. */
void forget_account(Context& context, const std::string& user_id) {
    (void)in_transaction(context, [&](pg::Connection& connection) {
        return run(connection, "DELETE FROM auth.users WHERE id = $1::uuid", {user_id});
    });
}

Outcome<Reply> signup(Context& context, RateLimiter& limiter, const httplib::Request& request) {
    if (auto key = require_api_key(request, context.config); !key) {
        return std::unexpected(key.error());
    }
    auto body = object_body(request);
    if (!body) return std::unexpected(body.error());
    auto fields = text_fields(*body, "email", "password");
    if (!fields) return std::unexpected(fields.error());
    const auto& [email, password] = *fields;
    json metadata = json::object();
    if (const auto data = body->find("data"); data != body->end() && !data->is_null()) {
        if (!data->is_object()) {
            return std::unexpected(fail(400, "validation_failed", "data must be a JSON object"));
        }
        metadata = *data;
    }
    if (!email) {
        return std::unexpected(
            fail(400, "validation_failed", "To sign up, please provide your email"));
    }
    auto address = accounts::checked_email(*email);
    if (!address) return std::unexpected(address.error());
    if (!limiter.allow({"signup:address:" + client_address(request), "signup:email:" + *address},
                       http::now_seconds())) {
        return std::unexpected(fail(429, "over_request_rate_limit", kTooManyRequests));
    }
    if (!password) {
        return std::unexpected(fail(422, "validation_failed", "Signup requires a valid password"));
    }
    if (auto strong = accounts::check_new_password(*password); !strong) {
        return std::unexpected(strong.error());
    }
    // Hashed before looking the address up, so a taken address answers after the same work.
    auto hash = passwords::hash(*password, context.config);
    if (!hash) return std::unexpected(fail(500, "unexpected_failure", hash.error()));
    const auto link_token = email_links::new_token();

    auto session = in_transaction(context, [&](pg::Connection& connection) -> Outcome<json> {
        auto user_id = accounts::create(connection, *address, *hash, metadata, false);
        if (!user_id) return std::unexpected(user_id.error());
        if (!*user_id) {
            return std::unexpected(fail(422, "user_already_exists", "User already registered"));
        }
        auto stored = run(connection,
                          "UPDATE auth.users SET confirmation_token_hash = $2, "
                          "confirmation_sent_at = now() WHERE id = $1::uuid",
                          {*user_id, link_token.hash});
        if (!stored) return std::unexpected(stored.error());
        return sessions::start(connection, context.config, **user_id, "password",
                               origin_of(request));
    });
    if (!session) return std::unexpected(session.error());
    // Mailed after the commit: no database transaction waits on the mail server.
    const std::string link = email_links::verify_link(context.config, link_token.token, "signup",
                                                      link_redirect(context, request));
    if (auto sent = email_links::send(context, emails::confirm_signup(*address, link),
                                      "Error sending confirmation email");
        !sent) {
        forget_account(context, (*session)["user"]["id"].get<std::string>());
        return std::unexpected(sent.error());
    }
    return ok(std::move(*session));
}

Outcome<Reply> password_grant(Context& context, RateLimiter& limiter,
                              const httplib::Request& request, const json& body) {
    auto fields = text_fields(body, "email", "password");
    if (!fields) return std::unexpected(fields.error());
    const auto& [email, password] = *fields;
    if (!email || !password) {
        return std::unexpected(
            fail(400, "validation_failed", "An email address and a password are required"));
    }
    const std::string address = rules::normalise_email(*email);
    if (!limiter.allow({"password:address:" + client_address(request), "password:email:" + address},
                       http::now_seconds())) {
        return std::unexpected(fail(429, "over_request_rate_limit", kTooManyRequests));
    }

    struct Account {
        std::string id;
        std::string hash;
        bool banned = false;
    };
    auto account =
        in_transaction(context, [&](pg::Connection& connection) -> Outcome<std::optional<Account>> {
            auto found = run(connection,
                             "SELECT id::text, coalesce(encrypted_password, ''), "
                             "coalesce(banned_until > now(), false) "
                             "FROM auth.users WHERE email = $1",
                             {address});
            if (!found) return std::unexpected(found.error());
            if (found->rows() == 0) return std::optional<Account>();
            return std::optional<Account>(Account{.id = std::string(found->value(0, 0)),
                                                  .hash = std::string(found->value(0, 1)),
                                                  .banned = found->value(0, 2) == "t"});
        });
    if (!account) return std::unexpected(account.error());
    const std::optional<Account>& known = *account;
    // An unknown address costs a hash check too: the answer and its timing are the same.
    if (!known || known->hash.empty()) {
        passwords::verify_dummy(*password, context.config);
        return std::unexpected(invalid_credentials());
    }
    if (!passwords::verify(*password, known->hash)) return std::unexpected(invalid_credentials());
    if (known->banned) return std::unexpected(fail(400, "user_banned", "User is banned"));

    const std::string& user_id = known->id;
    auto session = in_transaction(context, [&](pg::Connection& connection) {
        return sessions::start(connection, context.config, user_id, "password", origin_of(request));
    });
    if (!session) return std::unexpected(session.error());
    return ok(std::move(*session));
}

Outcome<Reply> token(Context& context, RateLimiter& limiter, const httplib::Request& request) {
    if (auto key = require_api_key(request, context.config); !key) {
        return std::unexpected(key.error());
    }
    auto body = object_body(request);
    if (!body) return std::unexpected(body.error());
    const std::string grant = request.get_param_value("grant_type");
    if (grant == "password") return password_grant(context, limiter, request, *body);
    if (grant == "refresh_token") {
        auto fields = text_fields(*body, "refresh_token");
        if (!fields) return std::unexpected(fields.error());
        const auto& [refresh_token] = *fields;
        if (!refresh_token || refresh_token->empty()) {
            return std::unexpected(fail(400, "validation_failed", "refresh_token is required"));
        }
        auto session = sessions::refresh(context, *refresh_token);
        if (!session) return std::unexpected(session.error());
        return ok(std::move(*session));
    }
    return std::unexpected(fail(400, "unsupported_grant_type", "unsupported_grant_type"));
}

Outcome<Reply> get_user(Context& context, const httplib::Request& request) {
    auto caller = bearer_caller(request, context.config);
    if (!caller) return std::unexpected(caller.error());
    auto user = in_transaction(context, [&](pg::Connection& connection) -> Outcome<json> {
        if (auto live = require_live_session(connection, *caller); !live) {
            return std::unexpected(live.error());
        }
        return sessions::user_json(connection, caller->user_id);
    });
    if (!user) return std::unexpected(user.error());
    return ok(std::move(*user));
}

/** A changed password: stored, any reset link voided, every other session signed out. */
Outcome<void> change_password(pg::Connection& connection, const SessionCaller& caller,
                              const std::string& password, const std::string& hash) {
    auto current = run(
        connection, "SELECT coalesce(encrypted_password, '') FROM auth.users WHERE id = $1::uuid",
        {caller.user_id});
    if (!current) return std::unexpected(current.error());
    if (current->rows() == 1 && passwords::verify(password, std::string(current->value(0, 0)))) {
        return std::unexpected(
            fail(422, "same_password", "New password should be different from the old password."));
    }
    for (const auto& [sql, params] : std::initializer_list<std::pair<std::string, pg::Params>>{
             {"UPDATE auth.users SET encrypted_password = $2, recovery_token_hash = NULL, "
              "updated_at = now() "
              "WHERE id = $1::uuid",
              {caller.user_id, hash}},
             {"DELETE FROM auth.sessions WHERE user_id = $1::uuid AND id <> $2::uuid",
              {caller.user_id, caller.session_id}}}) {
        if (auto done = run(connection, sql, params); !done) return std::unexpected(done.error());
    }
    return {};
}

/** A change of address waits, with a single-use token, until the new address confirms it. */
Outcome<void> request_email_change(pg::Connection& connection, const SessionCaller& caller,
                                   const std::string& email, const std::string& token_hash) {
    auto taken = run(connection, "SELECT 1 FROM auth.users WHERE email = $1 AND id <> $2::uuid",
                     {email, caller.user_id});
    if (!taken) return std::unexpected(taken.error());
    if (taken->rows() > 0) {
        return std::unexpected(fail(422, "email_exists",
                                    "A user with this email address has already been registered"));
    }
    auto pending = run(connection,
                       "UPDATE auth.users SET email_change = $2, email_change_token_hash = $3, "
                       "email_change_sent_at = now(), updated_at = now() WHERE id = $1::uuid",
                       {caller.user_id, email, token_hash});
    if (!pending) return std::unexpected(pending.error());
    return {};
}

/** The account row an update works on, locked, with what decides whether it may go ahead. */
struct AccountState {
    std::string email;
    std::string password_hash;
    bool has_verified_factor = false;
    rules::CredentialChange proof;
};

Outcome<AccountState> lock_account(pg::Connection& connection, const SessionCaller& caller) {
    auto current =
        run(connection,
            "SELECT u.email, coalesce(u.encrypted_password, ''), EXISTS (SELECT 1 FROM "
            "auth.mfa_factors f WHERE f.user_id = u.id AND f.status = 'verified'), "
            "floor(extract(epoch FROM now() - s.created_at))::bigint, EXISTS (SELECT 1 FROM "
            "auth.mfa_amr_claims c WHERE c.session_id = s.id AND c.authentication_method = "
            "'recovery') "
            "FROM auth.users u JOIN auth.sessions s ON s.user_id = u.id "
            "WHERE u.id = $1::uuid AND s.id = $2::uuid FOR UPDATE OF u",
            {caller.user_id, caller.session_id});
    if (!current) return std::unexpected(current.error());
    if (current->rows() == 0) return std::unexpected(fail(404, "user_not_found", "User not found"));
    AccountState state;
    state.email = current->value(0, 0);
    state.password_hash = current->value(0, 1);
    state.has_verified_factor = current->value(0, 2) == "t";
    state.proof.seconds_since_sign_in = std::stoll(std::string(current->value(0, 3)));
    state.proof.recovery_session = current->value(0, 4) == "t";
    return state;
}

/** What a user update asks for, read and checked before any database work. */
struct UserUpdate {
    /** The new address, normalised. */
    std::optional<std::string> email;
    std::optional<std::string> password;
    /** The new password's hash; empty when the password stays. */
    std::string password_hash;
    std::optional<std::string> current_password;
    /** Metadata keys to replace, add or (given as null) remove. */
    std::optional<json> data;
};

Outcome<UserUpdate> read_user_update(const Context& context, const json& body) {
    auto fields = text_fields(body, "email", "password", "current_password", "nonce");
    if (!fields) return std::unexpected(fields.error());
    const auto& [email, password, current_password, nonce] = *fields;
    if (nonce) {
        // No reauthentication code is ever mailed here, so no nonce can be right.
        return std::unexpected(fail(400, "reauthentication_not_valid",
                                    "Send the current password as current_password instead"));
    }
    UserUpdate update{.email = std::nullopt,
                      .password = password,
                      .password_hash = "",
                      .current_password = current_password,
                      .data = std::nullopt};
    if (const auto found = body.find("data"); found != body.end() && !found->is_null()) {
        if (!found->is_object()) {
            return std::unexpected(fail(400, "validation_failed", "data must be a JSON object"));
        }
        update.data = *found;
    }
    if (email) {
        auto checked = accounts::checked_email(*email);
        if (!checked) return std::unexpected(checked.error());
        update.email = *checked;
    }
    if (password) {
        if (auto strong = accounts::check_new_password(*password); !strong) {
            return std::unexpected(strong.error());
        }
        auto hashed = passwords::hash(*password, context.config);
        if (!hashed) return std::unexpected(fail(500, "unexpected_failure", hashed.error()));
        update.password_hash = *hashed;
    }
    return update;
}

/** Whether the session may change the address or password: the second factor and a proof. */
Outcome<void> check_credential_change(const Context& context, const SessionCaller& caller,
                                      const UserUpdate& update, AccountState& account) {
    if (update.current_password) {
        if (account.password_hash.empty() ||
            !passwords::verify(*update.current_password, account.password_hash)) {
            return std::unexpected(
                fail(400, "reauthentication_not_valid", "The current password is not correct"));
        }
        account.proof.current_password_given = true;
    }
    const bool email_changes = update.email && *update.email != account.email;
    if (!email_changes && !update.password) return {};
    if (account.has_verified_factor && caller.aal != "aal2") {
        return std::unexpected(
            fail(401, "insufficient_aal",
                 "AAL2 session is required to update email or password when MFA is enabled."));
    }
    if (!rules::may_change_credentials(account.proof, context.config.reauthentication_seconds)) {
        return std::unexpected(
            fail(400, "reauthentication_needed",
                 "Changing the e-mail address or password needs the current password or a "
                 "sign-in within the last " +
                     std::to_string(context.config.reauthentication_seconds / 60) + " minutes"));
    }
    return {};
}

/** Keys given as null are removed; the others replace or add to what is stored. */
Outcome<void> merge_user_metadata(pg::Connection& connection, const SessionCaller& caller,
                                  const json& data) {
    auto merged =
        run(connection,
            "UPDATE auth.users SET raw_user_meta_data = (raw_user_meta_data || $2::jsonb) - "
            "coalesce((SELECT array_agg(key) FROM jsonb_each($2::jsonb) WHERE value = "
            "'null'::jsonb), "
            "'{}'::text[]), updated_at = now() WHERE id = $1::uuid",
            {caller.user_id, data.dump()});
    if (!merged) return std::unexpected(merged.error());
    return {};
}

/**
 * Applies the update in the caller's transaction; `address_change_requested` says whether the
 * new address must now be mailed its confirmation link.
 */
Outcome<json> apply_user_update(pg::Connection& connection, const Context& context,
                                const SessionCaller& caller, const UserUpdate& update,
                                const std::string& link_token_hash,
                                bool& address_change_requested) {
    if (auto live = require_live_session(connection, caller); !live) {
        return std::unexpected(live.error());
    }
    auto account = lock_account(connection, caller);
    if (!account) return std::unexpected(account.error());
    if (auto allowed = check_credential_change(context, caller, update, *account); !allowed) {
        return std::unexpected(allowed.error());
    }
    if (update.password) {
        if (auto changed =
                change_password(connection, caller, *update.password, update.password_hash);
            !changed) {
            return std::unexpected(changed.error());
        }
    }
    if (update.email && *update.email != account->email) {
        if (auto pending = request_email_change(connection, caller, *update.email, link_token_hash);
            !pending) {
            return std::unexpected(pending.error());
        }
        address_change_requested = true;
    }
    if (update.data) {
        if (auto merged = merge_user_metadata(connection, caller, *update.data); !merged) {
            return std::unexpected(merged.error());
        }
    }
    return sessions::user_json(connection, caller.user_id);
}

Outcome<Reply> update_user(Context& context, RateLimiter& limiter,
                           const httplib::Request& request) {
    auto caller = bearer_caller(request, context.config);
    if (!caller) return std::unexpected(caller.error());
    auto body = object_body(request);
    if (!body) return std::unexpected(body.error());
    auto update = read_user_update(context, *body);
    if (!update) return std::unexpected(update.error());
    const UserUpdate& wanted = *update;
    // A stolen session must not be able to guess the password through this form either.
    if (wanted.current_password &&
        !limiter.allow({"reauthenticate:user:" + caller->user_id}, http::now_seconds())) {
        return std::unexpected(fail(429, "over_request_rate_limit", kTooManyRequests));
    }
    const auto link_token = email_links::new_token();
    bool address_change_requested = false;
    auto user = in_transaction(context, [&](pg::Connection& connection) {
        return apply_user_update(connection, context, *caller, wanted, link_token.hash,
                                 address_change_requested);
    });
    if (!user) return std::unexpected(user.error());
    if (address_change_requested && wanted.email) {
        const std::string link = email_links::verify_link(
            context.config, link_token.token, "email_change", link_redirect(context, request));
        if (auto sent =
                email_links::send(context, emails::confirm_email_change(*wanted.email, link),
                                  "Error sending email change email");
            !sent) {
            return std::unexpected(sent.error());
        }
    }
    return ok(std::move(*user));
}

Outcome<Reply> logout(Context& context, const httplib::Request& request) {
    auto caller = bearer_caller(request, context.config);
    if (!caller) return std::unexpected(caller.error());
    const std::string scope =
        request.has_param("scope") ? request.get_param_value("scope") : "global";
    if (scope != "global" && scope != "local" && scope != "others") {
        return std::unexpected(
            fail(400, "validation_failed", "scope must be global, local or others"));
    }
    auto ended = in_transaction(context, [&](pg::Connection& connection) -> Outcome<bool> {
        if (auto done = sessions::end(connection, caller->user_id, caller->session_id, scope);
            !done) {
            return std::unexpected(done.error());
        }
        return true;
    });
    if (!ended) return std::unexpected(ended.error());
    return no_content();
}

}  // namespace

void add_account_routes(httplib::Server& server, Context& context,
                        const std::shared_ptr<RateLimiter>& limiter) {
    server.Post("/auth/v1/signup", route([&context, limiter](const httplib::Request& request) {
                    return signup(context, *limiter, request);
                }));
    server.Post("/auth/v1/token", route([&context, limiter](const httplib::Request& request) {
                    return token(context, *limiter, request);
                }));
    server.Get("/auth/v1/user", route([&context](const httplib::Request& request) {
                   return get_user(context, request);
               }));
    server.Put("/auth/v1/user", route([&context, limiter](const httplib::Request& request) {
                   return update_user(context, *limiter, request);
               }));
    server.Post("/auth/v1/logout", route([&context](const httplib::Request& request) {
                    return logout(context, request);
                }));
}

}  // namespace dovrane::backend::auth
