/*
 * Checks bucket and object names syntactically, with no filesystem access, so that a name can be
 * joined to the data directory as a path. A bucket must be a short run of safe characters; an
 * object name is walked segment by segment.
 */
#include "storage/object_path.hpp"

#include <algorithm>
#include <string_view>

namespace dovrane::backend::storage {

bool is_valid_bucket(const std::string& bucket) {
    // Length is checked first, so an empty name or one of 64 or more characters is refused before
    // the character scan.
    if (bucket.empty() || bucket.size() > 63) return false;
    return std::ranges::all_of(bucket, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

bool is_valid_object_name(const std::string& name) {
    if (name.empty() || name.size() > kMaxObjectName) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '\\') return false;
    }
    std::string_view rest = name;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        // An empty segment catches a leading "/a", a trailing "a/" and a doubled "a//b"; "." and
        // ".." are refused so the joined path never leaves the bucket's folder.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

}  // namespace dovrane::backend::storage
