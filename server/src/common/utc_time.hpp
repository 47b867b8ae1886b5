#pragma once

#include <ctime>
#include <string>

// Times the backend writes into calendars, e-mail headers and documents, always in UTC.
namespace dovrane::backend {

/** `moment` in UTC as strftime's `format` prints it (e.g. "%Y%m%dT%H%M%SZ"); at most 63 bytes. */
std::string format_utc(std::time_t moment, const char* format);

/** The current time, as format_utc prints it. */
std::string utc_now(const char* format);

}  // namespace dovrane::backend
