/*
 * Normalises Content-Type values, decides whether a bucket admits a type, builds the
 * Content-Disposition header for a download, and builds and checks the claims of a signed address.
 * media_type_of is the common step: both sides of each type comparison and the inline-type lookup
 * go through it, so letter case, surrounding blanks and parameters never change a match. The
 * claims functions are a pair: what signed_claims writes for an object's address and version is
 * exactly what claims_open later compares against the object's current state.
 */
#include "storage/file_rules.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace dovrane::backend::storage {

std::string media_type_of(std::string_view content_type) {
    const auto is_space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    // Everything from the first ';' on is dropped before trimming, so " text/HTML ;charset=utf-8"
    // becomes "text/HTML " and then "text/html"; a value with no ';' is kept whole.
    content_type = content_type.substr(0, content_type.find(';'));
    while (!content_type.empty() && is_space(content_type.front())) content_type.remove_prefix(1);
    while (!content_type.empty() && is_space(content_type.back())) content_type.remove_suffix(1);
    std::string type(content_type);
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type;
}

bool is_allowed_type(std::string_view content_type, const std::vector<std::string>& allowed) {
    if (allowed.empty()) return true;
    const std::string type = media_type_of(content_type);
    const std::string family = type.substr(0, type.find('/')) + "/*";
    return std::ranges::any_of(allowed, [&](const std::string& entry) {
        const std::string wanted = media_type_of(entry);
        return wanted == type || wanted == family;
    });
}

std::string content_disposition(std::string_view content_type, std::string_view object_name) {
    static constexpr std::array<std::string_view, 5> kInline{
        "application/pdf", "image/png", "image/jpeg", "image/webp", "image/gif"};
    const std::string type = media_type_of(content_type);
    // The file name is the last path segment: for "docs/2/report.pdf" rfind gives the last slash
    // and +1 starts after it; with no slash, npos + 1 wraps to 0 and the whole name is kept.
    std::string file(object_name.substr(object_name.rfind('/') + 1));
    // Only plain printable ASCII inside the quotes, so the header cannot be broken out of.
    for (char& c : file) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, DEL, bytes of 0x80 and above (so every byte of a multi-byte UTF-8
        // character), quotes and backslashes each become '_'.
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') c = '_';
    }
    const bool shown = std::ranges::find(kInline, type) != kInline.end();
    return std::string(shown ? "inline" : "attachment") + "; filename=\"" + file + "\"";
}

nlohmann::json signed_claims(const std::string& url, const std::string& version, std::int64_t now,
                             std::int64_t seconds) {
    // exp is iat plus the lifetime, e.g. now 1000 and 60 seconds give exp 1060; the lifetime is
    // not checked here, since callers bound it first.
    return {{"url", url}, {"version", version}, {"iat", now}, {"exp", now + seconds}};
}

bool claims_open(const nlohmann::json& claims, const std::string& url, const std::string& version) {
    // Each key is checked with contains before it is read, because operator[] on a const
    // nlohmann::json object is only defined for keys that exist; a claim that is missing or holds
    // another value means the address does not open.
    return claims.is_object() && claims.contains("url") && claims["url"] == url &&
           claims.contains("version") && claims["version"] == version;
}

}  // namespace dovrane::backend::storage
