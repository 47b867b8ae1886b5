#pragma once

// Reading the body of a request to the asset scheme, without blocking the GUI thread.

#include <webkit2/webkit2.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "util/error.hpp"

namespace dovrane::window {

using BodyRead = std::move_only_function<void(Result<std::vector<std::uint8_t>>)>;

// Reads the whole body, refusing one over `max_size` bytes as soon as it passes the limit.
// `done` runs on the GUI thread exactly once, unless `cancellable` is cancelled first: then it
// never runs, so it may refer to objects that go away with the cancellable's owner.
void read_request_body(WebKitURISchemeRequest* request, std::size_t max_size,
                       GCancellable* cancellable, BodyRead done);

}  // namespace dovrane::window
