/*
 * Turns the JSON arguments of the bridge commands into a FetchRequest or a resource id, returning
 * the first problem found as an invalid_input Error whose text names the field. The fetch decoder
 * checks, in order, the argument object, method, url, headers, body, redirect limit, connect
 * timeout, then the proxy and certificate options. Headers that describe the transport are dropped
 * silently, while the unsafe options are refused outright.
 */
#include "bridge/fetch_args.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "bridge/byte_string.hpp"

namespace dovrane::bridge {
namespace {

using ipc::Json;

// Every rejection shares the code bad_args and one message prefix, so they differ only in the text
// after it.
Error invalid(std::string_view what) {
    return Error::make(ErrorCategory::invalid_input, "bad_args",
                       "invalid arguments: " + std::string(what));
}

// The numeric value of a JSON integer in [0, max]; JSON floats (1.5, 1e3) are not integers.
std::optional<std::uint64_t> as_count(const Json& value, std::uint64_t max) {
    // For example -1 is stored as a signed integer and fails the >= 0 test, and 300 with max 255
    // fails the bound; either way the caller gets nothing.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= max) return number;
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= 0 && static_cast<std::uint64_t>(number) <= max) {
            return static_cast<std::uint64_t>(number);
        }
    }
    return std::nullopt;
}

// An explicit null counts as absent, so "headers": null behaves like a config with no headers key.
bool absent(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null();
}

// One [name, value] pair of clientConfig.headers; nothing for a header the client sets itself.
Result<std::optional<Header>> decode_header(const Json& pair, std::size_t index) {
    const std::string where = "clientConfig.headers[" + std::to_string(index) + "]";
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        return std::unexpected(invalid(where + " must be a [name, value] pair of strings"));
    }
    const auto& name = pair[0].get_ref<const std::string&>();
    if (!is_http_token(name)) {
        return std::unexpected(invalid(where + " has an invalid header name \"" + name + "\""));
    }
    auto value = bytes_from_text(pair[1].get_ref<const std::string&>());
    if (!value) {
        return std::unexpected(
            invalid(where + " (" + name + ") has a value with characters beyond U+00FF"));
    }
    // Checked on the decoded bytes, so a CR, LF or NUL can neither split the header line nor cut
    // the value short when it is later passed on as a C string.
    if (value->find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        return std::unexpected(
            invalid(where + " (" + name + ") has a value with a line break or NUL"));
    }
    // Transport headers are validated like any other before being dropped, so a malformed one
    // still rejects the whole call.
    if (is_transport_header(name)) return std::nullopt;
    return Header{.name = name, .value = std::move(*value)};
}

Result<std::vector<Header>> decode_headers(const Json& config) {
    std::vector<Header> headers;
    if (absent(config, "headers")) return headers;
    const Json& list = config.at("headers");
    if (!list.is_array()) {
        return std::unexpected(
            invalid("clientConfig.headers must be a list of [name, value] pairs"));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto decoded = decode_header(list[i], i);
        // Stops at the first bad pair; its error already names the index.
        if (!decoded) return std::unexpected(decoded.error());
        if (std::optional<Header> header = std::move(*decoded)) {
            headers.push_back(std::move(*header));
        }
    }
    return headers;
}

Result<std::optional<std::vector<std::uint8_t>>> decode_body(const Json& config) {
    // No data means no body at all, which differs from an empty list: that yields a present but
    // empty body.
    if (absent(config, "data")) return std::nullopt;
    const Json& data = config.at("data");
    // A binary value is copied as it is; otherwise each list element must be an integer 0..255, so
    // [72, 105] gives the two bytes of "Hi".
    if (data.is_binary()) {
        const auto& bytes = data.get_binary();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    if (!data.is_array()) {
        return std::unexpected(
            invalid("clientConfig.data must be bytes, a list of byte values or null"));
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto byte = as_count(data[i], 255);
        if (!byte) {
            return std::unexpected(invalid("clientConfig.data[" + std::to_string(i) +
                                           "] must be an integer from 0 to 255"));
        }
        bytes.push_back(static_cast<std::uint8_t>(*byte));
    }
    return bytes;
}

// A page-chosen proxy would carry the request to a host outside the scope, and switching off
// certificate checks would let anyone on the path read and alter the traffic; the interface
// never sets either, so both are refused rather than honoured.
Result<void> refuse_unsafe_options(const Json& config) {
    if (!absent(config, "proxy")) {
        return std::unexpected(
            invalid("clientConfig.proxy is not supported: requests go directly to the hosts of the "
                    "configured scope"));
    }
    if (absent(config, "danger")) return {};
    const Json& danger = config.at("danger");
    if (!danger.is_object()) {
        return std::unexpected(invalid("clientConfig.danger must be an object"));
    }
    // Each flag may be missing, null or false; only true is refused, and any other type is a type
    // error.
    for (const char* key : {"acceptInvalidCerts", "acceptInvalidHostnames"}) {
        if (absent(danger, key)) continue;
        const Json& flag = danger.at(key);
        if (!flag.is_boolean()) {
            return std::unexpected(
                invalid(std::string("clientConfig.danger.") + key + " must be a boolean"));
        }
        if (flag.get<bool>()) {
            return std::unexpected(
                invalid("certificate and host name checks cannot be turned off"));
        }
    }
    return {};
}

}  // namespace

bool is_transport_header(std::string_view name) {
    // The names are lower-case and the comparison ignores ASCII case, so "Content-Length" is
    // caught as well.
    constexpr std::array<std::string_view, 10> kTransport = {
        "accept-encoding", "connection", "content-length",    "expect",  "host",
        "keep-alive",      "te",         "transfer-encoding", "trailer", "upgrade"};
    return std::ranges::any_of(kTransport, [&](std::string_view candidate) {
        return equals_ignoring_case(name, candidate);
    });
}

Result<FetchRequest> decode_fetch_args(const Json& args) {
    if (!args.is_object()) return std::unexpected(invalid("expected an object with clientConfig"));
    const auto config_it = args.find("clientConfig");
    if (config_it == args.end() || !config_it->is_object()) {
        return std::unexpected(invalid("clientConfig must be an object"));
    }
    const Json& config = *config_it;

    FetchRequest request;
    // The method must be a token but keeps its case, so "get" is passed on as written.
    const auto method = config.find("method");
    if (method == config.end() || !method->is_string() ||
        !is_http_token(method->get_ref<const std::string&>())) {
        return std::unexpected(invalid("clientConfig.method must be an HTTP method name"));
    }
    request.method = method->get<std::string>();

    const auto url = config.find("url");
    // The URL is only type-checked here and kept as text.
    if (url == config.end() || !url->is_string()) {
        return std::unexpected(invalid("clientConfig.url must be a string"));
    }
    request.url = url->get<std::string>();

    auto headers = decode_headers(config);
    if (!headers) return std::unexpected(headers.error());
    request.headers = std::move(*headers);

    auto body = decode_body(config);
    if (!body) return std::unexpected(body.error());
    request.body = std::move(*body);

    // A limit of 0 is accepted; the engine then hands a redirect response to the page instead of
    // following it.
    if (!absent(config, "maxRedirections")) {
        const auto limit =
            as_count(config.at("maxRedirections"), std::numeric_limits<std::uint32_t>::max());
        if (!limit) {
            return std::unexpected(
                invalid("clientConfig.maxRedirections must be a non-negative integer"));
        }
        request.max_redirections = static_cast<std::uint32_t>(*limit);
    }
    if (!absent(config, "connectTimeout")) {
        const auto timeout =
            as_count(config.at("connectTimeout"), std::numeric_limits<std::uint32_t>::max());
        // as_count alone would accept 0, so zero is refused here explicitly.
        if (!timeout || *timeout == 0) {
            return std::unexpected(
                invalid("clientConfig.connectTimeout must be a positive number of milliseconds"));
        }
        request.connect_timeout_ms = static_cast<std::uint32_t>(*timeout);
    }
    // The unsafe options are checked last, so a call with both a bad header and a proxy reports
    // the header.
    if (auto safe = refuse_unsafe_options(config); !safe) return std::unexpected(safe.error());
    return request;
}

Result<ResourceId> decode_rid(const Json& args) {
    if (!args.is_object()) return std::unexpected(invalid("expected an object with rid"));
    const auto rid = args.find("rid");
    if (rid == args.end()) return std::unexpected(invalid("rid is missing"));
    // The bound is ResourceId's own maximum, so the conversion on return cannot truncate.
    const auto value = as_count(*rid, std::numeric_limits<ResourceId>::max());
    if (!value) return std::unexpected(invalid("rid must be a non-negative integer"));
    return *value;
}

}  // namespace dovrane::bridge
