#pragma once

#include <jsc/jsc.h>

#include <cstdint>
#include <vector>

#include "ipc/command.hpp"
#include "util/error.hpp"

namespace dovrane::ipc {

// Converts a value posted by the page into JSON. Typed arrays and array buffers become
// Json binary values; functions, symbols and nesting deeper than a sane limit are refused.
Result<Json> json_from_jsc(JSCValue* value);

// Builds the reply values handed back to the page.
JSCValue* jsc_from_json(JSCContext* context, const Json& value);
JSCValue* jsc_uint8_array(JSCContext* context, const std::vector<std::uint8_t>& bytes);

}  // namespace dovrane::ipc
