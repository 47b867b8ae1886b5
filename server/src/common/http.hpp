#pragma once

#include <httplib.h>

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "common/config.hpp"
#include "common/request_limits.hpp"

// What every API of the backend shares: the JSON error answer, reading the caller's
// token, and small request helpers.
namespace dovrane::backend::http {

/** An answer that is not a success: the status and the JSON body in the API's own shape. */
struct ApiError {
    int status = 500;
    nlohmann::json body;
};

/** PostgREST's shape: code, message, details, hint. */
ApiError rest_error(int status, std::string code, std::string message,
                    std::optional<std::string> details = std::nullopt,
                    std::optional<std::string> hint = std::nullopt);
/** GoTrue's shape: code (the status), error_code, msg. */
ApiError auth_error(int status, std::string error_code, std::string message);
/** Storage's shape: statusCode (as text), error, message. */
ApiError storage_error(int status, std::string error, std::string message);

void send_json(httplib::Response& response, int status, const nlohmann::json& body);
void send_error(httplib::Response& response, const ApiError& error);

/** Who is calling: the database role to act as and the verified claims. */
struct Caller {
    std::string role;
    nlohmann::json claims;
    /** The claims as JSON text, as they are handed to the database. */
    std::string claims_text;
    /** The `sub` claim of a signed-in user; empty for the anon and service roles. */
    std::string user_id;
};

enum class ErrorShape : std::uint8_t { Rest, Auth, Storage };

/**
 * The caller of a request: the Authorization bearer token, else the apikey header,
 * verified with the JWT secret. A request with neither acts as anon only where
 * `allow_missing` says so (public files and links followed from outside).
 */
std::expected<Caller, ApiError> caller_of(const httplib::Request& request, const Config& config,
                                          ErrorShape shape, bool allow_missing = false);

/** Seconds since the epoch. */
std::int64_t now_seconds();

/** The request's JSON body; an empty body is an empty object. */
std::expected<nlohmann::json, ApiError> json_body(const httplib::Request& request,
                                                  ErrorShape shape);

/** The refusal of a request whose body must not be read (see limits::refuse_before_body). */
std::optional<limits::Refusal> refusal_of(const httplib::Request& request,
                                          const limits::BodyLimits& body_limits);

/** Decodes %XX and, where `plus_is_space`, '+' as a space; nullopt on a broken escape. */
std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space);

/** The raw query string of the request target (after '?'), undecoded. */
std::string_view raw_query(const httplib::Request& request);

}  // namespace dovrane::backend::http
