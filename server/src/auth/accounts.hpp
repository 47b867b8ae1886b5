#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "auth/auth_support.hpp"

// Accounts: e-mail and password rules and the creation of a confirmed e-mail account.
namespace dovrane::backend::auth::accounts {

/** The e-mail normalised and checked; a validation error when it is not an address. */
Outcome<std::string> checked_email(const std::string& email);
/** A new password the rules accept; the weak-password error the client reads otherwise. */
Outcome<void> check_new_password(const std::string& password);

/**
 * A confirmed account with an e-mail identity; nullopt when the e-mail is already taken.
 * Local accounts need no confirmation e-mail: the address is confirmed at once.
 */
Outcome<std::optional<std::string>> create(pg::Connection& connection, const std::string& email,
                                           const std::string& password_hash,
                                           const nlohmann::json& user_metadata);

}  // namespace dovrane::backend::auth::accounts
