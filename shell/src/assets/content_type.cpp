#include "assets/content_type.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace dovrane::assets {

namespace {

using namespace std::string_view_literals;

// An extension and the content type it is served with.
using ExtensionType = std::pair<std::string_view, std::string_view>;

constexpr std::array kExtensionTypes{
    ExtensionType{"html", "text/html"},
    ExtensionType{"js", "text/javascript"},
    ExtensionType{"mjs", "text/javascript"},
    ExtensionType{"css", "text/css"},
    ExtensionType{"json", "application/json"},
    ExtensionType{"jsonld", "application/ld+json"},
    ExtensionType{"svg", "image/svg+xml"},
    ExtensionType{"ico", "image/vnd.microsoft.icon"},
    ExtensionType{"txt", "text/plain"},
    ExtensionType{"csv", "text/csv"},
    ExtensionType{"rtf", "application/rtf"},
    ExtensionType{"mp4", "video/mp4"},
    ExtensionType{"bin", "application/octet-stream"},
    ExtensionType{"png", "image/png"},
    ExtensionType{"jpg", "image/jpeg"},
    ExtensionType{"jpeg", "image/jpeg"},
    ExtensionType{"gif", "image/gif"},
    ExtensionType{"webp", "image/webp"},
    ExtensionType{"avif", "image/avif"},
    ExtensionType{"bmp", "image/bmp"},
    ExtensionType{"woff", "font/woff"},
    ExtensionType{"woff2", "font/woff2"},
    ExtensionType{"ttf", "font/ttf"},
    ExtensionType{"otf", "font/otf"},
};

// A leading-bytes signature: the body matches where (byte & mask) == pattern at every index.
struct Signature {
    std::string_view pattern;
    std::string_view mask;
    std::string_view type;
};

constexpr auto kAll4 = "\xFF\xFF\xFF\xFF"sv;

// Formats a user of this kind of program stores without an extension (sample documents,
// images, fonts, archives). HTML and SVG are deliberately absent: markup that can run scripts
// is served as a page only under its own extension, which is what gives it a security policy.
constexpr std::array kSignatures{
    Signature{.pattern = "\x89PNG\r\n\x1A\n"sv,
              .mask = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"sv,
              .type = "image/png"},
    Signature{.pattern = "\xFF\xD8\xFF"sv, .mask = "\xFF\xFF\xFF"sv, .type = "image/jpeg"},
    Signature{.pattern = "GIF87a"sv, .mask = "\xFF\xFF\xFF\xFF\xFF\xFF"sv, .type = "image/gif"},
    Signature{.pattern = "GIF89a"sv, .mask = "\xFF\xFF\xFF\xFF\xFF\xFF"sv, .type = "image/gif"},
    Signature{.pattern = "RIFF\0\0\0\0WEBPVP"sv,
              .mask = "\xFF\xFF\xFF\xFF\0\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF"sv,
              .type = "image/webp"},
    Signature{.pattern = "\0\0\1\0"sv, .mask = kAll4, .type = "image/vnd.microsoft.icon"},
    Signature{.pattern = "%PDF-"sv, .mask = "\xFF\xFF\xFF\xFF\xFF"sv, .type = "application/pdf"},
    Signature{.pattern = "wOFF"sv, .mask = kAll4, .type = "font/woff"},
    Signature{.pattern = "wOF2"sv, .mask = kAll4, .type = "font/woff2"},
    Signature{.pattern = "\0\1\0\0"sv, .mask = kAll4, .type = "font/ttf"},
    Signature{.pattern = "OTTO"sv, .mask = kAll4, .type = "font/otf"},
    Signature{.pattern = "PK\3\4"sv, .mask = kAll4, .type = "application/zip"},
    Signature{.pattern = "\x1F\x8B\x08"sv, .mask = "\xFF\xFF\xFF"sv, .type = "application/gzip"},
    Signature{.pattern = "\0asm"sv, .mask = kAll4, .type = "application/wasm"},
    Signature{
        .pattern = "\0\0\0\0ftyp"sv, .mask = "\0\0\0\0\xFF\xFF\xFF\xFF"sv, .type = "video/mp4"},
};

bool matches(const Signature& signature, std::string_view body) {
    if (body.size() < signature.pattern.size()) return false;
    for (std::size_t i = 0; i < signature.pattern.size(); ++i) {
        const auto byte = static_cast<unsigned char>(body[i]);
        const auto mask = static_cast<unsigned char>(signature.mask[i]);
        if ((byte & mask) != static_cast<unsigned char>(signature.pattern[i])) return false;
    }
    return true;
}

// The "binary data bytes" of the MIME Sniffing standard, looked for in the same
// 1445-byte resource header.
bool looks_like_text(std::string_view body) {
    constexpr std::size_t kHeaderSize = 1445;
    return std::ranges::none_of(body.substr(0, kHeaderSize), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x08 || byte == 0x0B || (byte >= 0x0E && byte <= 0x1A) ||
               (byte >= 0x1C && byte <= 0x1F);
    });
}

// Same rule as the asset packer: the text after the last dot of the last path segment, when
// that dot does not start the segment.
std::string extension_of(std::string_view key) {
    const std::string_view name = key.substr(key.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string extension(name.substr(dot + 1));
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

}  // namespace

bool is_html_key(std::string_view key) { return extension_of(key) == "html"; }

std::string_view content_type_for(std::string_view key, std::string_view body) {
    const std::string extension = extension_of(key);
    for (const auto& [known, type] : kExtensionTypes) {
        if (known == extension) return type;
    }
    for (const auto& signature : kSignatures) {
        if (matches(signature, body)) return signature.type;
    }
    return looks_like_text(body) ? "text/plain" : "application/octet-stream";
}

}  // namespace dovrane::assets
