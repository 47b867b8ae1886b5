#pragma once

#include <httplib.h>

#include <array>
#include <expected>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "common/context.hpp"
#include "common/http.hpp"
#include "db/pg.hpp"
#include "db/transaction.hpp"

// What the auth API's handlers share: answers in the hosted auth service's shape, its
// callers, request bodies and transactions as the service role.
namespace dovrane::backend::auth {

template <typename T>
using Outcome = std::expected<T, http::ApiError>;

/** A successful answer: JSON, an empty 204, or a 303 to `location`. */
struct Reply {
    int status = 200;
    nlohmann::json body = nlohmann::json::object();
    std::string location;
};

inline Reply ok(nlohmann::json body) {
    return Reply{.status = 200, .body = std::move(body), .location = ""};
}
inline Reply no_content() {
    return Reply{.status = 204, .body = nlohmann::json::object(), .location = ""};
}
inline Reply see_other(std::string location) {
    return Reply{.status = 303, .body = nlohmann::json::object(), .location = std::move(location)};
}

using Handler = std::function<Outcome<Reply>(const httplib::Request&)>;

/** Wraps a handler: writes its reply or its error, always with the API version header. */
httplib::Server::Handler route(Handler handler);

/** An error answer; `code` is the stable error code clients branch on. */
http::ApiError fail(int status, std::string code, std::string message);
/** A database failure: logged without values, answered as a plain server error. */
http::ApiError database_failure(const pg::Error& error);

/** Runs one statement, mapping a database error to the API's error. */
Outcome<pg::Result> run(pg::Connection& connection, const std::string& sql,
                        const pg::Params& params = {});

/** Runs `work` in one transaction as the service role; commits only when it succeeds. */
template <typename Work>
auto in_transaction(Context& context, Work&& work)
    -> decltype(work(std::declval<pg::Connection&>())) {
    auto lease = context.pool.acquire();
    if (!lease) {
        return std::unexpected(fail(500, "unexpected_failure", "The database is not available"));
    }
    if (auto begun = db::begin_as_service(**lease); !begun) {
        return std::unexpected(database_failure(begun.error()));
    }
    auto result = std::forward<Work>(work)(**lease);
    if (!result) {
        db::rollback(**lease);
        return result;
    }
    if (auto done = db::commit(**lease); !done) {
        return std::unexpected(database_failure(done.error()));
    }
    return result;
}

/** A signed-in caller, from a verified access token. */
struct SessionCaller {
    std::string user_id;
    std::string session_id;
    std::string aal;
    nlohmann::json claims;
};

/** The bearer access token of a signed-in user, verified; no database check. */
Outcome<SessionCaller> bearer_caller(const httplib::Request& request, const Config& config);
/** The caller's session still exists and has not been ended, and so does the account. */
Outcome<void> require_live_session(pg::Connection& connection, const SessionCaller& caller);
/** The request carries a valid key of this backend (the anon key, or any token it issued). */
Outcome<void> require_api_key(const httplib::Request& request, const Config& config);

/** The request body, which must be a JSON object (an empty body is an empty one). */
Outcome<nlohmann::json> object_body(const httplib::Request& request);
/** A text field of the body; absent or null gives nullopt, another type is an error. */
Outcome<std::optional<std::string>> text_field(const nlohmann::json& body, const std::string& name);

/**
 * Text fields of the body in the order named, each read as text_field() reads it; the first
 * one of another type is the error. Unpacked with `const auto& [email, password] = *fields;`.
 */
template <typename... Names>
Outcome<std::array<std::optional<std::string>, sizeof...(Names)>> text_fields(
    const nlohmann::json& body, Names... names) {
    std::array<std::optional<std::string>, sizeof...(Names)> values;
    auto slot = values.begin();
    for (const std::string& name : {std::string(names)...}) {
        auto value = text_field(body, name);
        if (!value) return std::unexpected(value.error());
        *slot++ = std::move(*value);
    }
    return values;
}

/** The client's address as the socket reports it (forwarding headers are not trusted). */
std::string client_address(const httplib::Request& request);

}  // namespace dovrane::backend::auth
