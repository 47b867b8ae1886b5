/*
 * Resolves a capability's named permission sets into one flat set of command names, following each
 * set's includes depth-first, and keeps the capability's window glob and origin beside that set.
 * `allows` then admits a call only when the origin equals the stored one exactly, the window label
 * matches the glob, and the command is in the set. `glob_match` is the matcher used for the label
 * check.
 */
#include "acl/permissions.hpp"

#include <functional>

namespace dovrane::acl {

// Trace "m*n" against "main": 'm' matches; '*' is remembered with mark at 'a'; 'n' fails against
// 'a' and then 'i', so the star absorbs one more character each time; 'n' then matches 'n' and
// both ends are reached, so the result is true.
bool glob_match(std::string_view pattern, std::string_view text) {
    // Iterative matcher with single-star backtracking: linear enough for labels and URLs.
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = std::string_view::npos;
    std::size_t mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Records the star and where its run starts; at first the star matches nothing.
            star = p++;
            mark = t;
        } else if (star != std::string_view::npos) {
            // On a mismatch after a star, this retries just past the star with the star's run one
            // character longer.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars match the empty rest. An empty pattern matches only empty text.
    return p == pattern.size();
}

std::string refusal_message(std::string_view command) {
    return "Command " + std::string(command) + " not allowed by ACL";
}

Result<PermissionTable> PermissionTable::resolve(const Capability& capability,
                                                 std::span<const PermissionSet> sets) {
    PermissionTable table;
    table.window_pattern_ = capability.window_pattern;
    table.origin_ = capability.origin;

    std::set<std::string_view> visiting;
    // This is held in a std::function so that the lambda can call itself for includes.
    std::function<Result<void>(std::string_view)> add = [&](std::string_view name) -> Result<void> {
        const PermissionSet* found = nullptr;
        for (const auto& set : sets) {
            // No early break, so when two sets share a name the later one wins.
            if (set.name == name) found = &set;
        }
        if (found == nullptr) {
            return std::unexpected(Error::make(ErrorCategory::internal, "acl_unknown_set",
                                               "unknown permission set " + std::string(name)));
        }
        // `visiting` holds only the names on the current include path, so a name met again on that
        // path is a cycle.
        if (!visiting.insert(name).second) {
            return std::unexpected(Error::make(ErrorCategory::internal, "acl_cycle",
                                               "permission set cycle at " + std::string(name)));
        }
        // The std::set drops duplicates, so a set reached by two paths adds nothing twice.
        for (auto command : found->commands) table.commands_.emplace(command);
        for (auto include : found->includes) {
            if (auto r = add(include); !r) return r;
        }
        // Removing the name here lets sibling branches include the same set without it being taken
        // for a cycle.
        visiting.erase(name);
        return {};
    };
    for (auto name : capability.permissions) {
        // The first failing name ends the resolution, and the partial table is discarded.
        if (auto r = add(name); !r) return std::unexpected(r.error());
    }
    return table;
}

bool PermissionTable::allows(std::string_view window_label, std::string_view origin,
                             std::string_view command) const {
    return origin == origin_ && glob_match(window_pattern_, window_label) &&
           commands_.contains(command);
}

}  // namespace dovrane::acl
