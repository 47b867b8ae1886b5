// libFuzzer target: any request body goes through the JSON reader every API uses and, when
// it parses, into the SQL builder as an insert, an update and a procedure's arguments. None
// may crash or recurse without bound: what parses nests at most 64 levels deep, and
// printing and copying it are safe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "common/json_parse.hpp"
#include "rest/query_parser.hpp"
#include "rest/sql_builder.hpp"

namespace {

using namespace dovrane::backend;

const rest::Catalogue& catalogue() {
    static const rest::Catalogue value = [] {
        rest::Catalogue c;
        rest::Table table;
        table.name = "certificates";
        table.columns = {{.name = "id", .type = "uuid"},
                         {.name = "notes", .type = "text"},
                         {.name = "form_data", .type = "jsonb"},
                         {.name = "photos", .type = "jsonb"},
                         {.name = "issue_date", .type = "date"}};
        table.primary_key = {"id"};
        c.tables.emplace(table.name, table);
        rest::Procedure procedure;
        procedure.name = "respond_to_quote";
        procedure.arguments = {{.name = "p_quote_id", .type = "uuid"},
                               {.name = "p_details", .type = "jsonb"}};
        c.procedures.emplace(procedure.name, procedure);
        return c;
    }();
    return value;
}

/** The deepest nesting of a value, found without recursion. */
int depth_of(const nlohmann::json& value) {
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *current) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    auto body = json_input::parse(input);
    if (!body) return 0;
    if (depth_of(*body) > json_input::kMaxDepth) std::abort();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): copying is what is tested
    const nlohmann::json copy = *body;
    (void)copy.dump();
    auto query = rest::parse_query("id=eq.1");
    if (!query) std::abort();
    const rest::Table& table = *catalogue().table("certificates");
    (void)rest::build_insert(catalogue(), table, *query, *body, rest::Returning::Representation,
                             rest::Conflict::Merge);
    (void)rest::build_update(catalogue(), table, *query, *body, rest::Returning::Minimal);
    const auto& procedure = catalogue().procedures.begin()->second;
    (void)rest::build_call(catalogue(), procedure, *body, 1000);
    return 0;
}
