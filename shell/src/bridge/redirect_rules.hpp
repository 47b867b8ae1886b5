#pragma once

// How a request changes when the bridge follows a redirect, as browsers do it: 301 and 302
// turn a POST into a GET, 303 turns anything but GET and HEAD into a GET, 307 and 308 repeat
// the request as it was. A hop to another origin loses the credentials meant for the first.

#include <string>
#include <string_view>
#include <vector>

#include "bridge/fetch_args.hpp"

namespace dovrane::bridge {

bool is_redirect_status(unsigned status);

struct RedirectedRequest {
    std::string method;
    bool keeps_body = true;
};

RedirectedRequest redirected_request(unsigned status, std::string_view method);

// Removes the headers that must not follow the request to its next hop.
void strip_headers_for_hop(std::vector<Header>& headers, bool body_dropped, bool cross_origin);

// Statuses whose responses never carry a body, whatever their headers say.
bool is_bodyless_status(unsigned status);

}  // namespace dovrane::bridge
