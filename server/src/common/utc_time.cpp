/*
 * Formats a time_t as UTC through gmtime_r and strftime into a 64-byte buffer; a failed conversion
 * or text that does not fit gives an empty string.
 */
#include "common/utc_time.hpp"

#include <array>

namespace dovrane::backend {

std::string format_utc(std::time_t moment, const char* format) {
    std::tm utc{};
    if (gmtime_r(&moment, &utc) == nullptr) return "";
    std::array<char, 64> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), format, &utc);
    return {text.data(), length};
}

std::string utc_now(const char* format) { return format_utc(std::time(nullptr), format); }

}  // namespace dovrane::backend
