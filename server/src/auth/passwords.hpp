#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "common/config.hpp"

// Passwords are kept only as argon2id hashes in PHC string form.
namespace dovrane::backend::auth::passwords {

/** Fewer characters than this are refused as weak, as the hosted service does. */
inline constexpr std::size_t kMinimumLength = 6;
/** A bound on what is hashed, so one request cannot make the server hash megabytes. */
inline constexpr std::size_t kMaximumLength = 1024;

std::expected<std::string, std::string> hash(std::string_view password, const Config& config);
bool verify(std::string_view password, const std::string& stored_hash);
/**
 * Verifies against a hash of a password nobody knows: the work an unknown account costs,
 * so that the answer's timing does not tell which e-mail addresses have accounts.
 */
void verify_dummy(std::string_view password, const Config& config);

}  // namespace dovrane::backend::auth::passwords
