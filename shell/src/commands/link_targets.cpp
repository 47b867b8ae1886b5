#include "commands/link_targets.hpp"

#include <array>
#include <regex>
#include <string>

#include "acl/permissions.hpp"

namespace dovrane::commands {

bool opener_url_allowed(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kScope = {"mailto:*", "tel:*", "http://*",
                                                               "https://*"};
    // Control characters never belong in an address handed to another program.
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    for (auto pattern : kScope) {
        if (acl::glob_match(pattern, url)) return true;
    }
    return false;
}

bool shell_open_allowed(std::string_view target) {
    static const std::regex kPattern(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)",
                                     std::regex::ECMAScript);
    for (char c : target) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return std::regex_search(target.begin(), target.end(), kPattern);
}

}  // namespace dovrane::commands
