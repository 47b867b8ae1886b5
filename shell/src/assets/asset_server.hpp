#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/asset_table.hpp"

namespace dovrane::assets {

struct ServeOptions {
    // The base security policy (directives joined with "; ") that each page's policy extends.
    std::string_view base_policy;
    // The window's origin ("dovrane://localhost"), named by the error response's CORS header.
    std::string_view window_origin;
};

struct AssetResponse {
    int status = 200;
    std::string content_type;
    std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Type
    std::string body;
    std::string_view asset_key;  // the stored file that answered; empty for an error
};

// Answers a request for `request_path` on the asset scheme: the path is normalised and looked
// up with the single-page fallback to "/index.html"; a page gets its own security policy with
// fresh nonces. Paths that decode to a NUL byte or a ".." segment are treated as not found.
AssetResponse serve(const AssetTable& table, std::string_view request_path,
                    const ServeOptions& options);

}  // namespace dovrane::assets
