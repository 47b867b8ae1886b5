#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dovrane::backend::auth {

/**
 * The text as a QR code in an SVG document (dark modules as rectangles, a four-module
 * quiet zone); nullopt when the text is too long for a QR code. The document holds no "#",
 * because clients put it unescaped into a data: address.
 */
std::optional<std::string> qr_svg(std::string_view text);

}  // namespace dovrane::backend::auth
