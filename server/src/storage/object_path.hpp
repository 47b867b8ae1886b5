#pragma once

#include <string>

// Object names become files under the data directory, so they are checked before any
// file is touched: a name can never climb out of its bucket's folder.
namespace dovrane::backend::storage {

inline constexpr std::size_t kMaxObjectName = 1024;

/** Lower-case letters, digits, '-' and '_'; at most 63 characters. */
bool is_valid_bucket(const std::string& bucket);

/**
 * Relative, "/"-separated, with no empty, "." or ".." segments, no backslash and no
 * control characters.
 */
bool is_valid_object_name(const std::string& name);

}  // namespace dovrane::backend::storage
