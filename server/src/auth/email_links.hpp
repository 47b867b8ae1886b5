#pragma once

#include <string>

#include "auth/auth_support.hpp"
#include "mail/mailer.hpp"

// The single-use tokens of the links the auth API mails: only their hashes are stored, and
// each link leads to the backend's verify address, which then sends the browser to the site.
namespace dovrane::backend::auth::email_links {

struct LinkToken {
    /** What goes into the link; never stored. */
    std::string token;
    /** What the database keeps and looks the link up by. */
    std::string hash;
};

/** A new random token and its hash. */
LinkToken new_token();
/** The hash a presented token is looked up by. */
std::string hash_of(const std::string& token);

/** The verify address for a token of `type` ("signup", "email_change", "recovery"). */
std::string verify_link(const Config& config, const std::string& token, const std::string& type,
                        const std::string& redirect);

/** Sends the e-mail; when it cannot be sent the reason is logged and `failure` answered. */
Outcome<void> send(Context& context, const mail::Message& message, const std::string& failure);

}  // namespace dovrane::backend::auth::email_links
