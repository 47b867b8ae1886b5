/*
 * Reads a request body off the GUI thread's main loop, in chunks, into one growing buffer.
 * read_request_body sets up a heap BodyReader and starts read_next. Each read_next hands the
 * reader's ownership to the async read, and on_read takes it back, then either finishes or
 * schedules the next chunk. The reader is freed on every path out of on_read, and done is called
 * at most once: with the bytes at end of stream, with an io error on a failed read, or with a
 * refused error once the limit is passed.
 */
#include "window/request_body.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "util/gobject_ptr.hpp"

namespace dovrane::window {
namespace {

// 4 MiB, the most asked of the stream in one read.
constexpr std::size_t kChunk = std::size_t{4} << 20;

struct BodyReader {
    g_object_ptr<GInputStream> stream;
    g_object_ptr<GCancellable> cancellable;
    std::size_t max_size = 0;
    std::vector<std::uint8_t> bytes;
    std::size_t filled = 0;
    BodyRead done;
};

Error read_failure(std::string message) {
    return Error::make(ErrorCategory::io, "body_read", std::move(message));
}

void read_next(std::unique_ptr<BodyReader> reader);

void on_read(GObject* source, GAsyncResult* result, gpointer data) {
    // Takes back the ownership that read_next released, so the reader is freed whichever branch
    // returns.
    std::unique_ptr<BodyReader> reader(static_cast<BodyReader*>(data));
    GError* raw_error = nullptr;
    const gssize count = g_input_stream_read_finish(G_INPUT_STREAM(source), result, &raw_error);
    const ErrorPtr error(raw_error);
    // After cancellation done is dropped without being called, because what it captured may
    // already be gone.
    if (g_cancellable_is_cancelled(reader->cancellable.get()) != FALSE) return;
    if (count < 0) {
        reader->done(std::unexpected(
            read_failure(std::string("the request body could not be read: ") + error->message)));
        return;
    }
    // A read of zero bytes is end of stream. The buffer, grown ahead of the reads, is trimmed to
    // what was actually filled.
    if (count == 0) {
        reader->bytes.resize(reader->filled);
        reader->done(std::move(reader->bytes));
        return;
    }
    reader->filled += static_cast<std::size_t>(count);
    // Reads may return fewer bytes than asked, so the loop runs until end of stream or until the
    // limit is passed.
    if (reader->filled > reader->max_size) {
        reader->done(std::unexpected(Error::make(ErrorCategory::refused, "too_large",
                                                 "the request body is larger than accepted")));
        return;
    }
    read_next(std::move(reader));
}

void read_next(std::unique_ptr<BodyReader> reader) {
    // One byte past the limit is enough to know a body is too large.
    const std::size_t room = reader->max_size + 1 - reader->filled;
    const std::size_t want = room < kChunk ? room : kChunk;
    if (reader->bytes.size() < reader->filled + want) {
        // The buffer at least doubles when it must grow, so a long body causes few reallocations.
        // For example, with filled at 4 MiB and want at 4 MiB it becomes 8 MiB.
        reader->bytes.resize(std::max(reader->filled + want, reader->bytes.size() * 2));
    }
    // The async read owns the reader until on_read adopts it again. The buffer is not touched here
    // while the read is pending.
    auto* raw = reader.release();
    g_input_stream_read_async(raw->stream.get(), raw->bytes.data() + raw->filled, want,
                              G_PRIORITY_DEFAULT, raw->cancellable.get(), on_read, raw);
}

}  // namespace

void read_request_body(WebKitURISchemeRequest* request, std::size_t max_size,
                       GCancellable* cancellable, BodyRead done) {
    GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
    // A request with no body stream counts as an empty body and completes at once, without a read.
    if (stream == nullptr) {
        done(std::vector<std::uint8_t>{});
        return;
    }
    auto reader = std::make_unique<BodyReader>();
    reader->stream = adopt(stream);
    reader->cancellable = retain(cancellable);
    reader->max_size = max_size;
    reader->done = std::move(done);
    read_next(std::move(reader));
}

}  // namespace dovrane::window
