#pragma once

#include <httplib.h>

#include "common/context.hpp"

namespace dovrane::backend::auth {

/** Adds this API's routes to the server. */
void register_routes(httplib::Server& server, Context& context);

/** Operator command: a confirmed account with this e-mail and password; 0 on success. */
int create_user(Context& context, const std::string& email, const std::string& password);
/** Operator command: sets the administrator flag of the account's profile; 0 on success. */
int make_admin(Context& context, const std::string& email);

}  // namespace dovrane::backend::auth
