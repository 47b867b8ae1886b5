#pragma once

#include <httplib.h>

// The HTTP library reads a request's head and body without bounds of its own. This server
// reads every connection through a stream that stops an oversized head as it arrives, and
// lets a handler close a connection whose body it refused to read, so that the unread rest
// is never taken for the next request.
namespace dovrane::backend::http {

class GuardedServer : public httplib::Server {
  private:
    bool process_and_close_socket(socket_t sock) override;
};

/**
 * Ends the current connection once its answer is written: called from a handler that
 * answers without reading the request body.
 */
void close_after_response(httplib::Response& response);

}  // namespace dovrane::backend::http
