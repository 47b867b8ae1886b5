/*
 * Computes and checks six-digit time-based codes and seals factor secrets for storage.
 * `code_for_step` derives a code from a raw secret and a 30-second step number. `accepted_step`
 * compares a submitted code against the steps around now and refuses any step at or before the
 * last one accepted. `seal_secret` and `open_secret` are inverses: libsodium's secretbox under a
 * key derived from the server secret, stored as a version prefix plus base64url of the nonce
 * followed by the boxed bytes.
 */
#include "auth/totp.hpp"

#include <sodium.h>

#include <array>
#include <ranges>
#include <stdexcept>

#include "auth/auth_rules.hpp"
#include "common/crypto.hpp"

namespace dovrane::backend::totp {
namespace {

// `open_secret` rejects any text that lacks this prefix.
constexpr std::string_view kSealPrefix = "v1:";

// Both sealing and opening pass through here, so libsodium is initialised before either of them
// uses it. secretbox reads crypto_secretbox_KEYBYTES (32) bytes of the key, which an HMAC-SHA256
// digest supplies.
std::string seal_key(std::string_view key_material) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    // A key of its own for this one purpose, so the server secret is never used twice alike.
    return crypto::hmac_sha256(key_material, "dovrane totp factor secrets v1");
}

}  // namespace

// Examples: 59 gives step 1, -1 gives -1, -30 gives -1 and -31 gives -2. Plain truncating division
// would put -1 in step 0.
std::int64_t step_at(std::int64_t unix_seconds) {
    // Floor division, so times before the epoch (only ever seen in tests) stay consistent.
    return unix_seconds >= 0 ? unix_seconds / kStepSeconds
                             : -((-unix_seconds + kStepSeconds - 1) / kStepSeconds);
}

std::string code_for_step(std::string_view secret, std::int64_t step) {
    std::array<char, 8> counter{};
    // A negative step converts modulo 2^64, so every step has a distinct 8-byte counter. Step 1,
    // for example, is seven zero bytes followed by 01.
    auto value = static_cast<std::uint64_t>(step);
    // Big-endian: the last byte holds the lowest bits.
    for (char& byte : std::views::reverse(counter)) {
        byte = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    const std::string mac = crypto::hmac_sha1(secret, {counter.data(), counter.size()});
    // Dynamic truncation. The offset is 0 to 15, so offset + 3 is at most 18, inside SHA-1's
    // 20-byte MAC. The & 0x7F below clears the top bit, giving a 31-bit value.
    const auto offset = static_cast<std::size_t>(mac.back() & 0x0F);
    const std::uint32_t binary =
        (static_cast<std::uint32_t>(static_cast<unsigned char>(mac[offset]) & 0x7F) << 24) |
        (static_cast<std::uint32_t>(static_cast<unsigned char>(mac[offset + 1])) << 16) |
        (static_cast<std::uint32_t>(static_cast<unsigned char>(mac[offset + 2])) << 8) |
        static_cast<std::uint32_t>(static_cast<unsigned char>(mac[offset + 3]));
    // The modulus has to equal 10^kDigits, which keeps the padding count non-negative. For
    // example, 1234 becomes "001234".
    std::string code = std::to_string(binary % 1'000'000);
    return std::string(static_cast<std::size_t>(kDigits) - code.size(), '0') + code;
}

std::optional<std::int64_t> accepted_step(std::string_view secret, std::string_view code,
                                          std::int64_t now,
                                          std::optional<std::int64_t> last_accepted_step) {
    // Wrong length or a non-digit character is refused before any HMAC work is done.
    if (code.size() != static_cast<std::size_t>(kDigits)) return std::nullopt;
    for (const char c : code) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const std::int64_t current = step_at(now);
    std::optional<std::int64_t> matched;
    // Every candidate is computed and compared, so the answer takes the same work either way.
    for (const std::int64_t step : {current - 1, current, current + 1}) {
        // `!matched` keeps the earliest step whose code matches.
        if (crypto::constant_time_equal(code_for_step(secret, step), code) && !matched) {
            matched = step;
        }
    }
    // If the last accepted step is 100, a match at 100 or at 99 is refused and one at 101 is
    // accepted.
    if (matched && last_accepted_step && *matched <= *last_accepted_step) return std::nullopt;
    return matched;
}

// These are raw bytes, so the caller must base32-encode them before `otpauth_uri`.
std::string new_secret() { return crypto::random_bytes(kSecretBytes); }

std::string otpauth_uri(std::string_view issuer, std::string_view account,
                        std::string_view base32_secret) {
    // The issuer appears both in the label and in the issuer parameter, so it is encoded once and
    // used twice.
    const std::string encoded_issuer = auth::rules::percent_encode(issuer);
    return "otpauth://totp/" + encoded_issuer + ":" + auth::rules::percent_encode(account, "@") +
           "?secret=" + std::string(base32_secret) + "&issuer=" + encoded_issuer;
}

std::string seal_secret(std::string_view secret, std::string_view key_material) {
    const std::string key = seal_key(key_material);
    const std::string nonce = crypto::random_bytes(crypto_secretbox_NONCEBYTES);
    // The easy API writes the MAC followed by the ciphertext, which is MACBYTES plus the secret's
    // length.
    std::string sealed(crypto_secretbox_MACBYTES + secret.size(), '\0');
    if (crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data()),
                              reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                              reinterpret_cast<const unsigned char*>(nonce.data()),
                              reinterpret_cast<const unsigned char*>(key.data())) != 0) {
        throw std::runtime_error("sealing a factor secret failed");
    }
    // A fresh random nonce on each call means sealing the same secret twice gives different text.
    // The layout is the prefix, then base64url of the 24-byte nonce, the 16-byte MAC and the
    // ciphertext.
    return std::string(kSealPrefix) + crypto::base64url_encode(nonce + sealed);
}

std::optional<std::string> open_secret(std::string_view sealed, std::string_view key_material) {
    if (!sealed.starts_with(kSealPrefix)) return std::nullopt;
    const auto bytes = crypto::base64url_decode(sealed.substr(kSealPrefix.size()));
    // The shortest valid input is a nonce and a MAC, which is what sealing an empty secret
    // produces.
    if (!bytes || bytes->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    const std::string key = seal_key(key_material);
    // For example, a 20-byte secret seals to 60 bytes, so cipher_size is 36 and the opened secret
    // is 20 bytes.
    const std::size_t cipher_size = bytes->size() - crypto_secretbox_NONCEBYTES;
    std::string secret(cipher_size - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(secret.data()),
            reinterpret_cast<const unsigned char*>(bytes->data()) + crypto_secretbox_NONCEBYTES,
            cipher_size, reinterpret_cast<const unsigned char*>(bytes->data()),
            reinterpret_cast<const unsigned char*>(key.data())) != 0) {
        // A different key, or any changed byte, fails the MAC check and yields nullopt.
        return std::nullopt;
    }
    return secret;
}

}  // namespace dovrane::backend::totp
