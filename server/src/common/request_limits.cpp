/*
 * Decides from a request head alone whether to stop a request. HeadReader is fed the head byte by
 * byte and counts total bytes, bytes in the current line and completed lines. It refuses with 414
 * or 431 as soon as a limit is passed and stays refused until reset. refuse_before_body checks the
 * method, encodings and Content-Length in a fixed order, so the first rule broken decides the
 * status, and is_upload selects the larger size limit.
 */
#include "common/request_limits.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace dovrane::backend::limits {
namespace {

// Strips spaces and tabs at both ends and lowercases, so " Identity\t" compares equal to
// "identity".
std::string lower_trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/** A Content-Length: digits only, and small enough to hold. */
std::optional<std::int64_t> length_of(std::string_view text) {
    const std::string value = lower_trimmed(text);
    // At most 18 digits keeps the value below 10^18, so the accumulation below cannot overflow
    // int64. Signs and any other non-digit are refused.
    if (value.empty() || value.size() > 18) return std::nullopt;
    std::int64_t length = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        length = length * 10 + (c - '0');
    }
    return length;
}

}  // namespace

HeadReader::State HeadReader::refuse(int status, std::string message) {
    refusal_ = {.status = status, .message = std::move(message)};
    return State::Refused;
}

HeadReader::State HeadReader::feed(char byte) {
    // Once refused, every later byte returns Refused without being counted, until reset().
    if (refusal_.status != 0) return State::Refused;
    if (++total_ > kMaxHeadBytes) {
        return refuse(
            431, "The request headers are larger than " + std::to_string(kMaxHeadBytes) + " bytes");
    }
    if (byte != '\n') {
        ++line_bytes_;
        last_ = byte;
        // lines_ is 0 while the request line is read, and breaking its bound answers 414. Later
        // lines are headers, bounded separately with 431. A '\r' before the line feed counts
        // toward the line.
        if (lines_ == 0 && line_bytes_ > kMaxRequestLine) {
            return refuse(414, "The request line is longer than " +
                                   std::to_string(kMaxRequestLine) + " bytes");
        }
        if (lines_ > 0 && line_bytes_ > kMaxHeaderLine) {
            return refuse(431, "A request header is longer than " + std::to_string(kMaxHeaderLine) +
                                   " bytes");
        }
        return State::Reading;
    }
    // A line is empty when it holds nothing or only a carriage return, so both "\n" and "\r\n" end
    // the head.
    const bool empty = line_bytes_ == 0 || (line_bytes_ == 1 && last_ == '\r');
    line_bytes_ = 0;
    last_ = '\0';
    // Empty lines before the request line are skipped; the first one after it ends the head.
    if (empty) return lines_ == 0 ? State::Reading : State::Complete;
    // lines_ includes the request line, hence the +1. With 100 headers, lines_ reaches 101 and
    // passes; a 101st header makes it 102 and is refused.
    if (++lines_ > kMaxHeaderCount + 1) {
        return refuse(431,
                      "The request has more than " + std::to_string(kMaxHeaderCount) + " headers");
    }
    return State::Reading;
}

bool is_upload(std::string_view method, std::string_view path) {
    // Object writes under /storage/v1/object/ are uploads, except addresses under sign/, which
    // take the JSON limit.
    return (method == "POST" || method == "PUT") && path.starts_with("/storage/v1/object/") &&
           !path.starts_with("/storage/v1/object/sign/");
}

std::optional<Refusal> refuse_before_body(const RequestHead& head, const BodyLimits& limits) {
    static constexpr std::array<std::string_view, 7> kMethods{"GET",   "HEAD",   "POST",   "PUT",
                                                              "PATCH", "DELETE", "OPTIONS"};
    // The comparison is case-sensitive, so "get" is refused with 405 before any header is
    // examined.
    if (std::ranges::find(kMethods, head.method) == kMethods.end()) {
        return Refusal{
            .status = 405,
            .message = "The method " + std::string(head.method) + " is not answered here"};
    }
    for (const auto& encoding : head.content_encoding) {
        // Every Content-Encoding value must be identity, so a single gzip among several values is
        // enough to refuse.
        if (lower_trimmed(encoding) != "identity") {
            return Refusal{.status = 415,
                           .message =
                               "Compressed request bodies are not accepted; send the body without "
                               "Content-Encoding"};
        }
    }
    // Any Transfer-Encoding header, even "identity", is refused, so a body's length can come only
    // from Content-Length.
    if (!head.transfer_encoding.empty()) {
        return Refusal{
            .status = 411,
            .message = "Send the body with a Content-Length; chunked bodies are not accepted"};
    }
    if (head.content_length.size() > 1) {
        return Refusal{.status = 400, .message = "The request has more than one Content-Length"};
    }
    std::optional<std::int64_t> length;
    if (!head.content_length.empty()) {
        length = length_of(head.content_length.front());
        if (!length) return Refusal{.status = 400, .message = "The Content-Length is not a number"};
    }
    // DELETE is neither a read nor a write here. It may omit a length, and a length it does send
    // is still held to the size limit below.
    const bool write = head.method == "POST" || head.method == "PUT" || head.method == "PATCH";
    const bool read = head.method == "GET" || head.method == "HEAD" || head.method == "OPTIONS";
    if (read && length.value_or(0) > 0) {
        return Refusal{.status = 400,
                       .message = "A " + std::string(head.method) + " request carries no body"};
    }
    if (write && !length) {
        return Refusal{
            .status = 411,
            .message = "Send the body with a Content-Length; chunked bodies are not accepted"};
    }
    // A missing length counts as 0 and passes the size check; a length one byte over the chosen
    // limit gives 413.
    const std::int64_t limit =
        is_upload(head.method, head.path) ? limits.upload_bytes : limits.json_bytes;
    if (length.value_or(0) > limit) {
        return Refusal{.status = 413,
                       .message = "The request body is larger than the " + std::to_string(limit) +
                                  " bytes this address accepts"};
    }
    return std::nullopt;
}

}  // namespace dovrane::backend::limits
