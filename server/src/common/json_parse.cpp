#include "common/json_parse.hpp"

namespace dovrane::backend::json_input {
namespace {

/** Thrown from the parser's callback to stop reading at the first level too deep. */
struct TooDeep {};

}  // namespace

std::expected<nlohmann::json, Fault> parse(std::string_view text, int max_depth) {
    // The callback sees each container as it opens, with the number of containers around it.
    const auto guard = [max_depth](int depth, nlohmann::json::parse_event_t event,
                                   nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= max_depth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        auto value = nlohmann::json::parse(text, guard, false);
        if (value.is_discarded()) return std::unexpected(Fault::Invalid);
        return value;
    } catch (const TooDeep&) {
        return std::unexpected(Fault::TooDeep);
    }
}

}  // namespace dovrane::backend::json_input
