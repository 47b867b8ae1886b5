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
    const std::size_t length = rules::character_count(password);
    if (length < passwords::kMinimumLength) {
        auto error = fail(422, "weak_password", "Password should be at least 6 characters.");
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
                                           const nlohmann::json& user_metadata) {
    auto inserted = run(
        connection,
        "INSERT INTO auth.users (email, encrypted_password, email_confirmed_at, raw_app_meta_data, "
        "raw_user_meta_data) VALUES ($1, $2, now(), "
        "'{\"provider\":\"email\",\"providers\":[\"email\"]}', "
        "$3::jsonb) ON CONFLICT (email) DO NOTHING RETURNING id::text",
        {email, password_hash, user_metadata.dump()});
    if (!inserted) return std::unexpected(inserted.error());
    if (inserted->rows() == 0) return std::optional<std::string>();
    std::string user_id(inserted->value(0, 0));
    const nlohmann::json identity = {
        {"sub", user_id}, {"email", email}, {"email_verified", true}, {"phone_verified", false}};
    auto identified =
        run(connection,
            "INSERT INTO auth.identities (provider_id, user_id, identity_data, provider) "
            "VALUES ($1::uuid::text, $1::uuid, $2::jsonb, 'email')",
            {user_id, identity.dump()});
    if (!identified) return std::unexpected(identified.error());
    return std::optional<std::string>(std::move(user_id));
}

}  // namespace dovrane::backend::auth::accounts
