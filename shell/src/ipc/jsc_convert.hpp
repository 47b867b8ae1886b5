#pragma once

#include <jsc/jsc.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ipc/command.hpp"
#include "util/error.hpp"

namespace dovrane::ipc {

// WebKit's script message channel carries only JSON-like values (a typed array arrives as a
// plain object of indices), so bytes cross it as Base64 text in an object with this one key,
// in both directions. The page's entry script (scripts/ipc.js) uses the same key.
inline constexpr const char* kBytesKey = "$dovraneBytes";
// Large bytes go ahead of the call in parts (see staged_bytes.hpp) and cross as the list of the
// parts' tokens under this key.
inline constexpr const char* kStagedKey = "$dovraneStaged";

// Takes the staged bytes a token names, for the page whose call is being converted.
using TakeStaged = std::function<Result<std::vector<std::uint8_t>>(const std::string& token)>;

// The text of a string value; empty when the engine gives none.
std::string string_from_jsc(JSCValue* value);

// Converts a value posted by the page into JSON. Tagged bytes become Json binary values;
// staged bytes are taken through `take_staged`; functions, symbols and nesting deeper than a
// sane limit are refused.
Result<Json> json_from_jsc(JSCValue* value, const TakeStaged& take_staged);

// Builds the reply values handed back to the page; Json binary values become tagged bytes.
JSCValue* jsc_from_json(JSCContext* context, const Json& value);
JSCValue* jsc_bytes(JSCContext* context, const std::vector<std::uint8_t>& bytes);

}  // namespace dovrane::ipc
