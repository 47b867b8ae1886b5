/*
 * Issues, rotates and ends the sessions of signed-in users and builds the JSON answer a client
 * receives for a session. `start` and `raise_to_aal2` each store a root refresh token with no
 * parent and hand the result to `answer`, which reads the user and session in one query and signs
 * an access token from them. `refresh` runs `exchange` in one transaction. `exchange` locks the
 * presented token's row, follows the chain of successors derived by `successor_of` when the token
 * is already used, and lets `rules::decide_refresh` choose between rotating, reusing the current
 * successor, or refusing. A refusal of that last kind names the session, which is then revoked in
 * a second transaction. Only SHA-256 hashes of refresh tokens reach the database, so every lookup
 * hashes the plaintext first.
 */
#include "auth/sessions.hpp"

#include "auth/auth_rules.hpp"
#include "common/crypto.hpp"
#include "common/jwt.hpp"

namespace dovrane::backend::auth::sessions {
namespace {

/** How far a replayed token's chain is followed; real chains are one or two links long. */
constexpr int kMaxChainWalk = 16;

// Each root token starts a new chain that no other token can derive. `start` and `raise_to_aal2`
// both use it.
std::string new_root_token() { return crypto::base64url_encode(crypto::random_bytes(32)); }

/**
 * Each refresh token's successor is derived from it under the server secret, so a tab
 * replaying a just-used token can be handed the current one although only hashes are stored.
 */
std::string successor_of(const std::string& token, const Config& config) {
    // The same token always yields the same successor. This is what lets `rotate` and
    // `active_successor` agree on the next link without storing any plaintext. Changing the secret
    // or the label text would leave every chain in flight unable to find its next link.
    return crypto::base64url_encode(
        crypto::hmac_sha256(config.jwt_secret, "dovrane refresh token " + token));
}

/** A timestamp as the hosted service prints it: RFC 3339 in UTC with microseconds. */
std::string iso(const std::string& column) {
    // The column is spliced into the SQL text, so only the fixed column expressions written in
    // `user_sql` are passed here. A NULL timestamp stays NULL through to_char and becomes a JSON
    // null, which `parse_user` then removes.
    return "to_char(" + column + R"( AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.US"Z"'))";
}

// Yields only a SELECT list with a single json column over alias `u`. Callers must append the FROM
// clause, as `user_json` does, or extra columns plus a FROM/JOIN, as `answer` does. `identities`
// falls back to [] through coalesce, but `factors` has no fallback: json_agg over no rows gives
// null there.
std::string user_sql() {
    return "SELECT json_build_object("
           "'id', u.id, 'aud', u.aud, 'role', u.role, 'email', u.email, "
           "'email_confirmed_at', " +
           iso("u.email_confirmed_at") +
           ", 'phone', '', "
           "'confirmed_at', " +
           iso("u.email_confirmed_at") +
           ", "
           "'last_sign_in_at', " +
           iso("u.last_sign_in_at") +
           ", "
           "'app_metadata', u.raw_app_meta_data, "
           // Reported from the confirmation itself, so a client can never be told otherwise.
           "'user_metadata', u.raw_user_meta_data || jsonb_build_object('email_verified', "
           "u.email_confirmed_at IS NOT NULL), "
           "'new_email', u.email_change, 'email_change_sent_at', " +
           iso("u.email_change_sent_at") +
           ", "
           "'identities', coalesce((SELECT json_agg(json_build_object("
           "  'identity_id', i.id, 'id', i.provider_id, 'user_id', i.user_id, 'identity_data', "
           "i.identity_data,"
           "  'provider', i.provider, 'last_sign_in_at', " +
           iso("i.last_sign_in_at") +
           ","
           "  'created_at', " +
           iso("i.created_at") + ", 'updated_at', " + iso("i.updated_at") +
           ", 'email', i.email)"
           "  ORDER BY i.created_at) FROM auth.identities i WHERE i.user_id = u.id), '[]'::json), "
           "'factors', (SELECT json_agg(json_build_object("
           "  'id', f.id, 'friendly_name', coalesce(f.friendly_name, ''), 'factor_type', "
           "f.factor_type,"
           "  'status', f.status, 'created_at', " +
           iso("f.created_at") + ", 'updated_at', " + iso("f.updated_at") +
           ")"
           "  ORDER BY f.created_at) FROM auth.mfa_factors f WHERE f.user_id = u.id), "
           "'created_at', " +
           iso("u.created_at") + ", 'updated_at', " + iso("u.updated_at") +
           ", "
           "'is_anonymous', false)::text";
}

// Throws nlohmann's parse error if the text is not JSON. For a user with no factors, "factors"
// arrives as null and is erased here. The same happens to new_email when no change is pending.
nlohmann::json parse_user(std::string_view text) {
    auto user = nlohmann::json::parse(text);
    // The hosted service leaves these out rather than sending null or [].
    for (const char* name :
         {"factors", "new_email", "email_change_sent_at", "email_confirmed_at", "confirmed_at"}) {
        // A key that is present with a null value is erased. On this mutable object, operator[]
        // would also insert a missing key as null, which is then erased straight away.
        if (user[name].is_null()) user.erase(name);
    }
    return user;
}

/** The session answer: a new access token for the session, the refresh token and the user. */
Outcome<nlohmann::json> answer(pg::Connection& connection, const Config& config,
                               const std::string& user_id, const std::string& session_id,
                               const std::string& refresh_token) {
    // Built once, on the first call. The row has three columns: 0 is the user JSON, 1 is the
    // session's aal, and 2 is the amr claims as a JSON array, newest first. The join requires the
    // session to belong to `user_id`.
    static const std::string sql =
        user_sql() +
        ", s.aal, coalesce((SELECT json_agg(json_build_object('method', c.authentication_method, "
        "'timestamp', floor(extract(epoch FROM c.updated_at))::bigint) ORDER BY c.updated_at DESC) "
        "FROM auth.mfa_amr_claims c WHERE c.session_id = s.id), '[]'::json)::text "
        "FROM auth.users u JOIN auth.sessions s ON s.user_id = u.id "
        "WHERE u.id = $1::uuid AND s.id = $2::uuid";
    auto row = run(connection, sql, {user_id, session_id});
    if (!row) return std::unexpected(row.error());
    // There is no row when the session was deleted (for example by `end`) or belongs to a
    // different user.
    if (row->rows() == 0) {
        return std::unexpected(fail(404, "session_not_found", "Session not found"));
    }
    nlohmann::json user = parse_user(row->value(0, 0));
    const std::int64_t now = http::now_seconds();
    // For example, with now = 1000 and access_token_seconds = 3600, exp and expires_at are 4600
    // and expires_in is 3600.
    const std::int64_t expires_at = now + config.access_token_seconds;
    const nlohmann::json claims = {
        {"aud", "authenticated"},
        {"exp", expires_at},
        {"iat", now},
        {"iss", config.public_url + "/auth/v1"},
        {"sub", user_id},
        // Row rules match invitations against this claim: an address nobody has confirmed
        // yet is left out.
        {"email", user.contains("email_confirmed_at") ? user["email"] : nlohmann::json("")},
        {"phone", ""},
        {"app_metadata", user["app_metadata"]},
        {"user_metadata", user["user_metadata"]},
        {"role", user["role"]},
        {"aal", std::string(row->value(0, 1))},
        {"amr", nlohmann::json::parse(row->value(0, 2))},
        {"session_id", session_id},
        {"is_anonymous", false},
    };
    // The refresh token is passed through as given. After a rotation it is the new successor; in
    // the reuse case it is the successor already stored.
    return nlohmann::json{{"access_token", jwt::sign(claims, config.jwt_secret)},
                          {"token_type", "bearer"},
                          {"expires_in", config.access_token_seconds},
                          {"expires_at", expires_at},
                          {"refresh_token", refresh_token},
                          {"user", std::move(user)}};
}

// `parent_hash` is NULL for root tokens and the parent's hash for rotated ones. Only the token's
// hash is stored, so the plaintext exists only in the answer sent to the client.
Outcome<void> store_token(pg::Connection& connection, const std::string& token,
                          const std::string& user_id, const std::string& session_id,
                          const pg::Param& parent_hash) {
    auto stored =
        run(connection,
            "INSERT INTO auth.refresh_tokens (token_hash, user_id, session_id, parent_hash) "
            "VALUES ($1, $2::uuid, $3::uuid, $4)",
            {crypto::sha256_hex(token), user_id, session_id, parent_hash});
    if (!stored) return std::unexpected(stored.error());
    return {};
}

// For example, "fe80::1%eth0" becomes "fe80::1". An empty address, or one that is only a scope
// such as "%eth0", binds NULL, and $3::inet of NULL stays NULL.
pg::Param inet_or_null(std::string address) {
    // A scoped IPv6 address ("fe80::1%eth0") is not valid inet text; the scope says nothing useful.
    if (const auto percent = address.find('%'); percent != std::string::npos) {
        address.resize(percent);
    }
    if (address.empty()) return std::nullopt;
    return address;
}

}  // namespace

Outcome<nlohmann::json> user_json(pg::Connection& connection, const std::string& user_id) {
    static const std::string sql = user_sql() + " FROM auth.users u WHERE u.id = $1::uuid";
    auto row = run(connection, sql, {user_id});
    if (!row) return std::unexpected(row.error());
    if (row->rows() == 0) return std::unexpected(fail(404, "user_not_found", "User not found"));
    return parse_user(row->value(0, 0));
}

Outcome<nlohmann::json> start(pg::Connection& connection, const Config& config,
                              const std::string& user_id, const std::string& method,
                              const Origin& origin) {
    // The user agent is cut to its first 512 bytes. The session always starts at aal1, and
    // `raise_to_aal2` is the only place here that raises it.
    auto session = run(connection,
                       "INSERT INTO auth.sessions (user_id, aal, user_agent, ip, refreshed_at) "
                       "VALUES ($1::uuid, 'aal1', $2, $3::inet, now()) RETURNING id::text",
                       {user_id, origin.user_agent.substr(0, 512), inet_or_null(origin.address)});
    if (!session) return std::unexpected(session.error());
    const std::string session_id(session->value(0, 0));
    // Runs in order, and the first failure returns its error. The amr claim stored here is what
    // `answer` later reads back into the token's `amr` claim.
    for (const auto& [sql, params] : std::initializer_list<std::pair<std::string, pg::Params>>{
             {"INSERT INTO auth.mfa_amr_claims (session_id, authentication_method) VALUES "
              "($1::uuid, $2)",
              {session_id, method}},
             {"UPDATE auth.users SET last_sign_in_at = now() WHERE id = $1::uuid", {user_id}},
             {"UPDATE auth.identities SET last_sign_in_at = now() WHERE user_id = $1::uuid",
              {user_id}}}) {
        if (auto done = run(connection, sql, params); !done) return std::unexpected(done.error());
    }
    const std::string token = new_root_token();
    if (auto stored = store_token(connection, token, user_id, session_id, std::nullopt); !stored) {
        return std::unexpected(stored.error());
    }
    return answer(connection, config, user_id, session_id, token);
}

// The `user_id` condition makes a session of another user match no row. That case gives affected()
// "1"-mismatch and a 403.
Outcome<nlohmann::json> raise_to_aal2(pg::Connection& connection, const Config& config,
                                      const std::string& user_id, const std::string& session_id,
                                      const std::string& factor_id) {
    auto raised =
        run(connection,
            "UPDATE auth.sessions SET aal = 'aal2', factor_id = $2::uuid, updated_at = now() "
            "WHERE id = $1::uuid AND user_id = $3::uuid",
            {session_id, factor_id, user_id});
    if (!raised) return std::unexpected(raised.error());
    if (raised->affected() != "1") {
        return std::unexpected(fail(403, "session_not_found", "Session not found"));
    }
    // A second TOTP verification on the same session only bumps the existing claim's time. So
    // `amr` keeps a single totp entry, which the ordering in `answer` puts first.
    auto claimed =
        run(connection,
            "INSERT INTO auth.mfa_amr_claims (session_id, authentication_method) VALUES ($1::uuid, "
            "'totp') "
            "ON CONFLICT (session_id, authentication_method) DO UPDATE SET updated_at = now()",
            {session_id});
    if (!claimed) return std::unexpected(claimed.error());
    // A new root token rather than a rotation, so this session now has more than one live chain.
    const std::string token = new_root_token();
    if (auto stored = store_token(connection, token, user_id, session_id, std::nullopt); !stored) {
        return std::unexpected(stored.error());
    }
    return answer(connection, config, user_id, session_id, token);
}

namespace {

/**
 * The unused token further down a used token's chain, found by deriving successors; empty when
 * the chain has none (it was revoked, or its end is further than the walk goes).
 */
Outcome<std::string> active_successor(pg::Connection& connection, const Config& config,
                                      const std::string& refresh_token,
                                      const std::string& session_id) {
    // Trace: token A was rotated to B, and B to C. Replaying A checks B, which is revoked, so the
    // walk moves on to C, which is unrevoked and is returned. After `revoke_session` every link is
    // revoked, so the walk runs past C to a hash with no row and returns empty.
    std::string candidate = successor_of(refresh_token, config);
    for (int step = 0; step < kMaxChainWalk; ++step) {
        auto link = run(connection,
                        "SELECT revoked FROM auth.refresh_tokens WHERE token_hash = $1 "
                        "AND session_id = $2::uuid",
                        {crypto::sha256_hex(candidate), session_id});
        if (!link) return std::unexpected(link.error());
        if (link->rows() == 0) return std::string();
        // Postgres renders a boolean false as the text "f".
        if (link->value(0, 0) == "f") return candidate;
        candidate = successor_of(candidate, config);
    }
    // Sixteen revoked links in a row end the walk with no successor, as if the chain had been
    // revoked.
    return std::string();
}

/** Exchanges the token for its successor and marks the session refreshed. */
Outcome<nlohmann::json> rotate(pg::Connection& connection, const Config& config,
                               const std::string& refresh_token, const std::string& user_id,
                               const std::string& session_id) {
    // The successor is stored before the presented token is revoked, with the presented token's
    // hash as its parent. The revocation below also sets updated_at, and `exchange` reads that
    // later as the time since the token was used.
    const std::string next = successor_of(refresh_token, config);
    if (auto stored =
            store_token(connection, next, user_id, session_id, crypto::sha256_hex(refresh_token));
        !stored) {
        return std::unexpected(stored.error());
    }
    // Matched by hash alone. The hash came from the row `exchange` already locked.
    auto used = run(connection,
                    "UPDATE auth.refresh_tokens SET revoked = true, updated_at = now() "
                    "WHERE token_hash = $1",
                    {crypto::sha256_hex(refresh_token)});
    if (!used) return std::unexpected(used.error());
    auto touched = run(connection,
                       "UPDATE auth.sessions SET refreshed_at = now(), updated_at = now() "
                       "WHERE id = $1::uuid",
                       {session_id});
    if (!touched) return std::unexpected(touched.error());
    return answer(connection, config, user_id, session_id, next);
}

/**
 * One refresh in its transaction. A used token that came back too late names its session in
 * `session_to_revoke`, to be ended after the refusal rolls this transaction back.
 */
Outcome<nlohmann::json> exchange(pg::Connection& connection, const Config& config,
                                 const std::string& refresh_token, std::string& session_to_revoke) {
    // The row lock makes two tabs presenting the same token take turns: the second one then
    // sees it used and gets the grace-window answer instead of a duplicate rotation.
    auto found = run(connection,
                     "SELECT t.session_id::text, t.user_id::text, t.revoked, "
                     "floor(greatest(0, extract(epoch FROM now() - t.updated_at)))::bigint, "
                     "coalesce(u.banned_until > now(), false) "
                     "FROM auth.refresh_tokens t JOIN auth.users u ON u.id = t.user_id "
                     "WHERE t.token_hash = $1 FOR UPDATE OF t",
                     {crypto::sha256_hex(refresh_token)});
    if (!found) return std::unexpected(found.error());
    if (found->rows() == 0) {
        return std::unexpected(
            fail(400, "refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found"));
    }
    const std::string session_id(found->value(0, 0));
    const std::string user_id(found->value(0, 1));
    // The ban is checked before any decision, so a banned user's token is neither rotated nor used
    // up.
    if (found->value(0, 4) == "t") {
        return std::unexpected(fail(400, "user_banned", "User is banned"));
    }
    rules::RefreshTokenState state{
        .revoked = found->value(0, 2) == "t",
        .seconds_since_revoked = std::stoll(std::string(found->value(0, 3)))};
    std::string current;
    // The chain is walked only for used tokens. For an unused token, `has_active_successor` keeps
    // its default.
    if (state.revoked) {
        auto successor = active_successor(connection, config, refresh_token, session_id);
        if (!successor) return std::unexpected(successor.error());
        current = std::move(*successor);
        state.has_active_successor = !current.empty();
    }
    // Rotate issues the successor. ReuseCurrent answers with the successor found by the walk.
    // RevokeSession records the session and refuses.
    switch (rules::decide_refresh(state, config.refresh_reuse_seconds)) {
        case rules::RefreshDecision::Rotate:
            return rotate(connection, config, refresh_token, user_id, session_id);
        case rules::RefreshDecision::ReuseCurrent:
            return answer(connection, config, user_id, session_id, current);
        case rules::RefreshDecision::RevokeSession:
            // The session is recorded before the error is returned, because `refresh` sees only
            // the error once this transaction has rolled back.
            session_to_revoke = session_id;
            return std::unexpected(
                fail(400, "refresh_token_already_used", "Invalid Refresh Token: Already Used"));
    }
    // Reached only if `decide_refresh` returns a value outside the three enumerators.
    return std::unexpected(fail(500, "unexpected_failure", "Internal server error"));
}

/** Ends a session whose used refresh token was replayed, and every token of its chain. */
Outcome<bool> revoke_session(pg::Connection& connection, const std::string& session_id) {
    // Tokens that are already revoked keep their own updated_at, so their revocation time is not
    // moved forward.
    auto revoked = run(connection,
                       "UPDATE auth.refresh_tokens SET revoked = true, updated_at = now() "
                       "WHERE session_id = $1::uuid AND NOT revoked",
                       {session_id});
    if (!revoked) return std::unexpected(revoked.error());
    // An end time already in the past is kept. Only an open or later end is moved to now.
    auto ended = run(connection,
                     "UPDATE auth.sessions SET not_after = now() WHERE id = $1::uuid "
                     "AND (not_after IS NULL OR not_after > now())",
                     {session_id});
    if (!ended) return std::unexpected(ended.error());
    // The value only marks success; `refresh` discards it.
    return true;
}

}  // namespace

Outcome<nlohmann::json> refresh(Context& context, const std::string& refresh_token) {
    std::string session_to_revoke;
    // The lambda writes `session_to_revoke` by reference. It is set only in the RevokeSession
    // case.
    auto outcome = in_transaction(context, [&](pg::Connection& connection) {
        return exchange(connection, context.config, refresh_token, session_to_revoke);
    });
    // Other failures leave `session_to_revoke` empty, so only a replay refusal triggers the second
    // transaction.
    if (!outcome && !session_to_revoke.empty()) {
        // The refusal stands even if this fails; the revocation is retried by the next replay.
        (void)in_transaction(context, [&](pg::Connection& connection) {
            return revoke_session(connection, session_to_revoke);
        });
    }
    return outcome;
}

// A scope of "global" deletes all of the user's sessions and "others" deletes all but
// `session_id`. Any other text, "local" included, deletes only `session_id`; "bogus", for example,
// behaves as "local". The user_id condition keeps a caller to their own sessions.
Outcome<void> end(pg::Connection& connection, const std::string& user_id,
                  const std::string& session_id, const std::string& scope) {
    std::string sql = "DELETE FROM auth.sessions WHERE user_id = $1::uuid";
    pg::Params params = {user_id};
    if (scope != "global") {
        sql += scope == "others" ? " AND id <> $2::uuid" : " AND id = $2::uuid";
        params.emplace_back(session_id);
    }
    auto ended = run(connection, sql, params);
    if (!ended) return std::unexpected(ended.error());
    return {};
}

}  // namespace dovrane::backend::auth::sessions
