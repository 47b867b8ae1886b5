#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a request may be before the server spends memory on it: the size of its head, and
// whether its body can be read with a known, bounded length. Decided from the head alone.
namespace dovrane::backend::limits {

inline constexpr std::size_t kMaxRequestLine = 8192;
inline constexpr std::size_t kMaxHeaderLine = 8192;
inline constexpr std::size_t kMaxHeaderCount = 100;
inline constexpr std::size_t kMaxHeadBytes = std::size_t{64} * 1024;

/** An answer given instead of reading (more of) the request. */
struct Refusal {
    int status;
    std::string message;
};

/** Follows a request head byte by byte and stops it as soon as it breaks a limit. */
class HeadReader {
  public:
    enum class State : std::uint8_t { Reading, Complete, Refused };
    State feed(char byte);
    /** Why the head was refused; only meaningful once feed() said Refused. */
    [[nodiscard]] const Refusal& refusal() const { return refusal_; }
    void reset() { *this = HeadReader(); }

  private:
    State refuse(int status, std::string message);
    std::size_t line_bytes_ = 0;
    std::size_t lines_ = 0;
    std::size_t total_ = 0;
    char last_ = '\0';
    Refusal refusal_{.status = 0, .message = ""};
};

/** The parts of a request head that decide whether its body may be read. */
struct RequestHead {
    std::string_view method;
    std::string_view path;
    std::vector<std::string> content_length;
    std::vector<std::string> transfer_encoding;
    std::vector<std::string> content_encoding;
};

struct BodyLimits {
    /** JSON bodies of the REST, auth, storage and functions APIs. */
    std::int64_t json_bytes;
    /** A stored file, with room for its multipart framing. */
    std::int64_t upload_bytes;
};

/** A file upload to storage (POST or PUT of an object), the one kind of large body. */
bool is_upload(std::string_view method, std::string_view path);

/**
 * Refuses what cannot be read safely: compressed bodies (415), bodies without a length or
 * chunked (411), a body larger than the address accepts (413), broken lengths and bodies on
 * reads (400), methods the APIs do not answer (405).
 */
std::optional<Refusal> refuse_before_body(const RequestHead& head, const BodyLimits& limits);

}  // namespace dovrane::backend::limits
