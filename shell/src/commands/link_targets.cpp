/*
 * Two checks decide whether an address from a page may go to the desktop's default handler. Both
 * refuse any address that holds a control byte. The opener accepts an address when one of four
 * glob patterns matches it, and the shell accepts one when the regular expression matches from its
 * start.
 */
#include "commands/link_targets.hpp"

#include <algorithm>
#include <array>
#include <regex>
#include <string>

#include "acl/permissions.hpp"

namespace dovrane::commands {

namespace {

// Control characters never belong in an address handed to another program.
bool has_control_characters(std::string_view text) {
    return std::ranges::any_of(
        text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

bool opener_url_allowed(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kScope = {"mailto:*", "tel:*", "http://*",
                                                               "https://*"};
    if (has_control_characters(url)) return false;
    return std::ranges::any_of(
        kScope, [url](std::string_view pattern) { return acl::glob_match(pattern, url); });
}

bool shell_open_allowed(std::string_view target) {
    static const std::regex kPattern(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)",
                                     std::regex::ECMAScript);
    if (has_control_characters(target)) return false;
    return std::regex_search(target.begin(), target.end(), kPattern);
}

}  // namespace dovrane::commands
