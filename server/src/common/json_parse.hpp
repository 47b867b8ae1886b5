#pragma once

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <string_view>

// Every JSON text that comes from outside is parsed here. Deeply nested input is refused
// while it is read: copying, printing or freeing a value recurses once per level, so a body
// of nothing but brackets would otherwise exhaust a worker's stack.
namespace dovrane::backend::json_input {

/** Objects and arrays may nest this deep; one more level is refused. */
inline constexpr int kMaxDepth = 64;

enum class Fault : std::uint8_t { Invalid, TooDeep };

std::expected<nlohmann::json, Fault> parse(std::string_view text, int max_depth = kMaxDepth);

}  // namespace dovrane::backend::json_input
