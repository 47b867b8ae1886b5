#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Bounds on what one request may cost the database: how long its statements may run and
// how many rows one read returns.
namespace dovrane::backend::db {

struct StatementLimits {
    int signed_in_ms = 8000;
    int anon_ms = 3000;
};

/** The statement timeout for a request acting as `role`: shorter for the anonymous role. */
int timeout_ms_for(std::string_view role, const StatementLimits& limits);

/** The rows a read may return: what it asked for, never more than `max_rows`. */
std::int64_t capped_rows(std::optional<std::int64_t> requested, std::int64_t max_rows);

}  // namespace dovrane::backend::db
