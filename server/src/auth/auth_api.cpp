/*
 * Registers the auth API's HTTP routes and implements two operator commands. register_routes
 * shares one rate limiter among the account, recovery and factor routes. It then answers any other
 * path under /auth/v1/ with a JSON 404. create_user and make_admin validate their input and do
 * their database work in a single in_transaction call. They print one result line and return a
 * process exit code: 0 on success, 1 for failures reported through report, and 2 for a password
 * below the operator minimum.
 */
#include "auth/auth_api.hpp"

#include <iostream>
#include <memory>

#include "auth/accounts.hpp"
#include "auth/auth_rules.hpp"
#include "auth/passwords.hpp"
#include "auth/routes.hpp"

namespace dovrane::backend::auth {
namespace {

/** Operator-made accounts guard administration, so they ask for more than sign-up does. */
constexpr std::size_t kOperatorMinimumPassword = 8;

// Prints the error's msg field, or "failed" when it has none, and gives the exit code 1.
int report(const http::ApiError& error) {
    std::cerr << "dovrane-backend: " << error.body.value("msg", std::string("failed")) << "\n";
    return 1;
}

}  // namespace

void register_routes(httplib::Server& server, Context& context) {
    // A single limiter instance is passed to three route groups, so they draw on the same
    // per-minute allowance; the verify routes get none.
    auto limiter = std::make_shared<RateLimiter>(context.config.rate_limit_per_minute);
    add_account_routes(server, context, limiter);
    add_recovery_routes(server, context, limiter);
    add_verify_routes(server, context);
    add_factor_routes(server, context, limiter);
    // Anything else under the prefix gets an answer the client can read, not an empty 404.
    const auto not_found = route([](const httplib::Request&) -> Outcome<Reply> {
        return std::unexpected(fail(404, "not_found", "Not found"));
    });
    // These catch-all patterns are added after the specific routes. httplib tries a method's
    // handlers in the order they were added, so the catch-all must stay last.
    server.Get(R"(/auth/v1/.*)", not_found);
    server.Post(R"(/auth/v1/.*)", not_found);
    server.Put(R"(/auth/v1/.*)", not_found);
    server.Patch(R"(/auth/v1/.*)", not_found);
    server.Delete(R"(/auth/v1/.*)", not_found);
}

int create_user(Context& context, const std::string& email, const std::string& password) {
    std::string secret = password;
    // Drops the one trailing carriage return that a line read from CRLF input keeps. Only one is
    // removed.
    if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    auto address = accounts::checked_email(email);
    if (!address) return report(address.error());
    // The stricter operator floor is checked first and has its own exit code 2. check_new_password
    // below still applies the upper limit.
    if (rules::character_count(secret) < kOperatorMinimumPassword) {
        std::cerr << "dovrane-backend: the password (read from standard input) must have at least "
                  << kOperatorMinimumPassword << " characters\n";
        return 2;
    }
    if (auto strong = accounts::check_new_password(secret); !strong) return report(strong.error());
    // A hashing failure carries a plain string, so it is printed directly rather than through
    // report.
    auto hash = passwords::hash(secret, context.config);
    if (!hash) {
        std::cerr << "dovrane-backend: " << hash.error() << "\n";
        return 1;
    }
    auto created = in_transaction(context, [&](pg::Connection& connection) -> Outcome<std::string> {
        auto user_id =
            accounts::create(connection, *address, *hash, nlohmann::json::object(), true);
        if (!user_id) return std::unexpected(user_id.error());
        // A taken address comes back as nullopt. Turning it into an error here makes
        // in_transaction roll back.
        if (!*user_id) {
            return std::unexpected(
                fail(422, "user_already_exists", "an account with this e-mail already exists"));
        }
        // The profile row too, so that the account can be made an administrator straight away.
        auto profile = run(
            connection,
            "INSERT INTO dovrane.users (uid, email) VALUES ($1::uuid, $2) ON CONFLICT DO NOTHING",
            {*user_id, *address});
        if (!profile) return std::unexpected(profile.error());
        return **user_id;
    });
    if (!created) return report(created.error());
    std::cout << "created the account " << *address << " (user id " << *created << ")\n";
    return 0;
}

int make_admin(Context& context, const std::string& email) {
    // When the text is not a valid address, it is looked up exactly as typed. Otherwise the
    // normalised form is used, matching how accounts are stored.
    const std::string address = accounts::checked_email(email).value_or(email);
    auto made = in_transaction(context, [&](pg::Connection& connection) -> Outcome<std::string> {
        auto account =
            run(connection, "SELECT id::text FROM auth.users WHERE email = $1", {address});
        if (!account) return std::unexpected(account.error());
        if (account->rows() == 0) {
            return std::unexpected(
                fail(404, "user_not_found", "there is no account for " + address));
        }
        std::string user_id(account->value(0, 0));
        auto updated = run(
            connection, "UPDATE dovrane.users SET is_admin = true WHERE uid = $1::uuid", {user_id});
        if (!updated) return std::unexpected(updated.error());
        // affected() is compared as text. "0" means the account has no profile row, which
        // create_user would have made.
        if (updated->affected() != "1") {
            return std::unexpected(
                fail(404, "user_not_found",
                     "the account " + address +
                         " has no profile yet (it is made when the user signs up)"));
        }
        return user_id;
    });
    if (!made) return report(made.error());
    std::cout << address << " (user id " << *made << ") is now an administrator\n";
    return 0;
}

}  // namespace dovrane::backend::auth
