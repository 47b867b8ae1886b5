#pragma once

// HTTP header values are byte strings, pages hold them as text. Text a page sends is mapped
// character to byte (Latin-1), as the web platform does, so any byte string can be sent.
// Text coming back is what the HTTP client parsed: kept as it is when it is UTF-8 (libsoup
// already replaces broken sequences), otherwise mapped byte to character, so the JSON a
// page receives is always valid UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace dovrane::bridge {

// Page text to header bytes; nothing when a character lies beyond U+00FF or the UTF-8 is broken.
std::optional<std::string> bytes_from_text(std::string_view utf8);

// Received header bytes to page text (UTF-8).
std::string text_from_bytes(std::string_view bytes);

// Header names compare without regard to ASCII case.
bool equals_ignoring_case(std::string_view a, std::string_view b);

// An HTTP token (method or header name): visible ASCII without separators.
bool is_http_token(std::string_view text);

}  // namespace dovrane::bridge
