#pragma once

#include <string_view>

namespace dovrane::assets {

// True for keys the build stored as pages (and so served with a security policy).
bool is_html_key(std::string_view key);

// The content type of a stored file: from its extension when that has a fixed mapping,
// otherwise from its leading bytes (plain text for text-like content, else generic binary).
std::string_view content_type_for(std::string_view key, std::string_view body);

}  // namespace dovrane::assets
