/*
 * Opens each request's transaction with BEGIN and then one statement that sets the role, the
 * claims and a role-dependent statement timeout as transaction-local settings. begin_as and commit
 * roll back on failure, so a pooled connection is not handed back mid-transaction. status_of and
 * rest_error_of turn a database error into an HTTP status and body. configure must run before the
 * first request, since set_caller_statement reads the limits it stores.
 */
#include "db/transaction.hpp"

namespace dovrane::backend::db {
namespace {

// Set once by configure() at start, before any request runs; read-only afterwards.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the reason is above
StatementLimits statement_limits;

}  // namespace

void configure(const StatementLimits& limits) { statement_limits = limits; }

// The three values go as bound parameters $1 to $3. With the default limits an "anon" caller gets
// "3000" and any other role gets "8000".
std::pair<std::string, pg::Params> set_caller_statement(const http::Caller& caller) {
    // All three are local to the request's transaction, so a pooled connection keeps none.
    return {
        "SELECT set_config('role', $1, true), set_config('request.jwt.claims', $2, true), "
        "set_config('statement_timeout', $3, true)",
        {caller.role, caller.claims_text,
         std::to_string(timeout_ms_for(caller.role, statement_limits))}};
}

std::expected<void, pg::Error> begin_as(pg::Connection& connection, const http::Caller& caller) {
    if (auto begun = connection.exec("BEGIN"); !begun) return std::unexpected(begun.error());
    const auto [sql, params] = set_caller_statement(caller);
    if (auto set = connection.exec(sql, params); !set) {
        // Ends the open transaction so the connection is not left inside it when the lease returns
        // it to the pool.
        rollback(connection);
        return std::unexpected(set.error());
    }
    return {};
}

http::Caller service_caller() {
    return {.role = "service_role",
            .claims = {{"role", "service_role"}},
            .claims_text = R"({"role":"service_role"})",
            .user_id = ""};
}

std::expected<void, pg::Error> begin_as_service(pg::Connection& connection) {
    return begin_as(connection, service_caller());
}

std::expected<void, pg::Error> commit(pg::Connection& connection) {
    if (auto done = connection.exec("COMMIT"); !done) {
        rollback(connection);
        return std::unexpected(done.error());
    }
    return {};
}

void rollback(pg::Connection& connection) { connection.run("ROLLBACK"); }

int status_of(const pg::Error& error, bool signed_in) {
    const std::string& code = error.sqlstate;
    // Checks run in order and the first match wins. 42501 is caught here before the broader "42"
    // prefix below, which would otherwise give 400.
    if (code == "42501") return signed_in ? 403 : 401;
    if (code == "23505" || code == "23503") return 409;
    if (code == "23502" || code == "23514" || code == "22P02" || code == "22023" ||
        code == "22007" || code == "22008" || code == "22003" || code == "P0001" ||
        code.starts_with("22") || code.starts_with("P0") || code == "55000") {
        return 400;
    }
    // These two are picked out before the catch-all "42" test, so they give 404 rather than 400.
    if (code == "42883" || code == "42P01") return 404;
    if (code == "40001" || code == "40P01") return 409;
    if (code == "57014") return 504;
    // The server shut down or ended the connection, or is not yet accepting them again.
    if (code == "57P01" || code == "57P02" || code == "57P03") return 503;
    if (code.starts_with("08")) return 503;
    if (code == "53300") return 503;
    if (code.starts_with("42")) return 400;
    return 500;
}

http::ApiError rest_error_of(const pg::Error& error, bool signed_in) {
    // An empty details or hint is passed as nullopt rather than as an empty string.
    return http::rest_error(status_of(error, signed_in), error.sqlstate, error.message,
                            error.details.empty() ? std::nullopt : std::optional(error.details),
                            error.hint.empty() ? std::nullopt : std::optional(error.hint));
}

}  // namespace dovrane::backend::db
