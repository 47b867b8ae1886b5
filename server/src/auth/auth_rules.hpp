#pragma once

#include <algorithm>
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
 * Where a link mailed by the auth API may lead: the requested address when it lies on the
 * site origin itself (not merely a host name that begins the same way), else the site's own
 * `fallback_path`. Any fragment of the request is dropped, as the session is written there.
 */
inline std::string redirect_target(std::string_view site_origin, std::string_view requested,
                                   std::string_view fallback_path) {
    while (site_origin.ends_with('/')) site_origin.remove_suffix(1);
    const auto fragment = requested.find('#');
    if (fragment != std::string_view::npos) requested = requested.substr(0, fragment);
    const bool on_site =
        !site_origin.empty() && requested.starts_with(site_origin) &&
        (requested.size() == site_origin.size() || requested[site_origin.size()] == '/' ||
         requested[site_origin.size()] == '?');
    bool plain = true;
    for (const char c : requested) {
        plain = plain && static_cast<unsigned char>(c) > 0x20 && c != 0x7F;
    }
    if (on_site && plain) return std::string(requested);
    return std::string(site_origin) + std::string(fallback_path);
}

/** What a link mailed by the auth API proves when it is followed. */
enum class LinkType : std::uint8_t {
    /** The sign-up address is the account holder's. */
    Signup,
    /** The new address of a requested change is the account holder's. */
    EmailChange,
    /** The account holder may choose a new password. */
    Recovery,
    Unknown,
};

inline LinkType link_type(std::string_view type) {
    if (type == "signup") return LinkType::Signup;
    if (type == "email_change") return LinkType::EmailChange;
    if (type == "recovery") return LinkType::Recovery;
    return LinkType::Unknown;
}

/** How long a mailed link works, in seconds: a reset link for an hour, the others for a day. */
inline std::int64_t link_lifetime_seconds(LinkType type) {
    return type == LinkType::Recovery ? 3600 : 24 * 3600;
}

/** How the caller backs a change of e-mail address or password. */
struct CredentialChange {
    /** Seconds since the caller's session was opened by a sign-in or a mailed link. */
    std::int64_t seconds_since_sign_in = 0;
    /** The session was opened by a password-reset link. */
    bool recovery_session = false;
    /** The request carried the current password (checked separately). */
    bool current_password_given = false;
};

/**
 * Whether the change may go ahead without more proof. A stolen session that has been
 * kept alive by refreshing must not be enough to lock the holder out; a fresh sign-in is.
 * A session opened from a reset link exists to choose a new password, so it may do so for
 * as long as the link itself would have worked.
 */
inline bool may_change_credentials(const CredentialChange& change, std::int64_t window_seconds) {
    if (change.current_password_given) return true;
    if (change.seconds_since_sign_in < 0) return false;
    const std::int64_t window =
        change.recovery_session
            ? std::max(window_seconds, link_lifetime_seconds(LinkType::Recovery))
            : window_seconds;
    return change.seconds_since_sign_in <= window;
}

/** Wrong authenticator codes in a row after which a factor stops checking codes for a while. */
inline constexpr int kFactorFailuresBeforeLock = 5;
/** How long a locked factor refuses every code. */
inline constexpr std::int64_t kFactorLockSeconds = std::int64_t{15} * 60;

/**
 * Whether a wrong code (the `failures_in_a_row`-th, counting it) locks the factor. The count
 * goes on after a lock ends, so once five codes have failed every further wrong one locks the
 * factor again until a right code is accepted.
 */
inline bool wrong_code_locks_factor(int failures_in_a_row) {
    return failures_in_a_row >= kFactorFailuresBeforeLock;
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

enum class RefreshDecision : std::uint8_t {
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

inline bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/** Canonical 8-4-4-4-12 hexadecimal form, as the database's uuid type prints it. */
inline bool is_uuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!is_hex_digit(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace dovrane::backend::auth::rules
