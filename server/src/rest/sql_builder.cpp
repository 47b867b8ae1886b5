/*
 * Turns a parsed request against a catalogued table or function into one parameterised PostgreSQL
 * statement. Every column a request names is checked against the catalogue and then quoted.
 * Request values go into Statement::params and reach the SQL only as $n placeholders. Answers that
 * return rows yield two columns: the rows as JSON array text and their count, with build_select
 * able to add a third, the total. Problems come back as a BuildError carrying an HTTP status and a
 * PostgreSQL or PGRST code in place of SQL.
 */
#include "rest/sql_builder.hpp"

#include <algorithm>

namespace dovrane::backend::rest {
namespace {

using Params = std::vector<std::optional<std::string>>;

// Details and hint are always left empty.
BuildError failure(int status, std::string code, std::string message) {
    return {.status = status,
            .code = std::move(code),
            .message = std::move(message),
            .details = "",
            .hint = ""};
}

// Used for columns named in filters, selects, orders and conflict targets; columns named by a
// written body get missing_column instead.
BuildError unknown_column(const Table& table, const std::string& column) {
    return failure(400, "42703", "column " + table.name + "." + column + " does not exist");
}

BuildError missing_column(const Table& table, const std::string& column) {
    return failure(
        400, "PGRST204",
        "Could not find the '" + column + "' column of '" + table.name + "' in the schema cache");
}

std::string table_sql(const Catalogue& catalogue, const Table& table) {
    return quote_identifier(catalogue.schema) + "." + quote_identifier(table.name);
}

// Returns the 1-based placeholder of the value just added, so the third value gives "$3". An empty
// optional is stored as it is.
std::string add_param(Params& params, std::optional<std::string> value) {
    params.push_back(std::move(value));
    return "$" + std::to_string(params.size());
}

// The name is checked before quoting, so an unknown column fails with 42703 and never reaches the
// SQL.
std::expected<std::string, BuildError> column_ref(const Table& table, const std::string& column,
                                                  const std::string& alias) {
    if (!table.has_column(column)) return std::unexpected(unknown_column(table, column));
    return alias + "." + quote_identifier(column);
}

// "_t" is the alias that build_select, build_update and build_delete all give the table.
std::expected<std::string, BuildError> filter_sql(const Table& table, const Filter& filter,
                                                  Params& params) {
    auto column = column_ref(table, filter.column, "_t");
    if (!column) return std::unexpected(column.error());
    std::string expression;
    // Each call binds filter.value as one new parameter, so a filter uses at most one placeholder.
    auto compare = [&](const char* op) {
        return *column + " " + op + " " + add_param(params, filter.value);
    };
    switch (filter.op) {
        case Op::Eq:
            expression = compare("=");
            break;
        case Op::Neq:
            expression = compare("<>");
            break;
        case Op::Gt:
            expression = compare(">");
            break;
        case Op::Gte:
            expression = compare(">=");
            break;
        case Op::Lt:
            expression = compare("<");
            break;
        case Op::Lte:
            expression = compare("<=");
            break;
        case Op::Like:
            expression = compare("LIKE");
            break;
        case Op::Ilike:
            expression = compare("ILIKE");
            break;
        case Op::Match:
            expression = compare("~");
            break;
        case Op::Imatch:
            expression = compare("~*");
            break;
        case Op::Cs:
            expression = compare("@>");
            break;
        case Op::Cd:
            expression = compare("<@");
            break;
        case Op::Ov:
            expression = compare("&&");
            break;
        case Op::Is:
            // The parser admits only these four words, so they are written out, never copied.
            if (filter.value == "null") {
                expression = *column + " IS NULL";
            } else if (filter.value == "true") {
                expression = *column + " IS TRUE";
            } else if (filter.value == "false") {
                expression = *column + " IS FALSE";
            } else {
                // The one remaining word the parser allows gives IS UNKNOWN.
                expression = *column + " IS UNKNOWN";
            }
            break;
        // An empty list matches no row and binds nothing. Otherwise the whole list goes in as a
        // single array-literal parameter compared with = ANY.
        case Op::In:
            expression =
                filter.list.empty()
                    ? "false"
                    : *column + " = ANY(" + add_param(params, array_literal(filter.list)) + ")";
            break;
    }
    // Negation wraps the whole expression, so a negated Eq on column a becomes NOT (_t."a" = $1).
    return filter.negated ? "NOT (" + expression + ")" : expression;
}

// A condition holds either a single filter or a logic group, and groups recurse. Children are each
// parenthesised and joined with OR or AND, so an OR group of a and b gives ((a) OR (b)).
std::expected<std::string, BuildError> condition_sql(const Table& table, const Condition& condition,
                                                     Params& params) {
    if (condition.filter) return filter_sql(table, *condition.filter, params);
    const Logic& logic = *condition.logic;
    std::string joined;
    for (const auto& child : logic.children) {
        auto part = condition_sql(table, child, params);
        if (!part) return std::unexpected(part.error());
        if (!joined.empty()) joined += logic.is_or ? " OR " : " AND ";
        joined += "(" + *part + ")";
    }
    return (logic.negated ? "NOT (" : "(") + joined + ")";
}

// Top-level conditions are ANDed together. With none, the result is empty, so callers append it
// unconditionally.
std::expected<std::string, BuildError> where_sql(const Table& table, const Query& query,
                                                 Params& params) {
    std::string where;
    for (const auto& condition : query.conditions) {
        auto part = condition_sql(table, condition, params);
        if (!part) return std::unexpected(part.error());
        where += where.empty() ? " WHERE " : " AND ";
        where += "(" + *part + ")";
    }
    return where;
}

/** The select list over the rows named by `alias` (_t for the table, _w for written rows). */
std::expected<std::string, BuildError> select_list(const Table& table, const Query& query,
                                                   const std::string& alias) {
    // An empty select means every column.
    if (query.select.empty()) return alias + ".*";
    std::string list;
    for (const auto& item : query.select) {
        if (!list.empty()) list += ", ";
        if (item.column == "*") {
            list += alias + ".*";
            continue;
        }
        auto column = column_ref(table, item.column, alias);
        if (!column) return std::unexpected(column.error());
        // Each named column is output under its item's alias as the JSON key.
        list += *column + " AS " + quote_identifier(item.alias);
    }
    return list;
}

// An unset nulls_first adds nothing and leaves PostgreSQL's default null placement.
std::expected<std::string, BuildError> order_sql(const Table& table, const Query& query) {
    std::string order;
    for (const auto& term : query.order) {
        auto column = column_ref(table, term.column, "_t");
        if (!column) return std::unexpected(column.error());
        order += order.empty() ? " ORDER BY " : ", ";
        order += *column + (term.descending ? " DESC" : " ASC");
        if (term.nulls_first) order += *term.nulls_first ? " NULLS FIRST" : " NULLS LAST";
    }
    return order;
}

/** The answer of a write: written rows through the select list, as build_select answers. */
std::expected<std::string, BuildError> written_rows_answer(const Table& table, const Query& query,
                                                           const std::string& write) {
    // Columns are resolved against the alias _w, the rows the write returned, but are still
    // checked against the table's catalogue entry.
    auto list = select_list(table, query, "_w");
    if (!list) return std::unexpected(list.error());
    // RETURNING _t.* hands back whole written rows, and the outer select shapes them. coalesce
    // answers '[]' when nothing was written.
    return "WITH _w AS (" + write +
           " RETURNING _t.*) SELECT coalesce(json_agg(_r), '[]')::text, count(*) FROM (SELECT " +
           *list + " FROM _w) _r";
}

// Explicit query.columns win. Otherwise the columns are the union of every row's keys in
// first-seen order, so rows {a,b} and {b,c} give a, b, c. Any name missing from the table fails
// with PGRST204.
std::expected<std::vector<std::string>, BuildError> body_columns(const Table& table,
                                                                 const Query& query,
                                                                 const nlohmann::json& rows) {
    std::vector<std::string> columns = query.columns;
    if (columns.empty()) {
        for (const auto& row : rows) {
            for (const auto& [key, value] : row.items()) {
                if (std::ranges::find(columns, key) == columns.end()) {
                    columns.push_back(key);
                }
            }
        }
    }
    for (const auto& column : columns) {
        if (!table.has_column(column)) return std::unexpected(missing_column(table, column));
    }
    return columns;
}

// The prefix goes before each quoted name, so the prefix "EXCLUDED." on [a, b] gives EXCLUDED."a",
// EXCLUDED."b".
std::string join_columns(const std::vector<std::string>& columns, const std::string& prefix = "") {
    std::string list;
    for (const auto& column : columns) {
        if (!list.empty()) list += ", ";
        list += prefix + quote_identifier(column);
    }
    return list;
}

/** A JSON argument value as the text PostgreSQL reads for the argument's type. */
std::optional<std::string> argument_text(const Argument& argument, const nlohmann::json& value) {
    // JSON null becomes a parameter with no value.
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    // Only array-typed arguments, whose catalogue type ends in "[]", turn a JSON array into an
    // array literal. String items go in as raw text and other items as their JSON.
    if (value.is_array() && argument.type.ends_with("[]")) {
        std::vector<std::string> items;
        for (const auto& item : value) {
            items.push_back(item.is_string() ? item.get<std::string>() : item.dump());
        }
        return array_literal(items);
    }
    // Everything else is passed as its JSON text, so 5 gives "5" and true gives "true", for the
    // cast in build_call to read.
    return value.dump();
}

/** ON CONFLICT on the query's on_conflict columns or the primary key: merge or skip the row. */
std::expected<std::string, BuildError> conflict_sql(const Table& table, const Query& query,
                                                    const std::vector<std::string>& columns,
                                                    Conflict conflict) {
    // The request's on_conflict columns are used when given, otherwise the primary key.
    const std::vector<std::string>& targets =
        query.on_conflict.empty() ? table.primary_key : query.on_conflict;
    for (const auto& column : targets) {
        if (!table.has_column(column)) return std::unexpected(unknown_column(table, column));
    }
    // Unknown target columns are reported before a missing key, so a bad on_conflict name wins
    // over an empty key.
    if (targets.empty()) {
        return std::unexpected(failure(
            400, "PGRST100", "on_conflict is needed: " + table.name + " has no primary key"));
    }
    std::string updates;
    // Conflict targets are never updated. Written columns id and name with target id give "name" =
    // EXCLUDED."name".
    for (const auto& column : columns) {
        if (std::ranges::find(targets, column) != targets.end()) continue;
        if (!updates.empty()) updates += ", ";
        updates += quote_identifier(column) + " = EXCLUDED." + quote_identifier(column);
    }
    // When every written column is a target there is nothing to set, so even Merge falls back to
    // DO NOTHING.
    const bool merge = conflict == Conflict::Merge && !updates.empty();
    return " ON CONFLICT (" + join_columns(targets) + ")" +
           (merge ? " DO UPDATE SET " + updates : std::string(" DO NOTHING"));
}

}  // namespace

// Wraps the name in double quotes and doubles any quote inside it, so a"b becomes "a""b".
std::string quote_identifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The select list, WHERE and ORDER BY are all validated before any SQL is assembled, so one
// unknown column fails the whole build.
std::expected<Statement, BuildError> build_select(const Catalogue& catalogue, const Table& table,
                                                  const Query& query, bool with_total) {
    Statement statement;
    auto list = select_list(table, query, "_t");
    if (!list) return std::unexpected(list.error());
    auto where = where_sql(table, query, statement.params);
    if (!where) return std::unexpected(where.error());
    auto order = order_sql(table, query);
    if (!order) return std::unexpected(order.error());
    const std::string from = " FROM " + table_sql(catalogue, table) + " AS _t" + *where;
    std::string page;
    // Limit and offset are bound as parameters after the WHERE values, so with one filter the
    // limit is $2.
    if (query.limit) page += " LIMIT " + add_param(statement.params, std::to_string(*query.limit));
    if (query.offset) {
        page += " OFFSET " + add_param(statement.params, std::to_string(*query.offset));
    }
    statement.sql = "SELECT coalesce(json_agg(_r), '[]')::text, count(*)";
    // The total reuses FROM and WHERE without ORDER BY, LIMIT or OFFSET. It counts every matching
    // row, while count(*) counts only the rows of the page.
    if (with_total) statement.sql += ", (SELECT count(*)" + from + ")";
    statement.sql += " FROM (SELECT " + *list + from + *order + page + ") _r";
    return statement;
}

std::expected<Statement, BuildError> build_insert(const Catalogue& catalogue, const Table& table,
                                                  const Query& query, const nlohmann::json& body,
                                                  Returning returning, Conflict conflict) {
    if (!body.is_object() && !body.is_array()) {
        return std::unexpected(
            failure(400, "PGRST102", "The body must be a JSON object or an array of objects"));
    }
    // A lone object is treated as an array of one row.
    const nlohmann::json rows = body.is_object() ? nlohmann::json::array({body}) : body;
    for (const auto& row : rows) {
        if (!row.is_object()) {
            return std::unexpected(
                failure(400, "PGRST102", "All items of the body must be JSON objects"));
        }
    }
    auto columns = body_columns(table, query, rows);
    if (!columns) return std::unexpected(columns.error());

    Statement statement;
    const std::string target = table_sql(catalogue, table);
    std::string write;
    // An empty array writes nothing. It still answers in the two-column shape with no parameters,
    // whatever returning asks for.
    if (rows.empty()) {
        statement.sql = "SELECT '[]'::text, 0::bigint";
        return statement;
    }
    // No columns means every row is an empty object. Only one such row can be written, and it
    // takes DEFAULT VALUES.
    if (columns->empty()) {
        if (rows.size() != 1) {
            return std::unexpected(failure(
                400, "PGRST102", "Rows without any column can only be inserted one at a time"));
        }
        write = "INSERT INTO " + target + " AS _t DEFAULT VALUES";
    } else {
        const std::string list = join_columns(*columns);
        // The whole body is bound as one JSON parameter and expanded with the table's row type. A
        // listed column that a row leaves out is inserted as NULL, not as its default.
        write = "INSERT INTO " + target + " AS _t (" + list + ") SELECT " + list +
                " FROM json_populate_recordset(NULL::" + target + ", " +
                add_param(statement.params, rows.dump()) + "::json)";
    }
    // Conflict::Error adds no clause, so a conflicting row fails with PostgreSQL's own error.
    if (conflict != Conflict::Error) {
        auto clause = conflict_sql(table, query, *columns, conflict);
        if (!clause) return std::unexpected(clause.error());
        write += *clause;
    }
    // Minimal runs the bare write with no RETURNING and no rows in the answer.
    if (returning == Returning::Minimal) {
        statement.sql = write;
        return statement;
    }
    auto answer = written_rows_answer(table, query, write);
    if (!answer) return std::unexpected(answer.error());
    statement.sql = *answer;
    return statement;
}

std::expected<Statement, BuildError> build_update(const Catalogue& catalogue, const Table& table,
                                                  const Query& query, const nlohmann::json& body,
                                                  Returning returning) {
    if (!body.is_object()) {
        return std::unexpected(
            failure(400, "PGRST102", "The body of an update must be a JSON object"));
    }
    Statement statement;
    // An empty Query is passed, so query.columns never narrows an update. Every body key must be a
    // table column.
    auto columns = body_columns(table, Query{}, nlohmann::json::array({body}));
    if (!columns) return std::unexpected(columns.error());
    // An empty object updates nothing and answers as an empty result without running an UPDATE.
    if (columns->empty()) {
        statement.sql = "SELECT '[]'::text, 0::bigint";
        return statement;
    }
    const std::string target = table_sql(catalogue, table);
    std::string sets;
    for (const auto& column : *columns) {
        if (!sets.empty()) sets += ", ";
        sets += quote_identifier(column) + " = _p." + quote_identifier(column);
    }
    // The body parameter is added before the WHERE values, so it is always $1.
    const std::string body_param = add_param(statement.params, body.dump());
    auto where = where_sql(table, query, statement.params);
    if (!where) return std::unexpected(where.error());
    // The body becomes the one-row source _p, typed as the table's row. Each SET copies its value
    // from _p, so PostgreSQL converts each JSON value to its column type.
    const std::string write = "UPDATE " + target + " AS _t SET " + sets +
                              " FROM (SELECT * FROM json_populate_record(NULL::" + target + ", " +
                              body_param + "::json)) AS _p" + *where;
    if (returning == Returning::Minimal) {
        statement.sql = write;
        return statement;
    }
    auto answer = written_rows_answer(table, query, write);
    if (!answer) return std::unexpected(answer.error());
    statement.sql = *answer;
    return statement;
}

std::expected<Statement, BuildError> build_delete(const Catalogue& catalogue, const Table& table,
                                                  const Query& query, Returning returning) {
    Statement statement;
    // Deletes take no body, so the WHERE values are the only parameters.
    auto where = where_sql(table, query, statement.params);
    if (!where) return std::unexpected(where.error());
    const std::string write = "DELETE FROM " + table_sql(catalogue, table) + " AS _t" + *where;
    if (returning == Returning::Minimal) {
        statement.sql = write;
        return statement;
    }
    auto answer = written_rows_answer(table, query, write);
    if (!answer) return std::unexpected(answer.error());
    statement.sql = *answer;
    return statement;
}

// A candidate fits when every given key names one of its arguments and every argument without a
// default is given. Among fitting candidates the one with fewest arguments wins, and ties keep the
// first one found. Given {a}, both f(a) and f(a, b with a default) fit, and f(a) is chosen.
std::expected<const Procedure*, BuildError> find_procedure(const Catalogue& catalogue,
                                                           const std::string& name,
                                                           const std::vector<std::string>& given) {
    const Procedure* best = nullptr;
    auto [begin, end] = catalogue.procedures.equal_range(name);
    for (auto it = begin; it != end; ++it) {
        const Procedure& candidate = it->second;
        bool fits = true;
        for (const auto& key : given) {
            const bool known =
                std::ranges::any_of(candidate.arguments,
                                    [&](const Argument& argument) { return argument.name == key; });
            fits = fits && known;
        }
        for (const auto& argument : candidate.arguments) {
            if (!argument.has_default && std::ranges::find(given, argument.name) == given.end()) {
                fits = false;
            }
        }
        if (fits && (best == nullptr || candidate.arguments.size() < best->arguments.size())) {
            best = &candidate;
        }
    }
    if (best == nullptr) {
        std::string names;
        // The names are listed as given, so keys x and y give f(x, y) in the message.
        for (const auto& key : given) names += (names.empty() ? "" : ", ") + key;
        return std::unexpected(failure(404, "PGRST202",
                                       "Could not find the function " + catalogue.schema + "." +
                                           name + "(" + names + ") in the schema cache"));
    }
    return best;
}

// Only arguments present in the JSON are passed, by name with :=, so the others take their
// defaults. Keys that name no argument are skipped here.
std::expected<Statement, BuildError> build_call(const Catalogue& catalogue,
                                                const Procedure& procedure,
                                                const nlohmann::json& arguments,
                                                std::int64_t max_rows) {
    if (!arguments.is_object()) {
        return std::unexpected(
            failure(400, "PGRST102", "Procedure arguments must be a JSON object"));
    }
    Statement statement;
    std::string list;
    for (const auto& argument : procedure.arguments) {
        if (!arguments.contains(argument.name)) continue;
        if (!list.empty()) list += ", ";
        // The type text comes from the catalogue, so the cast is never the caller's.
        list += quote_identifier(argument.name) + " := " +
                add_param(statement.params, argument_text(argument, arguments.at(argument.name))) +
                "::" + argument.type;
    }
    const std::string call = quote_identifier(catalogue.schema) + "." +
                             quote_identifier(procedure.name) + "(" + list + ")";
    // The call is wrapped to fit the result's shape. Void is a plain call, a set is aggregated and
    // capped at max_rows, and a single row or a scalar comes back as its JSON with a count of 1.
    if (procedure.returns_void) {
        statement.sql = "SELECT " + call;
    } else if (procedure.returns_set) {
        // Cut off like a table read; `_r` is each returned value, a row or a scalar alike.
        statement.sql =
            "SELECT coalesce(json_agg(_s._r), '[]')::text, count(*) FROM (SELECT _r FROM " + call +
            " _r LIMIT " + add_param(statement.params, std::to_string(max_rows)) + ") _s";
    } else if (procedure.returns_row) {
        // The composite result is expanded in FROM, so to_json gives an object of its fields.
        statement.sql = "SELECT to_json(_r)::text, 1::bigint FROM " + call + " _r";
    } else {
        // A scalar is converted directly, so a function returning 3 answers 3.
        statement.sql = "SELECT to_json(" + call + ")::text, 1::bigint";
    }
    return statement;
}

}  // namespace dovrane::backend::rest
