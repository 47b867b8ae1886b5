#pragma once

#include <string>

#include "mail/mailer.hpp"

// The e-mails the auth API sends, each carrying one link to the backend's verify address.
namespace dovrane::backend::auth::emails {

/** Asks the owner of a new account's address to confirm that it is theirs. */
mail::Message confirm_signup(const std::string& to, const std::string& link);
/** Sent to the new address of a requested change: the change waits for this link. */
mail::Message confirm_email_change(const std::string& to, const std::string& link);
/** The password-reset link. */
mail::Message reset_password(const std::string& to, const std::string& link);

}  // namespace dovrane::backend::auth::emails
