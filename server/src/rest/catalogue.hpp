#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the REST layer knows of the database: the tables, views and procedures of the exposed
// schema, read from PostgreSQL's own catalogue. Only names found here ever reach SQL text.
namespace dovrane::backend::rest {

struct Column {
    std::string name;
    /** format_type() of the column, e.g. "uuid", "text[]", "jsonb". */
    std::string type;
};

struct Table {
    std::string name;
    std::vector<Column> columns;
    std::vector<std::string> primary_key;
    [[nodiscard]] bool has_column(const std::string& column) const {
        return std::ranges::any_of(
            columns, [&](const Column& candidate) { return candidate.name == column; });
    }
};

struct Argument {
    std::string name;
    std::string type;
    bool has_default = false;
};

struct Procedure {
    std::string name;
    std::vector<Argument> arguments;
    bool returns_set = false;
    bool returns_void = false;
    /** A row type (table or composite): answered as an object rather than a scalar. */
    bool returns_row = false;
    /** Volatile procedures may not be called with GET. */
    bool is_volatile = true;
};

struct Catalogue {
    std::string schema = "dovrane";
    std::map<std::string, Table> tables;
    std::multimap<std::string, Procedure> procedures;
    [[nodiscard]] const Table* table(const std::string& name) const {
        const auto found = tables.find(name);
        return found == tables.end() ? nullptr : &found->second;
    }
};

}  // namespace dovrane::backend::rest
