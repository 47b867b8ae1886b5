#pragma once

#include <expected>
#include <string>

#include "common/http.hpp"
#include "db/pg.hpp"
#include "db/statement_limits.hpp"

// Every request's database work runs in one transaction as the caller's role, with the
// verified claims in request.jwt.claims, exactly as row-level security expects them.
namespace dovrane::backend::db {

/** The statement timeouts every request's transaction sets; called once at start. */
void configure(const StatementLimits& limits);

/** BEGIN, then take on the role and claims (both bound, never spliced into SQL). */
std::expected<void, pg::Error> begin_as(pg::Connection& connection, const http::Caller& caller);
/** BEGIN as the backend's own service role, for the auth and storage bookkeeping. */
std::expected<void, pg::Error> begin_as_service(pg::Connection& connection);
std::expected<void, pg::Error> commit(pg::Connection& connection);
void rollback(pg::Connection& connection);

/** The backend itself: the service role, which row-level security lets through. */
http::Caller service_caller();

/** The statements that open a transaction as the caller, for a pipelined request. */
std::pair<std::string, pg::Params> set_caller_statement(const http::Caller& caller);

/** PostgREST's status for a database error (23505 → 409, 42501 → 401 or 403, …). */
int status_of(const pg::Error& error, bool signed_in);
http::ApiError rest_error_of(const pg::Error& error, bool signed_in);

}  // namespace dovrane::backend::db
