/*
 * Serves the TOTP factor routes: enrolling an authenticator, opening a challenge, verifying a code
 * against that challenge, and removing a factor. Each handler resolves the bearer caller first. It
 * then does its database work inside in_transaction, after require_live_session confirms the
 * session still stands. Verification takes a row lock on the factor, checks the lock state, the
 * aal rule and the challenge, and then either records the accepted code and raises the session to
 * aal2 or counts a wrong code. A wrong code comes back as a refusal value rather than an error, so
 * its count commits before verify answers. Challenge and verify are also rate limited per client
 * address and per factor.
 */
#include <algorithm>
#include <iostream>

#include "auth/auth_rules.hpp"
#include "auth/qr_svg.hpp"
#include "auth/routes.hpp"
#include "auth/sessions.hpp"
#include "auth/totp.hpp"
#include "common/crypto.hpp"

namespace dovrane::backend::auth {
namespace {

using nlohmann::json;

/** Authenticator apps show this name over the codes; it is always the product's own. */
constexpr const char* kIssuer = "Dovrane";
// Factors are counted whatever their status, and enroll refuses a new one once the user already
// has this many.
constexpr int kMaxFactors = 10;

// The same 404 answers a path id that is not a uuid, a factor of another user and a factor that
// does not exist.
http::ApiError factor_not_found() { return fail(404, "mfa_factor_not_found", "Factor not found"); }

/**
 * A factor that has never been verified stands in for no one while the account has a verified
 * one: whoever added it may hold only the password, so only an aal2 session may use it.
 */
http::ApiError unverified_factor_refused() {
    // Both challenge and check_code return this when the factor is unverified, the user has some
    // verified factor, and the caller's session is not aal2.
    return fail(422, "insufficient_aal",
                "AAL2 required to verify a new factor while another one is verified");
}

/** The signed-in caller and the factor id of the path, both checked. */
struct FactorRequest {
    SessionCaller caller;
    // Only the uuid form is checked here; ownership is enforced later by the user_id filter in
    // each query.
    std::string factor_id;
};

// Authentication runs before the path check, so a bad token is answered ahead of a bad id. The id
// is the route pattern's first capture, or empty when there is none, and empty or non-uuid text is
// a 404.
Outcome<FactorRequest> factor_request(Context& context, const httplib::Request& request) {
    auto caller = bearer_caller(request, context.config);
    if (!caller) return std::unexpected(caller.error());
    const std::string factor_id = request.matches.size() > 1 ? request.matches[1].str() : "";
    if (!rules::is_uuid(factor_id)) return std::unexpected(factor_not_found());
    return FactorRequest{.caller = std::move(*caller), .factor_id = factor_id};
}

/** Whether the user has a verified factor, which makes aal2 the level to ask for. */
Outcome<bool> has_verified_factor(pg::Connection& connection, const std::string& user_id) {
    // EXISTS always yields exactly one row, so value(0, 0) is read without a row check; the text
    // form of a PostgreSQL boolean is "t" or "f".
    auto found = run(connection,
                     "SELECT EXISTS (SELECT 1 FROM auth.mfa_factors WHERE user_id = $1::uuid AND "
                     "status = 'verified')",
                     {user_id});
    if (!found) return std::unexpected(found.error());
    return found->value(0, 0) == "t";
}

// Enrolling needs aal2 only when the user already has a verified factor. The reply carries the new
// secret in base32, its otpauth URI and a QR code of that URI, so the user can add it to an
// authenticator app.
Outcome<Reply> enroll(Context& context, const httplib::Request& request) {
    auto caller = bearer_caller(request, context.config);
    if (!caller) return std::unexpected(caller.error());
    auto body = object_body(request);
    if (!body) return std::unexpected(body.error());
    // The issuer is read only to refuse one of the wrong type: it is always the product's own.
    auto fields = text_fields(*body, "factor_type", "friendly_name", "issuer");
    if (!fields) return std::unexpected(fields.error());
    const auto& [factor_type, friendly_name, issuer] = *fields;
    // A missing factor_type is an empty optional, which never equals "totp", so it is refused as
    // well.
    if (factor_type != "totp") {
        return std::unexpected(fail(422, "validation_failed", "Only TOTP factors are supported"));
    }
    // An absent name becomes an empty string, which the insert turns into NULL and the
    // duplicate-name check skips.
    const std::string name = friendly_name.value_or("");
    // size() counts bytes, so a name of multibyte characters reaches the limit with fewer than 255
    // characters.
    if (name.size() > 255) {
        return std::unexpected(fail(422, "validation_failed", "friendly_name is too long"));
    }

    // The raw secret is made outside the transaction. Only its sealed form is stored, and the
    // base32 form goes to the client.
    const std::string secret = totp::new_secret();
    const std::string encoded_secret = crypto::base32_encode(secret);
    return in_transaction(context, [&](pg::Connection& connection) -> Outcome<Reply> {
        if (auto live = require_live_session(connection, *caller); !live) {
            return std::unexpected(live.error());
        }
        // An aggregate without GROUP BY returns one row even when the user has no factors. The
        // columns are the verified count, the total count, whether any factor has this name (false
        // rather than NULL through coalesce), and the user's e-mail from a subquery.
        auto existing = run(connection,
                            "SELECT count(*) FILTER (WHERE status = 'verified'), count(*), "
                            "coalesce(bool_or(friendly_name = $2), false), (SELECT email FROM "
                            "auth.users WHERE id = $1::uuid) "
                            "FROM auth.mfa_factors WHERE user_id = $1::uuid",
                            {caller->user_id, name});
        if (!existing) return std::unexpected(existing.error());
        // Otherwise a password alone could add a second factor and pass it, skipping the first.
        if (existing->value(0, 0) != "0" && caller->aal != "aal2") {
            return std::unexpected(
                fail(422, "insufficient_aal", "AAL2 required to enroll a new factor"));
        }
        // The count includes unverified factors too; for example, nine unverified and one verified
        // already make ten and refuse the enrollment.
        if (std::stoi(std::string(existing->value(0, 1))) >= kMaxFactors) {
            return std::unexpected(
                fail(422, "too_many_enrolled_mfa_factors",
                     "Maximum number of enrolled factors reached, unenroll to continue"));
        }
        if (!name.empty() && existing->value(0, 2) == "t") {
            return std::unexpected(fail(
                422, "mfa_factor_name_conflict",
                "A factor with the friendly name \"" + name + "\" for this user already exists"));
        }
        // The e-mail becomes the account label in the otpauth URI, while the issuer is always
        // kIssuer, whatever the request sent.
        const std::string email(existing->value(0, 3));
        const std::string uri = totp::otpauth_uri(kIssuer, email, encoded_secret);
        // qr_svg returns nullopt when the URI does not fit in a QR code, which is answered as a
        // 500.
        auto qr_code = qr_svg(uri);
        if (!qr_code) {
            return std::unexpected(
                fail(500, "unexpected_failure", "The QR code could not be drawn"));
        }
        // The secret is stored sealed with the JWT secret, and open_secret in check_code needs
        // that same key to read it back.
        auto inserted =
            run(connection,
                "INSERT INTO auth.mfa_factors (user_id, friendly_name, factor_type, secret) "
                "VALUES ($1::uuid, nullif($2, ''), 'totp', $3) RETURNING id::text",
                {caller->user_id, name, totp::seal_secret(secret, context.config.jwt_secret)});
        if (!inserted) return std::unexpected(inserted.error());
        // The returned secret and URI are the only place the unsealed secret leaves the server; no
        // route shown here returns it again.
        return ok(
            json{{"id", std::string(inserted->value(0, 0))},
                 {"type", "totp"},
                 {"friendly_name", name},
                 {"totp", {{"qr_code", *qr_code}, {"secret", encoded_secret}, {"uri", uri}}}});
    });
}

// The limiter counts one attempt under both keys before any database work and refuses if either
// key is over its limit.
Outcome<Reply> challenge(Context& context, RateLimiter& limiter, const httplib::Request& request) {
    auto target = factor_request(context, request);
    if (!target) return std::unexpected(target.error());
    if (!limiter.allow({"challenge:address:" + client_address(request),
                        "challenge:factor:" + target->factor_id},
                       http::now_seconds())) {
        return std::unexpected(fail(429, "over_request_rate_limit", kTooManyRequests));
    }
    return in_transaction(context, [&](pg::Connection& connection) -> Outcome<Reply> {
        if (auto live = require_live_session(connection, target->caller); !live) {
            return std::unexpected(live.error());
        }
        // One statement confirms ownership and stamps last_challenged_at. It returns whether this
        // factor is verified and whether the user has any verified factor; zero rows means the id
        // is unknown or belongs to another user.
        auto owned = run(connection,
                         "UPDATE auth.mfa_factors f SET last_challenged_at = now() WHERE id = "
                         "$1::uuid AND user_id = $2::uuid RETURNING f.status = 'verified', EXISTS "
                         "(SELECT 1 FROM auth.mfa_factors o WHERE o.user_id = f.user_id AND "
                         "o.status = 'verified')",
                         {target->factor_id, target->caller.user_id});
        if (!owned) return std::unexpected(owned.error());
        if (owned->rows() != 1) return std::unexpected(factor_not_found());
        // An unverified factor is refused only when another verified factor exists; a user with no
        // verified factor may challenge it at aal1.
        if (owned->value(0, 0) != "t" && owned->value(0, 1) == "t" &&
            target->caller.aal != "aal2") {
            return std::unexpected(unverified_factor_refused());
        }
        // Spent and stale challenges of the factor are dropped as new ones are made.
        auto pruned =
            run(connection,
                "DELETE FROM auth.mfa_challenges WHERE factor_id = $1::uuid "
                "AND (verified_at IS NOT NULL OR created_at < now() - interval '5 minutes')",
                {target->factor_id});
        if (!pruned) return std::unexpected(pruned.error());
        // Anything from '%' onward, an IPv6 zone index, is removed before the address is cast to
        // inet, and an empty address is stored as NULL.
        std::string address = client_address(request);
        if (const auto percent = address.find('%'); percent != std::string::npos) {
            address.resize(percent);
        }
        // The database computes expires_at as created_at plus five minutes, floored to whole epoch
        // seconds; this is the same five minutes that check_challenge and the prune apply.
        auto created = run(connection,
                           "INSERT INTO auth.mfa_challenges (factor_id, ip_address) VALUES "
                           "($1::uuid, nullif($2, '')::inet) "
                           "RETURNING id::text, floor(extract(epoch FROM created_at + interval '5 "
                           "minutes'))::bigint",
                           {target->factor_id, address});
        if (!created) return std::unexpected(created.error());
        return ok(json{{"id", std::string(created->value(0, 0))},
                       {"type", "totp"},
                       {"expires_at", std::stoll(std::string(created->value(0, 1)))}});
    });
}

// Rounds the seconds up to whole minutes with a floor of one: 61 seconds gives (61 + 59) / 60 = 2
// minutes, and both 0 and 1 second give 1 minute.
http::ApiError factor_locked(std::int64_t seconds_left) {
    const std::int64_t minutes = std::max<std::int64_t>(1, (seconds_left + 59) / 60);
    return fail(429, "mfa_factor_locked",
                "Too many wrong codes in a row: this authenticator is locked. Try again in " +
                    std::to_string(minutes) + (minutes == 1 ? " minute." : " minutes."));
}

/** The factor as a code check needs it, locked for the rest of the transaction. */
struct FactorState {
    std::string sealed_secret;
    // Holds the TOTP step that was last accepted, or stays empty when the column is NULL;
    // accepted_step receives it so that a code already used cannot pass again.
    std::optional<std::int64_t> last_step;
    bool verified = false;
    int failures_in_a_row = 0;
    // Whole seconds until locked_until, or 0 when it is NULL. The value is negative once a lock
    // has passed, and check_code treats that as unlocked.
    std::int64_t locked_seconds_left = 0;
    bool user_has_verified_factor = false;
};

Outcome<FactorState> lock_factor(pg::Connection& connection, const std::string& factor_id,
                                 const std::string& user_id) {
    // FOR UPDATE makes any other transaction that locks this factor wait until this one ends,
    // which serializes concurrent checks of the same factor.
    auto found = run(connection,
                     "SELECT secret, last_totp_step, status = 'verified', failed_verify_attempts, "
                     "coalesce(ceil(extract(epoch FROM locked_until - now())), 0)::bigint, "
                     "EXISTS (SELECT 1 FROM auth.mfa_factors o WHERE o.user_id = f.user_id AND "
                     "o.status = 'verified') "
                     "FROM auth.mfa_factors f WHERE id = $1::uuid AND user_id = $2::uuid "
                     "FOR UPDATE",
                     {factor_id, user_id});
    if (!found) return std::unexpected(found.error());
    if (found->rows() == 0) return std::unexpected(factor_not_found());
    FactorState state;
    state.sealed_secret = found->value(0, 0);
    // last_totp_step may be NULL, so it is parsed only when present.
    if (!found->is_null(0, 1)) state.last_step = std::stoll(std::string(found->value(0, 1)));
    state.verified = found->value(0, 2) == "t";
    state.failures_in_a_row = std::stoi(std::string(found->value(0, 3)));
    state.locked_seconds_left = std::stoll(std::string(found->value(0, 4)));
    state.user_has_verified_factor = found->value(0, 5) == "t";
    return state;
}

/** What a code check ended in: a raised session, or a refusal whose counting must be kept. */
struct CodeCheck {
    // check_code sets exactly one of the two fields; verify answers a CodeCheck with neither as a
    // 500.
    std::optional<json> session;
    std::optional<http::ApiError> refusal;
};

/** Counts a wrong code in the database, locking the factor when it is one too many. */
Outcome<CodeCheck> count_wrong_code(pg::Connection& connection, const std::string& factor_id,
                                    int failures_in_a_row) {
    // failures_in_a_row arrives already incremented, one above the stored count.
    // rules::wrong_code_locks_factor decides whether this failure locks the factor.
    const bool locks = rules::wrong_code_locks_factor(failures_in_a_row);
    // The CASE has no ELSE branch, so a wrong code that does not lock sets locked_until to NULL.
    // The count itself is stored even when it locks.
    auto counted =
        run(connection,
            "UPDATE auth.mfa_factors SET failed_verify_attempts = $2::integer, locked_until = "
            "CASE WHEN $3::boolean THEN now() + $4::bigint * interval '1 second' END, "
            "updated_at = now() WHERE id = $1::uuid",
            {factor_id, std::to_string(failures_in_a_row), locks ? "true" : "false",
             std::to_string(rules::kFactorLockSeconds)});
    if (!counted) return std::unexpected(counted.error());
    // The refusal quotes the full lock length because the lock has just begun.
    if (locks) {
        return CodeCheck{.session = std::nullopt,
                         .refusal = factor_locked(rules::kFactorLockSeconds)};
    }
    return CodeCheck{.session = std::nullopt,
                     .refusal = fail(422, "mfa_verification_failed", "Invalid TOTP code entered")};
}

/** The challenge belongs to the factor, has not been used and is under five minutes old. */
Outcome<void> check_challenge(pg::Connection& connection, const std::string& challenge_id,
                              const std::string& factor_id) {
    // The row is looked up by both challenge id and factor id, so a challenge belonging to another
    // factor reads as not found.
    auto found = run(connection,
                     "SELECT verified_at IS NULL AND created_at > now() - interval '5 minutes' "
                     "FROM auth.mfa_challenges WHERE id = $1::uuid AND factor_id = $2::uuid",
                     {challenge_id, factor_id});
    if (!found) return std::unexpected(found.error());
    if (found->rows() == 0) {
        return std::unexpected(fail(422, "mfa_factor_not_found",
                                    "MFA factor with the provided challenge ID not found"));
    }
    // A spent challenge and one older than five minutes both produce false here and get the same
    // expired answer.
    if (found->value(0, 0) != "t") {
        return std::unexpected(
            fail(422, "mfa_challenge_expired",
                 "MFA challenge " + challenge_id +
                     " has expired, verify against another challenge or create a new challenge."));
    }
    return {};
}

/** An accepted code: the factor is verified at its step and the challenge is spent. */
Outcome<void> record_accepted_code(pg::Connection& connection, const std::string& factor_id,
                                   const std::string& challenge_id, std::int64_t step) {
    // Both updates run on the caller's connection inside its transaction. The factor becomes
    // verified at this step with its failure count and lock cleared, and the challenge is marked
    // spent.
    for (const auto& [sql, params] : std::initializer_list<std::pair<std::string, pg::Params>>{
             {"UPDATE auth.mfa_factors SET last_totp_step = $2::bigint, status = 'verified', "
              "failed_verify_attempts = 0, locked_until = NULL, updated_at = now() "
              "WHERE id = $1::uuid",
              {factor_id, std::to_string(step)}},
             {"UPDATE auth.mfa_challenges SET verified_at = now() WHERE id = $1::uuid",
              {challenge_id}}}) {
        if (auto done = run(connection, sql, params); !done) return std::unexpected(done.error());
    }
    return {};
}

/** Checks a code in one transaction; a wrong one comes back as a refusal so its count commits. */
Outcome<CodeCheck> check_code(pg::Connection& connection, const Context& context,
                              const FactorRequest& target, const std::string& challenge_id,
                              const std::string& code) {
    // The order matters: live session, row lock, lock state, aal rule, challenge, and only then
    // the code, so that a locked factor counts no further wrong codes.
    const SessionCaller& caller = target.caller;
    if (auto live = require_live_session(connection, caller); !live) {
        return std::unexpected(live.error());
    }
    // The lock keeps two requests with the same code from both passing the replay check,
    // and two wrong codes from both being counted as the same failure.
    auto factor = lock_factor(connection, target.factor_id, caller.user_id);
    if (!factor) return std::unexpected(factor.error());
    if (factor->locked_seconds_left > 0) {
        return std::unexpected(factor_locked(factor->locked_seconds_left));
    }
    // The challenge route's rule is checked again here, against the row now locked.
    if (!factor->verified && factor->user_has_verified_factor && caller.aal != "aal2") {
        return std::unexpected(unverified_factor_refused());
    }
    if (auto valid = check_challenge(connection, challenge_id, target.factor_id); !valid) {
        return std::unexpected(valid.error());
    }
    // Opening fails when the secret was sealed under a different jwt_secret; the failure is logged
    // and answered as a 500.
    const auto secret = totp::open_secret(factor->sealed_secret, context.config.jwt_secret);
    if (!secret) {
        std::cerr << "dovrane-backend: a TOTP factor's secret cannot be opened with this "
                     "backend's key\n";
        return std::unexpected(fail(500, "unexpected_failure", "The factor cannot be checked"));
    }
    // accepted_step receives the current time and the last accepted step and returns the matched
    // step, or nothing when the code is refused.
    const auto step = totp::accepted_step(*secret, code, http::now_seconds(), factor->last_step);
    // The wrong-code result is returned as a value, not as an error, so in_transaction commits the
    // new count.
    if (!step) return count_wrong_code(connection, target.factor_id, factor->failures_in_a_row + 1);
    if (auto recorded = record_accepted_code(connection, target.factor_id, challenge_id, *step);
        !recorded) {
        return std::unexpected(recorded.error());
    }
    // The session is raised only after the factor and challenge are recorded in the same
    // transaction.
    auto session = sessions::raise_to_aal2(connection, context.config, caller.user_id,
                                           caller.session_id, target.factor_id);
    if (!session) return std::unexpected(session.error());
    return CodeCheck{.session = std::move(*session), .refusal = std::nullopt};
}

// The body is validated before the limiter counts the attempt, so malformed requests do not use up
// the rate limit.
Outcome<Reply> verify(Context& context, RateLimiter& limiter, const httplib::Request& request) {
    auto target = factor_request(context, request);
    if (!target) return std::unexpected(target.error());
    auto body = object_body(request);
    if (!body) return std::unexpected(body.error());
    auto fields = text_fields(*body, "challenge_id", "code");
    if (!fields) return std::unexpected(fields.error());
    const auto& [challenge_id, code] = *fields;
    // challenge_id is checked as a uuid here, so malformed text gets a 400 instead of failing the
    // ::uuid cast in SQL.
    if (!challenge_id || !rules::is_uuid(*challenge_id)) {
        return std::unexpected(
            fail(400, "validation_failed", "challenge_id must be the id of a challenge"));
    }
    if (!code) return std::unexpected(fail(400, "validation_failed", "code is required"));
    if (!limiter.allow(
            {"verify:address:" + client_address(request), "verify:factor:" + target->factor_id},
            http::now_seconds())) {
        return std::unexpected(fail(429, "over_request_rate_limit", kTooManyRequests));
    }
    // A wrong code is committed as a count before it is answered; only the check itself may
    // roll back.
    const std::string& challenge = *challenge_id;
    const std::string& given_code = *code;
    // check_code holds the factor's row lock until this transaction ends.
    auto checked = in_transaction(context, [&](pg::Connection& connection) {
        return check_code(connection, context, *target, challenge, given_code);
    });
    if (!checked) return std::unexpected(checked.error());
    CodeCheck& outcome = *checked;
    // The refusal is answered only after its transaction has committed the failure count.
    if (outcome.refusal) return std::unexpected(*outcome.refusal);
    if (!outcome.session) {
        return std::unexpected(fail(500, "unexpected_failure", "Internal server error"));
    }
    return ok(std::move(*outcome.session));
}

// Removing any factor, even an unverified one, needs aal2 once the user has some verified factor.
Outcome<Reply> unenroll(Context& context, const httplib::Request& request) {
    auto target = factor_request(context, request);
    if (!target) return std::unexpected(target.error());
    return in_transaction(context, [&](pg::Connection& connection) -> Outcome<Reply> {
        if (auto live = require_live_session(connection, target->caller); !live) {
            return std::unexpected(live.error());
        }
        auto verified = has_verified_factor(connection, target->caller.user_id);
        if (!verified) return std::unexpected(verified.error());
        if (*verified && target->caller.aal != "aal2") {
            return std::unexpected(
                fail(422, "insufficient_aal", "AAL2 required to unenroll verified factor"));
        }
        auto removed = run(
            connection, "DELETE FROM auth.mfa_factors WHERE id = $1::uuid AND user_id = $2::uuid",
            {target->factor_id, target->caller.user_id});
        if (!removed) return std::unexpected(removed.error());
        // affected() is the row count as text; anything other than "1" means the id is unknown or
        // belongs to another user.
        if (removed->affected() != "1") return std::unexpected(factor_not_found());
        return ok(json{{"id", target->factor_id}});
    });
}

}  // namespace

// The context is captured by reference, so it must outlive the server's handlers. The limiter's
// shared_ptr is copied into each lambda that uses it, which keeps the limiter alive with them.
// Each regex capture becomes request.matches[1], which factor_request reads.
void add_factor_routes(httplib::Server& server, Context& context,
                       const std::shared_ptr<RateLimiter>& limiter) {
    server.Post("/auth/v1/factors", route([&context](const httplib::Request& request) {
                    return enroll(context, request);
                }));
    server.Post(R"(/auth/v1/factors/([^/]+)/challenge)",
                route([&context, limiter](const httplib::Request& request) {
                    return challenge(context, *limiter, request);
                }));
    server.Post(R"(/auth/v1/factors/([^/]+)/verify)",
                route([&context, limiter](const httplib::Request& request) {
                    return verify(context, *limiter, request);
                }));
    server.Delete(R"(/auth/v1/factors/([^/]+))", route([&context](const httplib::Request& request) {
                      return unenroll(context, request);
                  }));
}

}  // namespace dovrane::backend::auth
