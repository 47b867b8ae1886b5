#pragma once

#include <string_view>

namespace dovrane::commands {

// The opener's URL scope: "mailto:*", "tel:*", "http://*", "https://*".
bool opener_url_allowed(std::string_view url);

// The shell open pattern: ^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+
bool shell_open_allowed(std::string_view target);

}  // namespace dovrane::commands
