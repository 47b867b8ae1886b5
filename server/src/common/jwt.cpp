/*
 * Signs and verifies HS256 tokens with a shared secret. Signing base64url-encodes a header and the
 * claims, joins them with a dot, and appends the base64url HMAC-SHA256 of that text. verify
 * checks, in order, the segment count, the base64url decoding, the header algorithm, the signature
 * over the first two segments, then expiry and audience, and returns the first reason that fails.
 * Header and claims both go through json_input::parse, so the depth limit applies to them.
 */
#include "common/jwt.hpp"

#include "common/crypto.hpp"
#include "common/json_parse.hpp"

namespace dovrane::backend::jwt {
namespace {

// Five 365-day years plus one day: 157,680,000 + 86,400 = 157,766,400 seconds.
constexpr std::int64_t kFiveYears = (5LL * 365 * 24 * 3600) + (24LL * 3600);

// aud may be one string or an array, and an array matches when any string entry equals the
// expected audience. Any other type never matches.
bool audience_matches(const nlohmann::json& aud, std::string_view expected) {
    if (aud.is_string()) return aud.get<std::string>() == expected;
    if (aud.is_array()) {
        for (const auto& entry : aud) {
            if (entry.is_string() && entry.get<std::string>() == expected) return true;
        }
    }
    return false;
}

}  // namespace

std::string sign(const nlohmann::json& claims, std::string_view secret) {
    const std::string header = crypto::base64url_encode(R"({"alg":"HS256","typ":"JWT"})");
    const std::string body = crypto::base64url_encode(claims.dump());
    const std::string signing_input = header + "." + body;
    return signing_input + "." +
           crypto::base64url_encode(crypto::hmac_sha256(secret, signing_input));
}

std::expected<nlohmann::json, std::string> verify(std::string_view token, std::string_view secret,
                                                  const VerifyOptions& options) {
    // Exactly two dots are required: "a.b" and "a.b.c.d" both fail here.
    const auto first = token.find('.');
    const auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
        return std::unexpected("token is not three segments");
    }
    const auto header_text = crypto::base64url_decode(token.substr(0, first));
    const auto body_text = crypto::base64url_decode(token.substr(first + 1, second - first - 1));
    const auto signature = crypto::base64url_decode(token.substr(second + 1));
    if (!header_text || !body_text || !signature) return std::unexpected("token is not base64url");

    // A header that does not parse becomes null and is refused like any algorithm other than
    // HS256.
    const auto header = json_input::parse(*header_text).value_or(nlohmann::json());
    if (!header.is_object() || !header.contains("alg") || header["alg"] != "HS256") {
        // "none" and every other algorithm are refused: only the shared secret signs tokens.
        return std::unexpected("token algorithm is not HS256");
    }
    // The HMAC is taken over the token text as received up to the second dot, not over re-encoded
    // JSON, and is compared through crypto::constant_time_equal.
    const std::string expected = crypto::hmac_sha256(secret, token.substr(0, second));
    if (!crypto::constant_time_equal(expected, *signature)) {
        return std::unexpected("token signature does not match");
    }
    auto claims = json_input::parse(*body_text).value_or(nlohmann::json());
    if (!claims.is_object()) return std::unexpected("token claims are not an object");
    // exp is optional. When present it must be a number lying strictly after now, so an exp equal
    // to now has already expired.
    if (claims.contains("exp")) {
        if (!claims["exp"].is_number()) return std::unexpected("token expiry is not a number");
        if (claims["exp"].get<double>() <= static_cast<double>(options.now)) {
            return std::unexpected("token has expired");
        }
    }
    // A token with no aud claim passes this check.
    if (claims.contains("aud") && !audience_matches(claims["aud"], options.audience)) {
        return std::unexpected("token audience is not accepted");
    }
    return claims;
}

std::string make_anon_key(std::string_view secret, std::int64_t now) {
    // Written out rather than dumped so the key has the hosted service's familiar form:
    // spaced separators and the claims in this order (183 characters for ten-digit times).
    const std::string header = crypto::base64url_encode(R"({"alg": "HS256", "typ": "JWT"})");
    // iat is now and exp is now plus kFiveYears; e.g. now 1700000000 gives exp 1857766400.
    const std::string body = crypto::base64url_encode(
        R"({"iss": "supabase", "role": "anon", "iat": )" + std::to_string(now) + R"(, "exp": )" +
        std::to_string(now + kFiveYears) + "}");
    const std::string signing_input = header + "." + body;
    return signing_input + "." +
           crypto::base64url_encode(crypto::hmac_sha256(secret, signing_input));
}

}  // namespace dovrane::backend::jwt
