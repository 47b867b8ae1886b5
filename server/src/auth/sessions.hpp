#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "auth/auth_support.hpp"

// Sessions, their refresh tokens and the access tokens issued for them.
namespace dovrane::backend::auth::sessions {

/** Where a sign-in came from, kept with the session. */
struct Origin {
    std::string address;
    std::string user_agent;
};

/** The user object in the hosted service's shape; `factors` is left out when there are none. */
Outcome<nlohmann::json> user_json(pg::Connection& connection, const std::string& user_id);

/**
 * A new aal1 session for an account that just proved itself by `method` ("password",
 * "recovery"), with its first refresh token: the session answer (tokens and user).
 */
Outcome<nlohmann::json> start(pg::Connection& connection, const Config& config,
                              const std::string& user_id, const std::string& method,
                              const Origin& origin);

/**
 * The caller's session raised to aal2 by a verified TOTP code, with a fresh refresh token
 * of its own. Earlier tokens of the session stay valid and now refresh to aal2 too: they
 * belong to whoever just passed the second factor with this session's access token.
 */
Outcome<nlohmann::json> raise_to_aal2(pg::Connection& connection, const Config& config,
                                      const std::string& user_id, const std::string& session_id,
                                      const std::string& factor_id);

/** Exchanges a refresh token: rotation, the grace window for racing tabs, reuse detection. */
Outcome<nlohmann::json> refresh(Context& context, const std::string& refresh_token);

/** Ends sessions of the user: "local" (this one), "global" (all) or "others". */
Outcome<void> end(pg::Connection& connection, const std::string& user_id,
                  const std::string& session_id, const std::string& scope);

}  // namespace dovrane::backend::auth::sessions
