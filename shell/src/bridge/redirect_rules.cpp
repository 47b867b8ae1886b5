/*
 * Stateless helpers for redirect handling: they recognise redirect statuses, choose the next hop's
 * method and whether its body survives, trim headers for the hop, and identify statuses that carry
 * no body.
 */
#include "bridge/redirect_rules.hpp"

#include <algorithm>
#include <array>

#include "bridge/byte_string.hpp"

namespace dovrane::bridge {
namespace {

template <std::size_t N>
bool listed(std::string_view name, const std::array<std::string_view, N>& names) {
    // Names are compared without regard to case, so a header sent as "Cookie" matches "cookie".
    return std::ranges::any_of(
        names, [&](std::string_view candidate) { return equals_ignoring_case(name, candidate); });
}

}  // namespace

bool is_redirect_status(unsigned status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

RedirectedRequest redirected_request(unsigned status, std::string_view method) {
    // For example, a 302 after a POST becomes a GET without a body, a 302 after a PUT stays a PUT
    // with its body, and a 303 after a DELETE becomes a GET.
    const bool to_get = ((status == 301 || status == 302) && method == "POST") ||
                        (status == 303 && method != "GET" && method != "HEAD");
    if (to_get) return {.method = "GET", .keeps_body = false};
    return {.method = std::string(method), .keeps_body = true};
}

void strip_headers_for_hop(std::vector<Header>& headers, bool body_dropped, bool cross_origin) {
    constexpr std::array<std::string_view, 4> kBodyHeaders = {
        "content-type", "content-encoding", "content-language", "content-location"};
    constexpr std::array<std::string_view, 3> kCredentials = {"authorization",
                                                              "proxy-authorization", "cookie"};
    std::erase_if(headers, [&](const Header& header) {
        // Body headers are removed only when the body is dropped, and credentials only when the
        // hop changes origin; a same-origin 307 keeps every header.
        return (body_dropped && listed(header.name, kBodyHeaders)) ||
               (cross_origin && listed(header.name, kCredentials));
    });
}

bool is_bodyless_status(unsigned status) {
    // 304 and every 1xx status count as bodyless alongside 204 and 205.
    return (status >= 100 && status < 200) || status == 204 || status == 205 || status == 304;
}

}  // namespace dovrane::bridge
