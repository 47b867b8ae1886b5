#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Time-based one-time codes (RFC 6238: HMAC-SHA1, 6 digits, 30-second steps) and the
// sealing of factor secrets at rest.
namespace dovrane::backend::totp {

inline constexpr std::int64_t kStepSeconds = 30;
inline constexpr int kDigits = 6;
/** 160 bits, the size RFC 4226 recommends for SHA-1. */
inline constexpr std::size_t kSecretBytes = 20;

std::int64_t step_at(std::int64_t unix_seconds);

/** The six-digit code of a raw secret for one time step. */
std::string code_for_step(std::string_view secret, std::int64_t step);

/**
 * The step a code belongs to when it is the code of the current step or one step either
 * side, and later than the last step this factor accepted; nullopt otherwise, so that no
 * code is ever accepted twice.
 */
std::optional<std::int64_t> accepted_step(std::string_view secret, std::string_view code,
                                          std::int64_t now,
                                          std::optional<std::int64_t> last_accepted_step);

/** A fresh random secret of kSecretBytes raw bytes. */
std::string new_secret();

/** otpauth://totp/<issuer>:<account>?secret=…&issuer=…, the address authenticator apps read. */
std::string otpauth_uri(std::string_view issuer, std::string_view account,
                        std::string_view base32_secret);

/**
 * The secret encrypted and authenticated under a key derived from `key_material` (the
 * server's own secret), as text for the database: a copied table alone reveals no secret.
 */
std::string seal_secret(std::string_view secret, std::string_view key_material);
/** The secret back, or nullopt when the text was not sealed under this key or was altered. */
std::optional<std::string> open_secret(std::string_view sealed, std::string_view key_material);

}  // namespace dovrane::backend::totp
