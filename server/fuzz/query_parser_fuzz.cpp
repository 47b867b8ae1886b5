// libFuzzer target: any query string goes through the parser and, when it parses, the SQL
// builder for each kind of request. Neither may crash, hang or read out of bounds, and every
// statement must bind exactly the parameters its text names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rest/query_parser.hpp"
#include "rest/sql_builder.hpp"

namespace {

using namespace dovrane::backend::rest;

const Catalogue& catalogue() {
    static const Catalogue value = [] {
        Catalogue c;
        Table table;
        table.name = "properties";
        table.columns = {{.name = "id", .type = "uuid"},
                         {.name = "address", .type = "text"},
                         {.name = "member_uids", .type = "uuid[]"},
                         {.name = "created_at", .type = "timestamp with time zone"}};
        table.primary_key = {"id"};
        c.tables.emplace(table.name, table);
        return c;
    }();
    return value;
}

/** The highest $n the statement text refers to. */
std::size_t highest_placeholder(const std::string& sql) {
    std::size_t highest = 0;
    for (std::size_t i = 0; i + 1 < sql.size(); ++i) {
        if (sql[i] != '$') continue;
        std::size_t n = 0;
        std::size_t j = i + 1;
        while (j < sql.size() && sql[j] >= '0' && sql[j] <= '9') {
            n = n * 10 + static_cast<std::size_t>(sql[j++] - '0');
        }
        highest = std::max(highest, n);
    }
    return highest;
}

void check(const std::expected<Statement, BuildError>& statement) {
    if (statement && highest_placeholder(statement->sql) != statement->params.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    auto query = parse_query(input);
    if (!query) return 0;
    const Table& table = *catalogue().table("properties");
    check(build_select(catalogue(), table, *query, true));
    check(build_update(catalogue(), table, *query, nlohmann::json{{"address", "a"}},
                       Returning::Representation));
    check(build_delete(catalogue(), table, *query, Returning::Minimal));
    check(build_insert(catalogue(), table, *query, nlohmann::json::array({{{"address", "a"}}}),
                       Returning::Representation, Conflict::Merge));
    return 0;
}
