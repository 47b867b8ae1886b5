/*
 * Chooses a statement timeout by role and clamps a requested row count to a maximum.
 */
#include "db/statement_limits.hpp"

#include <algorithm>

namespace dovrane::backend::db {

int timeout_ms_for(std::string_view role, const StatementLimits& limits) {
    return role == "anon" ? limits.anon_ms : limits.signed_in_ms;
}

std::int64_t capped_rows(std::optional<std::int64_t> requested, std::int64_t max_rows) {
    // An absent request means max_rows.
    return std::min(requested.value_or(max_rows), max_rows);
}

}  // namespace dovrane::backend::db
