#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <unordered_map>

// Attempts per key (a client address, an e-mail, a factor) in fixed one-minute windows,
// kept in memory for the life of the server.
namespace dovrane::backend::auth {

class RateLimiter {
  public:
    /** `per_minute` attempts per key; at most `max_keys` keys are remembered at once. */
    explicit RateLimiter(int per_minute, std::size_t max_keys = 50'000)
        : per_minute_(per_minute), max_keys_(max_keys) {}

    /**
     * Counts one attempt against every key and says whether all of them are still within
     * their limit. A refused attempt still counts, so hammering never opens the gate.
     */
    bool allow(std::initializer_list<std::string> keys, std::int64_t now_seconds) {
        const std::int64_t window = now_seconds / 60;
        std::lock_guard lock(mutex_);
        bool allowed = true;
        for (const auto& key : keys) {
            auto found = counts_.find(key);
            if (found == counts_.end()) {
                if (counts_.size() >= max_keys_) forget_before(window);
                // Still full within one minute means a flood of fresh keys: refuse rather than
                // let memory grow or let the flood push out the keys being limited.
                if (counts_.size() >= max_keys_) {
                    allowed = false;
                    continue;
                }
                found = counts_.emplace(key, Count{.window = window, .attempts = 0}).first;
            }
            Count& count = found->second;
            if (count.window != window) count = Count{.window = window, .attempts = 0};
            ++count.attempts;
            allowed = allowed && count.attempts <= per_minute_;
        }
        return allowed;
    }

  private:
    struct Count {
        std::int64_t window;
        int attempts;
    };

    void forget_before(std::int64_t window) {
        std::erase_if(counts_,
                      [window](const auto& entry) { return entry.second.window < window; });
    }

    int per_minute_;
    std::size_t max_keys_;
    std::mutex mutex_;
    std::unordered_map<std::string, Count> counts_;
};

}  // namespace dovrane::backend::auth
