/*
 * Holds the plumbing the auth handlers share. route turns a Handler returning Outcome<Reply> into
 * an httplib handler that writes the JSON, redirect, empty answer or error. fail and
 * database_failure build the error values, and run maps a failed statement to them. bearer_caller
 * and require_api_key check request tokens against the configured JWT secret. require_live_session
 * also checks the database for the caller's session. object_body, text_field and client_address
 * read the request itself.
 */
#include "auth/auth_support.hpp"

#include <iostream>

#include "auth/auth_rules.hpp"
#include "common/jwt.hpp"
#include "db/transaction.hpp"

namespace dovrane::backend::auth {
namespace {

// route sends this value in the version header of every answer.
constexpr const char* kApiVersion = "2024-01-01";

void write_error(httplib::Response& response, http::ApiError error) {
    // From API version 2024-01-01 on, clients read the error code from `code`; `error_code`
    // stays for clients that cannot see the version header (cross-origin page requests).
    if (error.body.is_object() && error.body.contains("error_code") &&
        error.body["error_code"].is_string()) {
        // The value is copied, so both fields stay in the body. A missing or non-string error_code
        // leaves the body unchanged.
        error.body["code"] = error.body["error_code"];
    }
    http::send_error(response, error);
}

// The scheme is matched case-insensitively: "bearer abc" gives "abc". A header of seven characters
// or fewer, such as "Bearer " alone, gives an empty token.
std::string bearer_token(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    if (header.size() <= 7) return "";
    std::string scheme = header.substr(0, 7);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "bearer " ? header.substr(7) : "";
}

}  // namespace

httplib::Server::Handler route(Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& request,
                                          httplib::Response& response) {
        // The header is set before the handler runs, so error answers carry it too.
        response.set_header("X-Supabase-Api-Version", kApiVersion);
        // The reply starts as a 500 error, so a handler that throws a std::exception leaves the
        // client this generic answer. The log line holds only the method, the path and the
        // exception text.
        Outcome<Reply> reply =
            std::unexpected(fail(500, "unexpected_failure", "Internal server error"));
        try {
            reply = handler(request);
        } catch (const std::exception& error) {
            std::cerr << "dovrane-backend: " << request.method << " " << request.path
                      << " failed: " << error.what() << "\n";
        }
        if (!reply) {
            write_error(response, reply.error());
            return;
        }
        response.status = reply->status;
        // A redirect sends only its status and the Location header; any body is ignored.
        if (!reply->location.empty()) {
            response.set_header("Location", reply->location);
            return;
        }
        // A 204 gets no body. Every other status sends the reply's JSON.
        if (reply->status != 204) http::send_json(response, reply->status, reply->body);
    };
}

http::ApiError fail(int status, std::string code, std::string message) {
    return http::auth_error(status, std::move(code), std::move(message));
}

// Only the SQLSTATE and the primary message are logged.
http::ApiError database_failure(const pg::Error& error) {
    // The primary message only: details can quote row values.
    std::cerr << "dovrane-backend: auth database error " << error.sqlstate << ": " << error.message
              << "\n";
    // A database that went away is a passing outage, as the other APIs report it.
    if (db::status_of(error, true) == 503) {
        return fail(503, "service_unavailable", "The database is unavailable; try again shortly");
    }
    return fail(500, "unexpected_failure", "Database error");
}

Outcome<pg::Result> run(pg::Connection& connection, const std::string& sql,
                        const pg::Params& params) {
    auto result = connection.exec(sql, params);
    if (!result) return std::unexpected(database_failure(result.error()));
    return std::move(*result);
}

Outcome<SessionCaller> bearer_caller(const httplib::Request& request, const Config& config) {
    const std::string token = bearer_token(request);
    if (token.empty()) {
        return std::unexpected(
            fail(401, "no_authorization", "This endpoint requires a valid Bearer token"));
    }
    // Checked against jwt_secret at the current time; the reason for failure is added to the
    // message.
    auto claims = jwt::verify(token, config.jwt_secret, {.now = http::now_seconds()});
    if (!claims) return std::unexpected(fail(403, "bad_jwt", "invalid JWT: " + claims.error()));
    // A missing or non-string claim reads as "". An empty sub or session_id then fails the is_uuid
    // checks below.
    const auto text = [&](const char* name) {
        const auto found = claims->find(name);
        return found != claims->end() && found->is_string() ? found->get<std::string>()
                                                            : std::string();
    };
    SessionCaller caller{.user_id = text("sub"),
                         .session_id = text("session_id"),
                         .aal = text("aal"),
                         .claims = *claims};
    // Requiring the role "authenticated" rejects validly signed tokens of other roles at this
    // point.
    if (text("role") != "authenticated" || !rules::is_uuid(caller.user_id)) {
        return std::unexpected(fail(403, "bad_jwt", "invalid claim: missing sub claim"));
    }
    if (!rules::is_uuid(caller.session_id)) {
        return std::unexpected(fail(403, "bad_jwt", "invalid claim: missing session_id claim"));
    }
    // Any other value, including a missing claim, is treated as the lower level "aal1".
    if (caller.aal != "aal2") caller.aal = "aal1";
    return caller;
}

Outcome<void> require_live_session(pg::Connection& connection, const SessionCaller& caller) {
    // The join makes a deleted account fail even when its session row remains. A NULL not_after
    // means the session has no end time.
    auto found = run(connection,
                     "SELECT 1 FROM auth.sessions s JOIN auth.users u ON u.id = s.user_id "
                     "WHERE s.id = $1::uuid AND s.user_id = $2::uuid AND (s.not_after IS NULL OR "
                     "s.not_after > now())",
                     {caller.session_id, caller.user_id});
    if (!found) return std::unexpected(found.error());
    if (found->rows() == 0) {
        return std::unexpected(
            fail(403, "session_not_found", "Session from session_id claim in JWT does not exist"));
    }
    return {};
}

Outcome<void> require_api_key(const httplib::Request& request, const Config& config) {
    // The apikey header wins; the bearer token is only a fallback. The token's role is not
    // checked, only its signature and time claims.
    std::string key = request.get_header_value("apikey");
    if (key.empty()) key = bearer_token(request);
    if (key.empty()) {
        return std::unexpected(fail(401, "no_authorization", "No API key found in request"));
    }
    if (!jwt::verify(key, config.jwt_secret, {.now = http::now_seconds()})) {
        return std::unexpected(fail(401, "bad_jwt", "Invalid API key"));
    }
    return {};
}

Outcome<nlohmann::json> object_body(const httplib::Request& request) {
    // Errors from json_body keep the auth error shape. A JSON value that is not an object gets its
    // own error.
    auto body = http::json_body(request, http::ErrorShape::Auth);
    if (!body) return std::unexpected(body.error());
    if (!body->is_object()) {
        return std::unexpected(fail(400, "bad_json", "The request body must be a JSON object"));
    }
    return std::move(*body);
}

Outcome<std::optional<std::string>> text_field(const nlohmann::json& body,
                                               const std::string& name) {
    const auto found = body.find(name);
    // Absent and null are not told apart. An empty string is still returned as a value.
    if (found == body.end() || found->is_null()) return std::optional<std::string>();
    if (!found->is_string()) {
        return std::unexpected(fail(400, "validation_failed", name + " must be a string"));
    }
    return std::optional<std::string>(found->get<std::string>());
}

// Uses the socket's remote address only.
std::string client_address(const httplib::Request& request) { return request.remote_addr; }

}  // namespace dovrane::backend::auth
