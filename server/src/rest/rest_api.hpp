#pragma once

#include <httplib.h>

#include "common/context.hpp"

namespace dovrane::backend::rest {

/** Adds this API's routes to the server. */
void register_routes(httplib::Server& server, Context& context);

}  // namespace dovrane::backend::rest
