#pragma once

// Decoding and validating the arguments pages pass to the bridge commands. Everything here
// is outside input: every field is type-checked and a malformed call gets a rejection text
// that names the field, never an exception.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/resource_table.hpp"
#include "ipc/command.hpp"
#include "util/error.hpp"

namespace dovrane::bridge {

inline constexpr std::uint32_t kDefaultMaxRedirections = 20;

struct Header {
    std::string name;
    std::string value;  // bytes as sent on the wire

    bool operator==(const Header&) const = default;
};

struct FetchRequest {
    std::string method;
    std::string url;
    std::vector<Header> headers;
    std::optional<std::vector<std::uint8_t>> body;  // none: the request has no body
    std::uint32_t max_redirections = kDefaultMaxRedirections;
    std::optional<std::uint32_t> connect_timeout_ms;
};

// The `clientConfig` argument of "plugin:http|fetch".
Result<FetchRequest> decode_fetch_args(const ipc::Json& args);

// The `rid` argument of the other four commands.
Result<ResourceId> decode_rid(const ipc::Json& args);

// Headers that describe the connection, the message framing or the transfer coding. The HTTP
// client sets them from the request itself (and decodes what it asked for); taking them from
// a page could desynchronise the framing from the real body, so they are dropped the way
// browsers drop them.
bool is_transport_header(std::string_view name);

}  // namespace dovrane::bridge
