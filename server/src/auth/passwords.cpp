/*
 * Wraps libsodium's argon2id string hashing: hash builds a PHC string with the configured costs,
 * verify checks a password against such a string, and verify_dummy spends a verify's work on a
 * hash built once per process.
 */
#include "auth/passwords.hpp"

#include <sodium.h>

#include <array>
#include <mutex>

#include "common/crypto.hpp"

namespace dovrane::backend::auth::passwords {

std::expected<std::string, std::string> hash(std::string_view password, const Config& config) {
    // sodium_init is called on every use; it returns 1 when libsodium is already initialized, so
    // only a negative result means failure.
    if (sodium_init() < 0) return std::unexpected("libsodium could not start");
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str_alg(out.data(), password.data(), password.size(),
                              static_cast<unsigned long long>(config.argon2_ops_limit),
                              config.argon2_mem_limit, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return std::unexpected("the password could not be hashed (out of memory)");
    }
    // out is zero-filled and libsodium writes a NUL-terminated string, so the string stops at the
    // hash's end.
    return std::string(out.data());
}

bool verify(std::string_view password, const std::string& stored_hash) {
    if (sodium_init() < 0) return false;
    return crypto_pwhash_str_verify(stored_hash.c_str(), password.data(), password.size()) == 0;
}

void verify_dummy(std::string_view password, const Config& config) {
    static std::once_flag once;
    static std::string dummy;
    // The dummy hash is built once, on first use, from a random password. If hashing fails the
    // dummy stays empty and later calls skip the verify.
    std::call_once(once, [&config] { dummy = hash(crypto::random_hex(16), config).value_or(""); });
    if (!dummy.empty()) verify(password, dummy);
}

}  // namespace dovrane::backend::auth::passwords
