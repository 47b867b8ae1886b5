#pragma once

#include <cstdint>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "rest/catalogue.hpp"
#include "rest/query_parser.hpp"

// Turns a parsed request into SQL text and bound parameters. Identifiers come only from the
// catalogue (and are quoted), values only as parameters; PostgreSQL builds the JSON answer.
namespace dovrane::backend::rest {

struct Statement {
    std::string sql;
    std::vector<std::optional<std::string>> params;
};

/** A client mistake, answered with PostgREST's code and the status that goes with it. */
struct BuildError {
    int status = 400;
    std::string code;
    std::string message;
    std::string details;
    std::string hint;
};

enum class Returning : std::uint8_t { Minimal, Representation };
enum class Conflict : std::uint8_t { Error, Merge, Ignore };

/**
 * SELECT: one row of two columns, the JSON array of rows as text and the number of rows.
 * With `with_total`, a third column holds the count of all rows matching the filters
 * (ignoring limit and offset).
 */
std::expected<Statement, BuildError> build_select(const Catalogue& catalogue, const Table& table,
                                                  const Query& query, bool with_total);

/** INSERT of the JSON object or array `body`; answered like build_select (or the count only). */
std::expected<Statement, BuildError> build_insert(const Catalogue& catalogue, const Table& table,
                                                  const Query& query, const nlohmann::json& body,
                                                  Returning returning, Conflict conflict);

/** UPDATE with the JSON object `body` of the rows the filters select. */
std::expected<Statement, BuildError> build_update(const Catalogue& catalogue, const Table& table,
                                                  const Query& query, const nlohmann::json& body,
                                                  Returning returning);

std::expected<Statement, BuildError> build_delete(const Catalogue& catalogue, const Table& table,
                                                  const Query& query, Returning returning);

/**
 * A procedure call with named arguments; `procedure` is the overload that fits `arguments`.
 * A procedure returning a set returns at most `max_rows` of it.
 */
std::expected<Statement, BuildError> build_call(const Catalogue& catalogue,
                                                const Procedure& procedure,
                                                const nlohmann::json& arguments,
                                                std::int64_t max_rows);

/** The overload of `name` whose arguments fit the given argument names, if any. */
std::expected<const Procedure*, BuildError> find_procedure(const Catalogue& catalogue,
                                                           const std::string& name,
                                                           const std::vector<std::string>& given);

std::string quote_identifier(const std::string& name);

}  // namespace dovrane::backend::rest
