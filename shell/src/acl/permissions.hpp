#pragma once

// The permission model: named permission sets grant commands; a capability unions sets and
// says which windows and which content origin receive them. The table is resolved once at
// start-up into the set of commands each (window label, origin) may call.

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/error.hpp"

namespace dovrane::acl {

struct PermissionSet {
    std::string_view name;                   // "core:window:default", "http:allow-fetch", ...
    std::vector<std::string_view> commands;  // full command names it grants
    std::vector<std::string_view> includes;  // other sets it is made of
};

struct Capability {
    std::string_view identifier;                // "main"
    std::string_view window_pattern;            // glob over window labels ("main", "*")
    std::string_view origin;                    // the only content origin admitted
    std::vector<std::string_view> permissions;  // set names
};

class PermissionTable {
  public:
    // Resolves the capability's sets (recursively) into commands; an unknown set name or an
    // include cycle is a build fault and reported as an error.
    static Result<PermissionTable> resolve(const Capability& capability,
                                           std::span<const PermissionSet> sets);

    [[nodiscard]] bool allows(std::string_view window_label, std::string_view origin,
                              std::string_view command) const;

    [[nodiscard]] const std::set<std::string, std::less<>>& commands() const { return commands_; }

  private:
    std::string window_pattern_;
    std::string origin_;
    std::set<std::string, std::less<>> commands_;
};

// Glob with "*" (any run of characters) and "?" (one character), as window patterns use.
bool glob_match(std::string_view pattern, std::string_view text);

// The text every refusal carries, so the page can tell a refusal from a failure.
std::string refusal_message(std::string_view command);

// The shell's permission sets and its one capability.
std::span<const PermissionSet> builtin_permission_sets();
Capability main_capability(std::string_view origin);

}  // namespace dovrane::acl
