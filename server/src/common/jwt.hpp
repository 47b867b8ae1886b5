#pragma once

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// HS256 tokens as the hosted service issues them: the anon key, access tokens and the
// tokens inside signed storage addresses all use the one secret.
namespace dovrane::backend::jwt {

std::string sign(const nlohmann::json& claims, std::string_view secret);

struct VerifyOptions {
    /** Seconds since the epoch. */
    std::int64_t now = 0;
    /** When the token names an audience it must be this one. */
    std::string_view audience = "authenticated";
};

/**
 * The token's claims when its header says HS256, its signature matches, it has not
 * expired and any audience it names is the expected one; otherwise the reason.
 */
std::expected<nlohmann::json, std::string> verify(std::string_view token, std::string_view secret,
                                                  const VerifyOptions& options);

/** The anon key: role "anon", issuer "supabase", five years of validity from now. */
std::string make_anon_key(std::string_view secret, std::int64_t now);

}  // namespace dovrane::backend::jwt
