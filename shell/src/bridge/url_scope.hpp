#pragma once

// Which addresses the HTTP bridge may reach. The scope is a list of origins; an address is
// admitted when its scheme, host and port equal one of them. Addresses are parsed with
// GLib's URI parser using the very flags the HTTP client uses, and the parsed object is
// what gets sent, so the host that is judged is the host that is connected to.

#include <glib.h>

#include <string>
#include <string_view>
#include <vector>

#include "util/error.hpp"
#include "util/gobject_ptr.hpp"

namespace dovrane::bridge {

// The parts of an address that decide where a connection goes.
struct Origin {
    std::string scheme;  // "http" or "https"
    std::string host;    // lower case; an IPv6 literal without brackets
    int port = 0;        // the scheme's default port when the address names none

    bool operator==(const Origin&) const = default;
};

// Parses an absolute http or https address the way the HTTP client will.
Result<UriPtr> parse_request_url(std::string_view url);

// Resolves a redirect's Location header against the address that answered with it.
Result<UriPtr> resolve_redirect(GUri* base, std::string_view location);

// The origin of an http or https address with a host; an error for anything else.
Result<Origin> origin_of(GUri* uri);

// The address as ASCII text (bytes outside ASCII percent-encoded), safe to hand to a page.
std::string uri_text(GUri* uri);

// The refusal every out-of-scope request gets, initial address or redirect hop alike.
std::string scope_refusal(std::string_view url);

class UrlScope {
  public:
    // Each pattern is "scheme://host[:port]/**" and admits every path and query of that
    // origin. Anything else is refused here, so a mistyped setting fails at start-up
    // rather than silently admitting too much or too little.
    static Result<UrlScope> from_patterns(const std::vector<std::string>& patterns);

    [[nodiscard]] bool admits(const Origin& origin) const;
    [[nodiscard]] bool admits(GUri* uri) const;

  private:
    std::vector<Origin> origins_;
};

}  // namespace dovrane::bridge
