#pragma once

#include <string>
#include <string_view>

#include "util/error.hpp"

namespace dovrane::downloads {

// The longest name, in bytes, a saved file gets before a " (n)" is added; well under the
// 255 bytes most file systems allow.
inline constexpr std::size_t kMaxFileNameBytes = 200;

// The name the page suggested, reduced to a plain file name that cannot leave the download
// folder or hide itself: the last path component only, without control or format characters,
// without the characters other systems forbid, without leading dots, at most
// kMaxFileNameBytes long with its extension kept. Nothing usable left gives "download".
std::string safe_file_name(std::string_view suggested);

// "name.pdf" numbered n: "name (n).pdf"; 0 gives the name itself.
std::string numbered_name(std::string_view name, unsigned number);

// Where saved files go: $XDG_DOWNLOAD_DIR when it is an absolute path, else the desktop's
// download folder, else ~/Downloads.
std::string download_folder();

// A file newly created in `folder` (made first if missing) under `name`, or under the first
// free numbered form of it. Creation is exclusive, so a file already there is never reused and
// two saves at once never get the same name. Answers the path of the empty file.
Result<std::string> reserve_file(const std::string& folder, std::string_view name);

}  // namespace dovrane::downloads
