#pragma once

#include <httplib.h>

#include "common/context.hpp"

namespace dovrane::backend::functions {

/** Adds this API's routes to the server. */
void register_routes(httplib::Server& server, Context& context);

}  // namespace dovrane::backend::functions
