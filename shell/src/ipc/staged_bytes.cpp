/*
 * Keeps byte values per page under one-time tokens, with an expiry time and size caps. Both stage
 * and take first drop entries whose time has passed. Every insert and removal adjusts total_ by
 * the size of the bytes involved, and the total cap is checked against total_.
 */
#include "ipc/staged_bytes.hpp"

#include <utility>

namespace dovrane::ipc {
namespace {

Error refused(std::string message) {
    return Error::make(ErrorCategory::invalid_input, "bad_args", std::move(message));
}

}  // namespace

StagedBytes::StagedBytes(Limits limits, std::function<std::string()> new_token)
    : limits_(limits), new_token_(std::move(new_token)) {}

Result<std::string> StagedBytes::stage(PageId page, std::vector<std::uint8_t> bytes,
                                       Clock::time_point now) {
    drop_lapsed(now);
    if (bytes.size() > limits_.max_value) {
        return std::unexpected(refused("the bytes are larger than the program accepts at once"));
    }
    // The check compares against the room left. With 100 MiB waiting under the default 160 MiB
    // cap, a 64 MiB value is refused even though it is within max_value.
    if (bytes.size() > limits_.max_total - total_) {
        return std::unexpected(
            refused("too many bytes are waiting for their calls; try again shortly"));
    }
    std::string token = new_token_();
    total_ += bytes.size();
    entries_.insert_or_assign(
        token, Entry{.page = page, .expires = now + limits_.lifetime, .bytes = std::move(bytes)});
    return token;
}

Result<std::vector<std::uint8_t>> StagedBytes::take(PageId page, const std::string& token,
                                                    Clock::time_point now) {
    drop_lapsed(now);
    const auto it = entries_.find(token);
    // A token staged by another page is refused in exactly the same way as an unknown one.
    if (it == entries_.end() || it->second.page != page) {
        return std::unexpected(refused("the staged bytes are unknown, already used or expired"));
    }
    std::vector<std::uint8_t> bytes = std::move(it->second.bytes);
    total_ -= bytes.size();
    entries_.erase(it);
    return bytes;
}

void StagedBytes::forget_page(PageId page) {
    std::erase_if(entries_, [&](const auto& entry) {
        if (entry.second.page != page) return false;
        total_ -= entry.second.bytes.size();
        return true;
    });
}

void StagedBytes::drop_lapsed(Clock::time_point now) {
    std::erase_if(entries_, [&](const auto& entry) {
        // An entry whose expiry equals now already counts as lapsed.
        if (entry.second.expires > now) return false;
        total_ -= entry.second.bytes.size();
        return true;
    });
}

}  // namespace dovrane::ipc
