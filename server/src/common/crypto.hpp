#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Small wrappers over OpenSSL and libsodium for the backend's tokens, hashes and secrets.
namespace dovrane::backend::crypto {

std::string base64url_encode(std::string_view bytes);
std::optional<std::string> base64url_decode(std::string_view text);
std::string base64_encode(std::string_view bytes);

/** Raw 32-byte HMAC-SHA256 of data under key. */
std::string hmac_sha256(std::string_view key, std::string_view data);
/** Raw 20-byte HMAC-SHA1, as TOTP uses. */
std::string hmac_sha1(std::string_view key, std::string_view data);
std::string sha256_hex(std::string_view data);

std::string random_bytes(std::size_t count);
/** Lower-case hex of count random bytes. */
std::string random_hex(std::size_t count);
/** A random UUID (version 4) in its canonical text form. */
std::string random_uuid();

bool constant_time_equal(std::string_view a, std::string_view b);

/** RFC 4648 base32 without padding, upper case, as authenticator apps expect. */
std::string base32_encode(std::string_view bytes);
std::optional<std::string> base32_decode(std::string_view text);

}  // namespace dovrane::backend::crypto
