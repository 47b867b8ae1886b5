/*
 * Turns a name suggested by a web page into a file name fit for the download folder, and creates
 * that file exclusively. safe_file_name keeps only the last path component, drops control and
 * invisible characters, replaces characters other systems forbid, trims dots and spaces, caps the
 * length and falls back to "download". reserve_file then tries that name and its numbered variants
 * in the folder until one can be created new, so an existing file is never reused.
 */
#include "downloads/download_names.hpp"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "util/gobject_ptr.hpp"

namespace dovrane::downloads {

namespace {

constexpr std::string_view kFallbackName = "download";
// Longer endings are not extensions worth keeping at the expense of the name itself.
constexpr std::size_t kMaxExtensionBytes = 16;
// reserve_file tries numbers 0 to 9999, which is at most 10000 names per suggestion.
constexpr unsigned kMaxNumber = 9999;

bool is_separator(char c) { return c == '/' || c == '\\'; }

// Characters that would hide or disguise part of the name (controls, bidirectional overrides,
// zero-width marks) or that another system's file names forbid.
bool is_dropped(gunichar c) {
    switch (g_unichar_type(c)) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
        case G_UNICODE_UNASSIGNED:
        case G_UNICODE_PRIVATE_USE:
        case G_UNICODE_SURROGATE:
            return true;
        default:
            return c == 0xFFFD;  // what g_utf8_make_valid put in place of broken bytes
    }
}

bool is_replaced(gunichar c) {
    return c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
}

bool is_trimmed(gunichar c) { return c == '.' || g_unichar_isspace(c) != FALSE; }

std::string_view last_component(std::string_view path) {
    while (!path.empty() && is_separator(path.back())) path.remove_suffix(1);
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Trims dots and spaces at both ends, so the name neither hides nor ends ambiguously.
std::string trimmed(const std::string& name) {
    const char* begin = name.c_str();
    const char* end = begin + name.size();
    while (begin < end && is_trimmed(g_utf8_get_char(begin))) begin = g_utf8_next_char(begin);
    while (end > begin) {
        const char* last = g_utf8_find_prev_char(begin, end);
        if (last == nullptr || !is_trimmed(g_utf8_get_char(last))) break;
        end = last;
    }
    return {begin, end};
}

// Where the extension starts ("report.pdf" → 6), or npos when the name has none worth keeping.
std::size_t extension_start(std::string_view name) {
    const auto dot = name.rfind('.');
    // A dot at 0 marks a hidden file, not an extension, and an ending longer than 16 bytes with
    // its dot is not kept: ".bashrc" and "a.abcdefghijklmnopq" both give npos.
    if (dot == std::string_view::npos || dot == 0 || name.size() - dot > kMaxExtensionBytes) {
        return std::string_view::npos;
    }
    return dot;
}

// The first `bytes` bytes of UTF-8 text, cut back to a whole character.
std::string_view utf8_prefix(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0U) == 0x80U) --bytes;
    return text.substr(0, bytes);
}

std::string capped(const std::string& name) {
    if (name.size() <= kMaxFileNameBytes) return name;
    const auto dot = extension_start(name);
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view{} : std::string_view(name).substr(dot);
    // The extension keeps its full length and the stem gets the bytes that remain; trimming
    // afterwards may leave the result shorter than the cap.
    const std::string stem(utf8_prefix(name, kMaxFileNameBytes - extension.size()));
    return trimmed(stem) + std::string(extension);
}

std::string io_reason(int error) { return g_strerror(error); }

}  // namespace

std::string safe_file_name(std::string_view suggested) {
    std::string_view base = last_component(suggested);
    // ASCII controls (NUL included) go before the UTF-8 check, which would stop at a NUL.
    std::string bytes;
    bytes.reserve(base.size());
    for (const char c : base) {
        if (static_cast<unsigned char>(c) >= 0x20U && c != 0x7F) bytes += c;
    }
    // Broken UTF-8 comes back as U+FFFD, which is_dropped then removes, so invalid bytes vanish
    // rather than show as a symbol.
    const TextPtr valid(g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size())));
    std::string kept;
    for (const char* p = valid.get(); *p != '\0';) {
        const char* next = g_utf8_next_char(p);
        const gunichar c = g_utf8_get_char(p);
        // Forbidden characters become "_" rather than vanishing, so "a:b" becomes "a_b" and its
        // two parts stay apart.
        if (is_replaced(c)) {
            kept += '_';
        } else if (!is_dropped(c)) {
            kept.append(p, next);
        }
        p = next;
    }
    // Trimming runs before capping, and capping trims the stem again; a name such as "..." ends
    // empty and falls back to "download".
    std::string name = capped(trimmed(kept));
    return name.empty() ? std::string(kFallbackName) : name;
}

std::string numbered_name(std::string_view name, unsigned number) {
    // Number 0 is the name itself; any other number goes before the extension, so "report.pdf"
    // with 2 gives "report (2).pdf" and "notes" with 1 gives "notes (1)".
    if (number == 0) return std::string(name);
    const auto dot = extension_start(name);
    const std::string suffix = " (" + std::to_string(number) + ")";
    if (dot == std::string_view::npos) return std::string(name) + suffix;
    return std::string(name.substr(0, dot)) + suffix + std::string(name.substr(dot));
}

std::string download_folder() {
    // A relative XDG_DOWNLOAD_DIR is ignored. The order is then GLib's download directory, then
    // Downloads under the home directory.
    if (const char* chosen = g_getenv("XDG_DOWNLOAD_DIR");
        chosen != nullptr && g_path_is_absolute(chosen) != FALSE) {
        return chosen;
    }
    if (const char* desktop = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) return desktop;
    return std::string(g_get_home_dir()) + "/Downloads";
}

Result<std::string> reserve_file(const std::string& folder, std::string_view name) {
    if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
        // errno is read at once, before building the message could change it.
        const int error = errno;
        return std::unexpected(Error::make(
            ErrorCategory::io, "download_folder",
            "the download folder " + folder + " cannot be used (" + io_reason(error) + ")"));
    }
    for (unsigned number = 0; number <= kMaxNumber; ++number) {
        std::string path = folder + "/" + numbered_name(name, number);
        // With O_CREAT and O_EXCL the open fails when the name already exists, symlinks included,
        // so no existing file or link target is ever opened or truncated.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0644);  // NOLINT(cppcoreguidelines-pro-type-vararg)
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        const int error = errno;
        // A taken name moves on to the next number; any other error ends the search and names that
        // path in the message.
        if (error == EEXIST) continue;
        return std::unexpected(
            Error::make(ErrorCategory::io, "download_file",
                        "the file " + path + " cannot be created (" + io_reason(error) + ")"));
    }
    return std::unexpected(Error::make(ErrorCategory::io, "download_file",
                                       "the download folder already holds " +
                                           std::to_string(kMaxNumber + 1) + " files named " +
                                           std::string(name)));
}

}  // namespace dovrane::downloads
