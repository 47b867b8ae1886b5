#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The query string of a REST request in the dialect the official client sends, parsed into
// a plain structure. Nothing here knows the database: names are checked by the SQL builder
// against the catalogue, and values only ever become bound parameters.
namespace dovrane::backend::rest {

struct ParseError {
    std::string message;
    std::string details;
};

enum class Op : std::uint8_t {
    Eq,
    Neq,
    Gt,
    Gte,
    Lt,
    Lte,
    Like,
    Ilike,
    Match,
    Imatch,
    Is,
    In,
    Cs,
    Cd,
    Ov
};

struct Condition;

/** `column=[not.]op.value`, or one term inside or=(…). */
struct Filter {
    std::string column;
    Op op = Op::Eq;
    bool negated = false;
    /** The operand as written (wildcards already turned into %), for every op but In. */
    std::string value;
    /** The operands of In, unquoted. */
    std::vector<std::string> list;
};

/** or=(…) / and=(…), possibly negated, nesting further conditions. */
struct Logic {
    bool is_or = true;
    bool negated = false;
    std::vector<Condition> children;
};

struct Condition {
    std::unique_ptr<Filter> filter;
    std::unique_ptr<Logic> logic;
};

struct SelectItem {
    /** "*" for every column. */
    std::string column;
    /** The key in the answer; the column name when no alias is given. */
    std::string alias;
};

struct OrderTerm {
    std::string column;
    bool descending = false;
    /** Absent: PostgreSQL's default for the direction. */
    std::optional<bool> nulls_first;
};

struct Query {
    /** Empty means every column. */
    std::vector<SelectItem> select;
    /** Joined with AND. */
    std::vector<Condition> conditions;
    std::vector<OrderTerm> order;
    std::optional<std::int64_t> limit;
    std::optional<std::int64_t> offset;
    std::vector<std::string> on_conflict;
    std::vector<std::string> columns;
    /** Every other key=value pair, in order: procedure arguments of a GET /rpc/ call. */
    std::vector<std::pair<std::string, std::string>> others;
};

/** Bounds that keep a hostile query string from costing unbounded work. */
inline constexpr std::size_t kMaxQueryLength = std::size_t{64} * 1024;
inline constexpr int kMaxNesting = 8;
inline constexpr std::size_t kMaxTerms = 256;

/**
 * Parses a raw (still percent-encoded) query string. For a table, every key that is not
 * reserved is a column filter; `rpc` turns such keys into `others` instead.
 */
std::expected<Query, ParseError> parse_query(std::string_view raw, bool rpc = false);

/** Splits "a,b,(c,d),\"e,f\"" at top-level commas, honouring parentheses and quotes. */
std::expected<std::vector<std::string>, ParseError> split_top_level(std::string_view text);

/** A PostgreSQL array literal with every element quoted: {"a","b\"c"}. */
std::string array_literal(const std::vector<std::string>& items);

}  // namespace dovrane::backend::rest
