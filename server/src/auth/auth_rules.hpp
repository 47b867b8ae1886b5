#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The auth API's decisions that need neither a server nor a database, kept in one place
// so they can be tested on their own.
namespace dovrane::backend::auth::rules {

/** Surrounding white space removed and ASCII letters lower-cased, as accounts are keyed. */
inline std::string normalise_email(std::string_view email) {
    const auto begin = email.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return "";
    const auto end = email.find_last_not_of(" \t\r\n");
    std::string out(email.substr(begin, end - begin + 1));
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

/**
 * Where a password-reset link may lead: the requested address when it lies on the site
 * origin itself (not merely a host name that begins the same way), else the site's own
 * reset page. Any fragment of the request is dropped, as the session is written there.
 */
inline std::string redirect_target(std::string_view site_origin, std::string_view requested) {
    while (site_origin.ends_with('/')) site_origin.remove_suffix(1);
    const auto fragment = requested.find('#');
    if (fragment != std::string_view::npos) requested = requested.substr(0, fragment);
    const bool on_site =
        !site_origin.empty() && requested.starts_with(site_origin) &&
        (requested.size() == site_origin.size() || requested[site_origin.size()] == '/' ||
         requested[site_origin.size()] == '?');
    bool plain = true;
    for (const char c : requested)
        plain = plain && static_cast<unsigned char>(c) > 0x20 && c != 0x7F;
    if (on_site && plain) return std::string(requested);
    return std::string(site_origin) + "/reset-password";
}

/** What a presented refresh token is worth. */
struct RefreshTokenState {
    /** The token was already exchanged (or its session revoked). */
    bool revoked = false;
    /** Seconds since it was exchanged; meaningless while not revoked. */
    std::int64_t seconds_since_revoked = 0;
    /** Its session still holds an unused token further down the same chain. */
    bool has_active_successor = false;
};

enum class RefreshDecision {
    /** Exchange it for a new token. */
    Rotate,
    /** A second tab raced the first: hand back the chain's current token. */
    ReuseCurrent,
    /** A used token came back too late: treat it as stolen and end the whole session. */
    RevokeSession,
};

inline RefreshDecision decide_refresh(const RefreshTokenState& token, std::int64_t reuse_seconds) {
    if (!token.revoked) return RefreshDecision::Rotate;
    if (token.has_active_successor && token.seconds_since_revoked >= 0 &&
        token.seconds_since_revoked <= reuse_seconds) {
        return RefreshDecision::ReuseCurrent;
    }
    return RefreshDecision::RevokeSession;
}

/** %XX for every byte other than letters, digits, "-._~" and the characters in `also_plain`. */
inline std::string percent_encode(std::string_view text, std::string_view also_plain = "") {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           also_plain.find(c) != std::string_view::npos;
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

/** Characters of UTF-8 text, as password lengths are counted. */
inline std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

/** Canonical 8-4-4-4-12 hexadecimal form, as the database's uuid type prints it. */
inline bool is_uuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

}  // namespace dovrane::backend::auth::rules
