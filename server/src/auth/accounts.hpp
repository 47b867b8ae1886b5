#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "auth/auth_support.hpp"

// Accounts: e-mail and password rules, the creation of e-mail accounts and their confirmation.
namespace dovrane::backend::auth::accounts {

/** The e-mail normalised and checked; a validation error when it is not an address. */
Outcome<std::string> checked_email(const std::string& email);
/** A new password the rules accept; the weak-password error the client reads otherwise. */
Outcome<void> check_new_password(const std::string& password);

/**
 * An account with an e-mail identity; nullopt when the e-mail is already taken. `confirmed`
 * is for accounts an operator vouches for; a sign-up's address waits for its mailed link.
 */
Outcome<std::optional<std::string>> create(pg::Connection& connection, const std::string& email,
                                           const std::string& password_hash,
                                           const nlohmann::json& user_metadata, bool confirmed);

/** Marks the account's address as its holder's own, on the account and on its identity. */
Outcome<void> mark_email_confirmed(pg::Connection& connection, const std::string& user_id);

}  // namespace dovrane::backend::auth::accounts
