/*
 * Parses addresses into GUri objects, reduces them to origins, and builds the origin list the
 * bridge admits. Request URLs and redirect Locations both pass through checked, which refuses
 * anything whose origin cannot be formed. As a result, each UriPtr these functions return has an
 * http or https scheme and a non-empty host. Admission then compares the lower-cased scheme and
 * host and the port, with its default filled in, for equality against the scope's origins.
 */
#include "bridge/url_scope.hpp"

#include <algorithm>

namespace dovrane::bridge {
namespace {

// The HTTP client parses with exactly these flags (SOUP_HTTP_URI_FLAGS); using them here too
// keeps the scope check and the connection on one reading of the address.
constexpr auto kHttpUriFlags = static_cast<GUriFlags>(
    G_URI_FLAGS_HAS_PASSWORD | G_URI_FLAGS_ENCODED_PATH | G_URI_FLAGS_ENCODED_QUERY |
    G_URI_FLAGS_ENCODED_FRAGMENT | G_URI_FLAGS_SCHEME_NORMALIZE);

// Only ASCII letters are lowered and other bytes pass through unchanged, so the comparison does
// not depend on the locale.
std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return g_ascii_tolower(c); });
    return lower;
}

// -1 marks any scheme other than http and https, and origin_of turns it into a refusal.
int default_port(std::string_view scheme) {
    if (scheme == "http") return 80;
    if (scheme == "https") return 443;
    return -1;
}

Error bad_url(std::string_view url, std::string_view why) {
    return Error::make(ErrorCategory::invalid_input, "bad_url",
                       "invalid url " + std::string(url) + ": " + std::string(why));
}

Result<UriPtr> checked(GUri* parsed, GError* raw_error, std::string_view text) {
    ErrorPtr error(raw_error);
    if (parsed == nullptr) {
        return std::unexpected(bad_url(text, error ? error->message : "cannot be parsed"));
    }
    UriPtr uri(parsed);
    // A parse that succeeds is still refused when it has no host or another scheme, so callers
    // never receive a URI that origin_of would reject.
    if (auto origin = origin_of(uri.get()); !origin) return std::unexpected(origin.error());
    return uri;
}

}  // namespace

Result<UriPtr> parse_request_url(std::string_view url) {
    // An embedded NUL would make the C parser see a shorter address than the page sent.
    if (url.find('\0') != std::string_view::npos) {
        return std::unexpected(bad_url(url, "contains a NUL character"));
    }
    // The text is copied because the C parser needs a NUL-terminated string, and a string_view
    // does not guarantee one.
    const std::string text(url);
    GError* error = nullptr;
    GUri* parsed = g_uri_parse(text.c_str(), kHttpUriFlags, &error);
    return checked(parsed, error, url);
}

Result<UriPtr> resolve_redirect(GUri* base, std::string_view location) {
    if (location.find('\0') != std::string_view::npos) {
        return std::unexpected(bad_url(location, "contains a NUL character"));
    }
    const std::string text(location);
    GError* error = nullptr;
    // A relative Location such as "/next" resolves against base. An absolute one replaces base and
    // must still pass checked on its own.
    GUri* parsed = g_uri_parse_relative(base, text.c_str(), kHttpUriFlags, &error);
    return checked(parsed, error, location);
}

Result<Origin> origin_of(GUri* uri) {
    const char* scheme = g_uri_get_scheme(uri);
    const char* host = g_uri_get_host(uri);
    std::string text = uri_text(uri);
    if (scheme == nullptr) return std::unexpected(bad_url(text, "no scheme"));
    Origin origin{.scheme = ascii_lower(scheme), .host = "", .port = 0};
    const int fallback = default_port(origin.scheme);
    // The scheme is checked before the host, so a non-http address is reported for its scheme even
    // when it also has no host.
    if (fallback < 0) return std::unexpected(bad_url(text, "only http and https are supported"));
    if (host == nullptr || *host == '\0') return std::unexpected(bad_url(text, "no host"));
    origin.host = ascii_lower(host);
    const int port = g_uri_get_port(uri);
    // g_uri_get_port gives -1 when no port is written, so an https address without a port gets
    // 443, while one that names :8080 keeps 8080.
    origin.port = port > 0 ? port : fallback;
    return origin;
}

std::string uri_text(GUri* uri) {
    const TextPtr raw(g_uri_to_string(uri));
    std::string text;
    // Each byte at or above 0x80 becomes "%" followed by two upper-case hex digits; byte 0xC3, for
    // example, becomes "%C3". ASCII bytes, including any existing escapes, are copied unchanged.
    for (const unsigned char c : std::string_view(raw.get())) {
        if (c < 0x80) {
            text.push_back(static_cast<char>(c));
        } else {
            constexpr std::string_view kHexDigits = "0123456789ABCDEF";
            text.push_back('%');
            text.push_back(kHexDigits[c >> 4U]);
            text.push_back(kHexDigits[c & 0xFU]);
        }
    }
    return text;
}

std::string scope_refusal(std::string_view url) {
    return "url not allowed on the configured scope: " + std::string(url);
}

Result<UrlScope> UrlScope::from_patterns(const std::vector<std::string>& patterns) {
    constexpr std::string_view kAnyPath = "/**";
    UrlScope scope;
    for (const auto& pattern : patterns) {
        auto invalid = [&](std::string_view why) {
            return std::unexpected(Error::make(
                ErrorCategory::invalid_input, "bad_scope",
                "invalid bridge scope pattern \"" + pattern + "\": " + std::string(why)));
        };
        if (!pattern.ends_with(kAnyPath)) return invalid("must end with /**");
        const std::string base = pattern.substr(0, pattern.size() - kAnyPath.size()) + "/";
        // A star anywhere else, such as in the host, is refused rather than treated as a wildcard.
        if (base.find('*') != std::string::npos) {
            return invalid("the only wildcard allowed is the trailing /**");
        }
        GError* raw_error = nullptr;
        UriPtr uri(g_uri_parse(base.c_str(), kHttpUriFlags, &raw_error));
        ErrorPtr error(raw_error);
        if (!uri) return invalid(error ? error->message : "cannot be parsed");
        if (g_uri_get_userinfo(uri.get()) != nullptr || g_uri_get_query(uri.get()) != nullptr ||
            g_uri_get_fragment(uri.get()) != nullptr ||
            std::string_view(g_uri_get_path(uri.get())) != "/") {
            return invalid("must be an origin followed by /**");
        }
        auto origin = origin_of(uri.get());
        if (!origin) return invalid(origin.error().message);
        // Duplicate origins are kept; they only lengthen the linear search in admits.
        scope.origins_.push_back(std::move(*origin));
    }
    // An empty pattern list gives a scope that admits nothing.
    return scope;
}

bool UrlScope::admits(const Origin& origin) const {
    return std::ranges::find(origins_, origin) != origins_.end();
}

bool UrlScope::admits(GUri* uri) const {
    auto origin = origin_of(uri);
    // An address without an http or https origin is never admitted.
    return origin && admits(*origin);
}

}  // namespace dovrane::bridge
