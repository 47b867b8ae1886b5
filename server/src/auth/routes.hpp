#pragma once

#include <httplib.h>

#include <memory>

#include "auth/rate_limiter.hpp"
#include "common/context.hpp"

// The auth API's route groups; auth_api.cpp adds them all under /auth/v1.
namespace dovrane::backend::auth {

/** Sign-up, tokens (password and refresh), the current user, sign-out. */
void add_account_routes(httplib::Server& server, Context& context,
                        const std::shared_ptr<RateLimiter>& limiter);
/** The password-reset e-mail. */
void add_recovery_routes(httplib::Server& server, Context& context,
                         const std::shared_ptr<RateLimiter>& limiter);
/** The mailed links: sign-up confirmation, change of address and password reset. */
void add_verify_routes(httplib::Server& server, Context& context);
/** TOTP enrolment, challenges, verification and removal. */
void add_factor_routes(httplib::Server& server, Context& context,
                       const std::shared_ptr<RateLimiter>& limiter);

/** The answer when too many attempts came from one address or for one account. */
inline constexpr const char* kTooManyRequests = "Too many requests. Please try again later.";

}  // namespace dovrane::backend::auth
