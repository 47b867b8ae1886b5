/*
 * Converts between the page's UTF-8 text and header bytes, and supplies the two header-syntax
 * checks the argument decoder uses. Text to bytes accepts only code points up to U+00FF, one byte
 * each. Bytes to text passes valid UTF-8 through unchanged and otherwise widens each high byte
 * into a two-byte sequence.
 */
#include "bridge/byte_string.hpp"

#include <glib.h>

#include <algorithm>

namespace dovrane::bridge {

std::optional<std::string> bytes_from_text(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes.push_back(static_cast<char>(lead));
            continue;
        }
        // Only two-byte sequences can encode U+0080..U+00FF (lead bytes 0xC2 and 0xC3).
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Decodes the two-byte form: for example 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        bytes.push_back(static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F)));
        ++i;
    }
    return bytes;
}

std::string text_from_bytes(std::string_view bytes) {
    if (g_utf8_validate(bytes.data(), static_cast<gssize>(bytes.size()), nullptr) != FALSE) {
        return std::string(bytes);
    }
    // Once the input is not valid UTF-8 as a whole, every byte above 0x7F is widened, including
    // bytes that formed valid sequences.
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text.push_back(c);
        } else {
            // Byte 0xE9 becomes 0xC3 0xA9; bytes 0x80..0xFF only ever need lead bytes 0xC2 or
            // 0xC3.
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    // With two ranges, std::ranges::equal also compares lengths, so strings of different length
    // are never equal.
    return std::ranges::equal(
        a, b, [](char x, char y) { return g_ascii_tolower(x) == g_ascii_tolower(y); });
}

bool is_http_token(std::string_view text) {
    constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
               (byte >= 'A' && byte <= 'Z') || kSymbols.find(c) != std::string_view::npos;
    });
}

}  // namespace dovrane::bridge
