/*
 * Validates e-mail addresses and new passwords, and writes e-mail accounts to the auth tables.
 * checked_email normalises an address before checking its length and format. check_new_password
 * measures a password in UTF-8 characters against the password limits. create inserts the user row
 * and then its e-mail identity on the caller's connection; create_user runs it inside
 * in_transaction, so both inserts commit or roll back together. mark_email_confirmed updates the
 * same two rows when an address is proven.
 */
#include "auth/accounts.hpp"

#include "auth/auth_rules.hpp"
#include "auth/passwords.hpp"
#include "mail/mailer.hpp"

namespace dovrane::backend::auth::accounts {
Outcome<std::string> checked_email(const std::string& email) {
    std::string normalised = rules::normalise_email(email);
    if (normalised.size() > 255 || !mail::is_valid_address(normalised)) {
        return std::unexpected(
            fail(400, "validation_failed", "Unable to validate email address: invalid format"));
    }
    return normalised;
}

Outcome<void> check_new_password(const std::string& password) {
    // Characters are counted, not bytes: "é" takes two bytes in UTF-8 but counts as one.
    const std::size_t length = rules::character_count(password);
    if (length < passwords::kMinimumLength) {
        auto error = fail(422, "weak_password", "Password should be at least 6 characters.");
        // Clients read weak_password.reasons, which here is ["length"], to tell the user why the
        // password was refused.
        error.body["weak_password"] = {{"reasons", {"length"}}};
        return std::unexpected(error);
    }
    if (length > passwords::kMaximumLength) {
        return std::unexpected(
            fail(422, "validation_failed", "Password cannot be longer than 1024 characters"));
    }
    return {};
}

Outcome<std::optional<std::string>> create(pg::Connection& connection, const std::string& email,
                                           const std::string& password_hash,
                                           const nlohmann::json& user_metadata, bool confirmed) {
    // ON CONFLICT (email) DO NOTHING turns a taken address into zero returned rows rather than a
    // database error. email_confirmed_at is now() only when $4 is "true" and NULL otherwise.
    auto inserted = run(
        connection,
        "INSERT INTO auth.users (email, encrypted_password, email_confirmed_at, raw_app_meta_data, "
        "raw_user_meta_data) VALUES ($1, $2, CASE WHEN $4::boolean THEN now() END, "
        "'{\"provider\":\"email\",\"providers\":[\"email\"]}', "
        "$3::jsonb) ON CONFLICT (email) DO NOTHING RETURNING id::text",
        {email, password_hash, user_metadata.dump(), confirmed ? "true" : "false"});
    if (!inserted) return std::unexpected(inserted.error());
    // An empty optional means the address is taken; it is not a failure.
    if (inserted->rows() == 0) return std::optional<std::string>();
    std::string user_id(inserted->value(0, 0));
    const nlohmann::json identity = {{"sub", user_id},
                                     {"email", email},
                                     {"email_verified", confirmed},
                                     {"phone_verified", false}};
    // The identity uses the new user id both as provider_id (text) and as user_id (uuid).
    auto identified =
        run(connection,
            "INSERT INTO auth.identities (provider_id, user_id, identity_data, provider) "
            "VALUES ($1::uuid::text, $1::uuid, $2::jsonb, 'email')",
            {user_id, identity.dump()});
    if (!identified) return std::unexpected(identified.error());
    return std::optional<std::string>(std::move(user_id));
}

Outcome<void> mark_email_confirmed(pg::Connection& connection, const std::string& user_id) {
    // coalesce keeps an earlier confirmation time. The second statement merges the user's current
    // email and email_verified = true into the identity data.
    for (const char* sql :
         {"UPDATE auth.users SET email_confirmed_at = coalesce(email_confirmed_at, now()), "
          "updated_at = now() WHERE id = $1::uuid",
          "UPDATE auth.identities SET identity_data = identity_data || jsonb_build_object("
          "'email', (SELECT email FROM auth.users WHERE id = $1::uuid), 'email_verified', true), "
          "updated_at = now() WHERE user_id = $1::uuid AND provider = 'email'"}) {
        // Returns at the first failed statement; the enclosing transaction decides whether an
        // earlier update stays.
        if (auto done = run(connection, sql, {user_id}); !done) {
            return std::unexpected(done.error());
        }
    }
    return {};
}

}  // namespace dovrane::backend::auth::accounts
