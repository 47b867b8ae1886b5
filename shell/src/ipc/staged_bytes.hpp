#pragma once

// Large byte values handed to the program ahead of the call that uses them. The script message
// channel carries bytes as Base64 text, which for a document of many megabytes costs more than
// the work the call does, so the page's entry script PUTs such bytes to the program's own origin
// first and names them in the call by the one-time token it got back.
//
// Everything here is outside input: a token is random, belongs to the page that staged it, is
// taken at most once and lapses after a short time; sizes are capped per value and in total.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ipc/command.hpp"
#include "util/error.hpp"

namespace dovrane::ipc {

// Where the entry script (scripts/ipc.js) PUTs the bytes, on the asset origin, and the header
// that carries this run's IPC key with them.
inline constexpr std::string_view kStagedBytesPath = "/__ipc/bytes";
inline constexpr const char* kStagedBytesKeyHeader = "X-Dovrane-Ipc-Key";

class StagedBytes {
  public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::size_t max_value = std::size_t{64} * 1024 * 1024;
        std::size_t max_total = std::size_t{160} * 1024 * 1024;
        Clock::duration lifetime = std::chrono::seconds(60);
    };

    // `new_token` gives an unguessable token on every call.
    StagedBytes(Limits limits, std::function<std::string()> new_token);

    // Keeps the bytes for the page; the token names them in one later call of that page.
    Result<std::string> stage(PageId page, std::vector<std::uint8_t> bytes, Clock::time_point now);

    // Hands the bytes over and forgets them. An unknown, used or lapsed token, or one that
    // another page staged, is refused in the same words, so a guess learns nothing.
    Result<std::vector<std::uint8_t>> take(PageId page, const std::string& token,
                                           Clock::time_point now);

    // A page that is gone will never take what it staged.
    void forget_page(PageId page);

    [[nodiscard]] std::size_t max_value() const { return limits_.max_value; }
    [[nodiscard]] std::size_t total() const { return total_; }

  private:
    struct Entry {
        PageId page = 0;
        Clock::time_point expires;
        std::vector<std::uint8_t> bytes;
    };

    void drop_lapsed(Clock::time_point now);

    Limits limits_;
    std::function<std::string()> new_token_;
    std::unordered_map<std::string, Entry> entries_;
    std::size_t total_ = 0;
};

}  // namespace dovrane::ipc
