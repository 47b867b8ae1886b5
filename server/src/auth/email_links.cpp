/*
 * Creates the single-use tokens for mailed auth links, builds the verify address a link points at,
 * and sends the mail, logging any failure and turning it into a 500. new_token hashes through
 * hash_of, so a token presented later and passed through hash_of finds the stored value.
 */
#include "auth/email_links.hpp"

#include <iostream>

#include "auth/auth_rules.hpp"
#include "common/crypto.hpp"

namespace dovrane::backend::auth::email_links {

LinkToken new_token() {
    // The token is 32 random bytes encoded as base64url, whose alphabet needs no escaping in the
    // query string that verify_link builds.
    std::string token = crypto::base64url_encode(crypto::random_bytes(32));
    std::string hash = hash_of(token);
    return {.token = std::move(token), .hash = std::move(hash)};
}

std::string hash_of(const std::string& token) { return crypto::sha256_hex(token); }

std::string verify_link(const Config& config, const std::string& token, const std::string& type,
                        const std::string& redirect) {
    return config.public_url + "/auth/v1/verify?token=" + token + "&type=" + type +
           "&redirect_to=" + rules::percent_encode(redirect);
}

Outcome<void> send(Context& context, const mail::Message& message, const std::string& failure) {
    if (auto sent = context.mailer.send(message); !sent) {
        std::cerr << "dovrane-backend: \"" << message.subject
                  << "\" could not be sent: " << sent.error() << "\n";
        return std::unexpected(fail(500, "unexpected_failure", failure));
    }
    return {};
}

}  // namespace dovrane::backend::auth::email_links
