#include "commands/link_targets.hpp"

#include <array>
#include <regex>
#include <string>

#include "acl/permissions.hpp"

namespace dovrane::commands {

namespace {

// Control characters never belong in an address handed to another program.
bool has_control_characters(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    }
    return false;
}

}  // namespace

bool opener_url_allowed(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kScope = {"mailto:*", "tel:*", "http://*",
                                                               "https://*"};
    if (has_control_characters(url)) return false;
    for (auto pattern : kScope) {
        if (acl::glob_match(pattern, url)) return true;
    }
    return false;
}

bool shell_open_allowed(std::string_view target) {
    static const std::regex kPattern(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)",
                                     std::regex::ECMAScript);
    if (has_control_characters(target)) return false;
    return std::regex_search(target.begin(), target.end(), kPattern);
}

}  // namespace dovrane::commands
