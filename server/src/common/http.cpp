/*
 * Builds the error answers of the three API shapes and resolves a request's caller from its bearer
 * token or apikey header. It also offers body, limit and query helpers. caller_of first looks the
 * token up in a process-wide cache of verified tokens keyed by their text, shared by all handler
 * threads behind one mutex. Only on a miss does it run jwt::verify, check the role and subject,
 * and remember the result until the token's expiry. unauthorised and json_body pick the body by
 * ErrorShape so each API keeps its own format.
 */
#include "common/http.hpp"

#include <chrono>
#include <mutex>
#include <unordered_map>

#include "common/json_parse.hpp"
#include "common/jwt.hpp"

namespace dovrane::backend::http {
namespace {

// Storage answers a bad token with 400 and InvalidJWT, while the REST and auth shapes answer 401.
// The final return runs only for a value outside the enum's three.
ApiError unauthorised(ErrorShape shape, const std::string& message) {
    switch (shape) {
        case ErrorShape::Rest:
            return rest_error(401, "PGRST301", message);
        case ErrorShape::Auth:
            return auth_error(401, "bad_jwt", message);
        case ErrorShape::Storage:
            return storage_error(400, "InvalidJWT", message);
    }
    return rest_error(401, "PGRST301", message);
}

// The scheme is compared without case, so "Bearer x" and "BEARER x" both yield "x". Another
// scheme, or a header no longer than "bearer ", yields an empty string, and caller_of then falls
// back to the apikey header.
std::string bearer_of(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view kBearer = "bearer ";
    if (header.size() > kBearer.size()) {
        std::string scheme = header.substr(0, kBearer.size());
        for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme == kBearer) return header.substr(kBearer.size());
    }
    return "";
}

/**
 * Verified tokens by their text: the same token comes with every request of a session, and
 * its signature and claims cannot change, so only its expiry is checked again.
 */
class VerifiedTokens {
  public:
    // A hit counts only while its stored expiry lies after `now`. An expired entry stays in the
    // map until remember overwrites it or clears the map.
    std::optional<Caller> find(const std::string& token, std::int64_t now) {
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(token);
        if (found == entries_.end() || found->second.expires <= now) return std::nullopt;
        return found->second.caller;
    }
    void remember(const std::string& token, const Caller& caller, std::int64_t expires) {
        std::lock_guard lock(mutex_);
        // At capacity the whole map is emptied rather than one entry evicted. This bounds memory
        // at 4096 tokens, and the tokens that follow are simply verified again.
        if (entries_.size() >= kCapacity) entries_.clear();
        entries_.insert_or_assign(token, Entry{.caller = caller, .expires = expires});
    }

  private:
    static constexpr std::size_t kCapacity = 4096;
    struct Entry {
        Caller caller;
        std::int64_t expires;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

VerifiedTokens& verified_tokens() {
    static VerifiedTokens cache;
    return cache;
}

}  // namespace

ApiError rest_error(int status, std::string code, std::string message,
                    std::optional<std::string> details, std::optional<std::string> hint) {
    nlohmann::json body = {
        {"code", std::move(code)},
        {"message", std::move(message)},
        {"details", details ? nlohmann::json(*details) : nlohmann::json(nullptr)},
        {"hint", hint ? nlohmann::json(*hint) : nlohmann::json(nullptr)}};
    return {.status = status, .body = std::move(body)};
}

ApiError auth_error(int status, std::string error_code, std::string message) {
    return {
        .status = status,
        .body = {
            {"code", status}, {"error_code", std::move(error_code)}, {"msg", std::move(message)}}};
}

ApiError storage_error(int status, std::string error, std::string message) {
    return {.status = status,
            .body = {{"statusCode", std::to_string(status)},
                     {"error", std::move(error)},
                     {"message", std::move(message)}}};
}

void send_json(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json; charset=utf-8");
}

void send_error(httplib::Response& response, const ApiError& error) {
    send_json(response, error.status, error.body);
}

std::int64_t now_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::expected<Caller, ApiError> caller_of(const httplib::Request& request, const Config& config,
                                          ErrorShape shape, bool allow_missing) {
    std::string token = bearer_of(request);
    // The bearer token takes precedence; the apikey header is read only when no bearer token was
    // given.
    if (token.empty()) token = request.get_header_value("apikey");
    if (token.empty()) {
        if (!allow_missing) {
            return std::unexpected(unauthorised(shape, "No API key found in request"));
        }
        // Where a request may carry no token, it acts as anon with only a role claim and an empty
        // user_id, and nothing is cached for it.
        return Caller{.role = "anon",
                      .claims = {{"role", "anon"}},
                      .claims_text = R"({"role":"anon"})",
                      .user_id = ""};
    }
    const std::int64_t now = now_seconds();
    // A cached token skips the signature and claim checks, and its caller is reused exactly as it
    // was first computed.
    if (auto known = verified_tokens().find(token, now)) return *known;
    // Only `now` is passed, so the default audience "authenticated" applies to any token that
    // names an aud.
    auto claims = jwt::verify(token, config.jwt_secret, {.now = now});
    if (!claims) return std::unexpected(unauthorised(shape, "JWT " + claims.error()));
    const std::string role = claims->value("role", "");
    // Only the three API roles may be taken on; anything else in a token is refused.
    if (role != "anon" && role != "authenticated" && role != "service_role") {
        return std::unexpected(unauthorised(shape, "JWT role is not accepted"));
    }
    // claims_text is the compact dump of the parsed claims, not the token's own body text.
    Caller caller{.role = role, .claims = *claims, .claims_text = claims->dump(), .user_id = ""};
    if (role == "authenticated") {
        // An authenticated caller must carry a string sub, which becomes user_id; anon and
        // service_role keep user_id empty.
        if (!(*claims)["sub"].is_string()) {
            return std::unexpected(unauthorised(shape, "JWT has no subject"));
        }
        caller.user_id = (*claims)["sub"].get<std::string>();
    }
    const auto& exp = (*claims)["exp"];
    // The entry lives until the token's exp. A token without a numeric exp is remembered for only
    // 60 seconds and then verified again.
    verified_tokens().remember(token, caller, exp.is_number() ? exp.get<std::int64_t>() : now + 60);
    return caller;
}

std::expected<nlohmann::json, ApiError> json_body(const httplib::Request& request,
                                                  ErrorShape shape) {
    // An empty body yields {} so handlers can read optional fields without a special case.
    if (request.body.empty()) return nlohmann::json::object();
    auto body = json_input::parse(request.body);
    if (body) return std::move(*body);
    // A depth fault keeps its specific message in every shape. Any other parse fault uses each
    // API's usual wording, e.g. "Empty or invalid json" with PGRST102 for REST.
    const bool deep = body.error() == json_input::Fault::TooDeep;
    const std::string message = deep ? "The JSON body is nested more than " +
                                           std::to_string(json_input::kMaxDepth) + " levels deep"
                                     : std::string("The request body is not valid JSON");
    switch (shape) {
        case ErrorShape::Rest:
            return std::unexpected(
                rest_error(400, "PGRST102", deep ? message : "Empty or invalid json"));
        case ErrorShape::Auth:
            return std::unexpected(auth_error(
                400, "bad_json", deep ? message : "Could not parse request body as JSON"));
        case ErrorShape::Storage:
            return std::unexpected(storage_error(400, "InvalidRequest", message));
    }
    return std::unexpected(rest_error(400, "PGRST102", message));
}

std::optional<limits::Refusal> refusal_of(const httplib::Request& request,
                                          const limits::BodyLimits& body_limits) {
    // The vectors below collect every occurrence of each header, so duplicates such as two
    // Content-Length lines reach refuse_before_body and can be refused.
    limits::RequestHead head{.method = request.method,
                             .path = request.path,
                             .content_length = {},
                             .transfer_encoding = {},
                             .content_encoding = {}};
    const auto values = [&](const char* name) {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < request.get_header_value_count(name); ++i) {
            found.push_back(request.get_header_value(name, i));
        }
        return found;
    };
    head.content_length = values("Content-Length");
    head.transfer_encoding = values("Transfer-Encoding");
    head.content_encoding = values("Content-Encoding");
    return limits::refuse_before_body(head, body_limits);
}

// With plus_is_space, "a%20b+c" gives "a b c"; without it, it gives "a b+c". A trailing "%4" fails
// the bounds check below, and "%zz" fails the hex check, so both give nullopt.
std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space) {
    std::string out;
    out.reserve(text.size());
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hex(text[i + 1]);
            const int low = hex(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>((high * 16) + low);
            i += 2;
        } else if (c == '+' && plus_is_space) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// Read from the raw target rather than from parsed parameters, so callers decode it themselves.
// "/a?x=1" gives "x=1", and a target without '?' gives an empty view. The view points into
// request.target.
std::string_view raw_query(const httplib::Request& request) {
    std::string_view target = request.target;
    const auto question = target.find('?');
    return question == std::string_view::npos ? std::string_view{} : target.substr(question + 1);
}

}  // namespace dovrane::backend::http
