/*
 * Turns a raw, percent-encoded query string into a Query. parse_query cuts it at '&' and decodes
 * each key and value separately. add_parameter then sends each pair to a reserved-key parser, to
 * the or/and logic parser, to a column filter, or, for procedure calls, into the others list.
 * Lists inside values are cut by split_top_level, which respects quotes and brackets, before their
 * items are unquoted. Nested logic recurses between parse_logic and parse_condition with a depth
 * counter. One term counter shared by add_parameter and add_logic, together with the length check,
 * bounds the work, and the first failure ends the parse as a ParseError.
 */
#include "rest/query_parser.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace dovrane::backend::rest {
namespace {

// Percent-decodes one key or value in a single pass and turns '+' into a space. A '%' must be
// followed by two hex digits, or the whole text is rejected. Decoded bytes are never decoded
// again, so "a%2Bb+c" gives "a+b c" and "%2541" gives "%41".
std::optional<std::string> decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Two characters must follow the '%'. For "%4" at the end of the text, i + 2 equals
            // the size and nullopt comes back.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hex(text[i + 1]);
            const int low = hex(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>((high * 16) + low);
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

ParseError error(std::string message, std::string details = "") {
    return {.message = std::move(message), .details = std::move(details)};
}

// Accepts 1 to 63 ASCII letters, digits and underscores. Filter columns, select columns and
// aliases, order columns and on_conflict/columns items all pass through it, so no other characters
// can appear where a name is expected.
bool is_name(std::string_view name) {
    if (name.empty() || name.size() > 63) return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// Exact, case-sensitive lookup in a fixed table of fifteen operator words, so "EQ" or an unknown
// word gives nullopt.
std::optional<Op> op_named(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Op>, 15> kOps{{
        {"eq", Op::Eq},
        {"neq", Op::Neq},
        {"gt", Op::Gt},
        {"gte", Op::Gte},
        {"lt", Op::Lt},
        {"lte", Op::Lte},
        {"like", Op::Like},
        {"ilike", Op::Ilike},
        {"match", Op::Match},
        {"imatch", Op::Imatch},
        {"is", Op::Is},
        {"in", Op::In},
        {"cs", Op::Cs},
        {"cd", Op::Cd},
        {"ov", Op::Ov},
    }};
    for (const auto& [text, op] : kOps) {
        if (text == name) return op;
    }
    return std::nullopt;
}

/** Removes surrounding double quotes and backslash escapes, as the client quotes values. */
std::string unquote(std::string_view text) {
    // Text that does not both start and end with a quote is returned unchanged. Inside the quotes
    // a backslash is dropped and the next character kept, so "a\"b" in quotes gives a"b. A
    // backslash just before the closing quote is kept literally, because i + 2 must stay below the
    // size.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::string(text);
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\\' && i + 2 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// Turns every '*' into '%' for like and ilike, so "ab*" becomes "ab%". A '%' that is already
// present passes through and also acts as a wildcard.
std::string wildcards(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        if (c == '*') c = '%';
    }
    return out;
}

/** "[not.]op.value" applied to a column. */
std::expected<Filter, ParseError> parse_operation(std::string column, std::string_view text) {
    // The column is checked before anything else, so a bad name is reported even when the operator
    // is also wrong.
    Filter filter;
    filter.column = std::move(column);
    if (!is_name(filter.column)) {
        return std::unexpected(error("\"" + filter.column + "\" is not a column name"));
    }
    // A leading "not." negates this single filter, as in "not.eq.5".
    if (text.starts_with("not.")) {
        filter.negated = true;
        text.remove_prefix(4);
    }
    // The operator ends at the first dot and the value is everything after it, so "eq.1.5"
    // compares with "1.5". Text with no dot at all is rejected, even when it is an operator word
    // such as "eq".
    const auto dot = text.find('.');
    const auto op = op_named(text.substr(0, dot));
    if (dot == std::string_view::npos || !op) {
        return std::unexpected(error(
            "\"" + std::string(text.substr(0, dot)) + "\" is not a filter operator",
            "Use eq, neq, gt, gte, lt, lte, like, ilike, match, imatch, is, in, cs, cd or ov"));
    }
    filter.op = *op;
    const std::string_view value = text.substr(dot + 1);
    switch (filter.op) {
        // in.(a,"b,c") splits only at top-level commas, so after unquoting the items are a and
        // b,c.
        case Op::In: {
            if (value.size() < 2 || value.front() != '(' || value.back() != ')') {
                return std::unexpected(error("in. needs a list in parentheses, e.g. in.(a,b)"));
            }
            auto items = split_top_level(value.substr(1, value.size() - 2));
            if (!items) return std::unexpected(items.error());
            for (const auto& item : *items) filter.list.push_back(unquote(item));
            // An empty list "in.()" splits into one empty item, which is dropped so the list
            // becomes empty. By contrast in.("") is four characters long and keeps its one empty
            // string.
            if (filter.list.size() == 1 && filter.list.front().empty() && value.size() == 2) {
                filter.list.clear();
            }
            break;
        }
        // is. takes only these four words, and stores them unchanged without unquoting.
        case Op::Is: {
            const std::string word = std::string(value);
            if (word != "null" && word != "true" && word != "false" && word != "unknown") {
                return std::unexpected(
                    error("is. accepts null, true, false or unknown, not \"" + word + "\""));
            }
            filter.value = word;
            break;
        }
        // Quoting is removed before wildcards are applied, so a '*' inside quotes still becomes
        // '%'.
        case Op::Like:
        case Op::Ilike:
            filter.value = wildcards(unquote(value));
            break;
        default:
            filter.value = unquote(value);
    }
    return filter;
}

/** A condition holding one filter, or a logic node of further conditions. */
Condition condition_of(Filter filter) {
    // Each Condition built here has exactly one of filter and logic set. count_terms relies on
    // that: it follows logic whenever filter is null.
    Condition condition;
    condition.filter = std::make_unique<Filter>(std::move(filter));
    return condition;
}
Condition condition_of(Logic logic) {
    Condition condition;
    condition.logic = std::make_unique<Logic>(std::move(logic));
    return condition;
}

// Declared ahead because parse_logic and parse_condition call each other for nested or(…) and
// and(…).
std::expected<Condition, ParseError> parse_condition(std::string_view text, int depth);

/** "(a.eq.1,b.gt.2)" below or=/and=, or "or(…)" nested inside one. */
std::expected<Logic, ParseError> parse_logic(bool is_or, bool negated, std::string_view inner,
                                             int depth) {
    // add_logic starts at depth 1 and each nested or(…)/and(…) adds one. So eight levels are
    // accepted and a ninth is refused before any of it is split.
    if (depth > kMaxNesting) {
        return std::unexpected(error("logic conditions are nested too deeply"));
    }
    if (inner.size() < 2 || inner.front() != '(' || inner.back() != ')') {
        return std::unexpected(error("or= and and= need their conditions in parentheses"));
    }
    // Each top-level part is one condition, and commas inside quotes or brackets stay within their
    // part.
    auto parts = split_top_level(inner.substr(1, inner.size() - 2));
    if (!parts) return std::unexpected(parts.error());
    if (parts->empty()) return std::unexpected(error("or= and and= need at least one condition"));
    Logic logic{.is_or = is_or, .negated = negated, .children = {}};
    for (const auto& part : *parts) {
        auto child = parse_condition(part, depth + 1);
        if (!child) return std::unexpected(child.error());
        logic.children.push_back(std::move(*child));
    }
    return logic;
}

// Terms inside a logic list use dots instead of '=', as in "age.gt.18". Here the "not." prefix
// only negates a nested or(…)/and(…). A filter is cut at the first dot of the whole text, so a
// negated filter must be written "age.not.gt.18".
std::expected<Condition, ParseError> parse_condition(std::string_view text, int depth) {
    bool negated = false;
    std::string_view rest = text;
    if (rest.starts_with("not.")) {
        negated = true;
        rest.remove_prefix(4);
    }
    for (const auto& [word, is_or] :
         {std::pair{std::string_view("or"), true}, {std::string_view("and"), false}}) {
        // A word counts as logic only when '(' follows it at once. So "or.eq.1" or "order.eq.1"
        // still parses as a filter on that column.
        if (rest.starts_with(word) && rest.size() > word.size() && rest[word.size()] == '(') {
            auto logic = parse_logic(is_or, negated, rest.substr(word.size()), depth);
            if (!logic) return std::unexpected(logic.error());
            return condition_of(std::move(*logic));
        }
    }
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) {
        return std::unexpected(error("\"" + std::string(text) + "\" is not a condition"));
    }
    auto filter = parse_operation(std::string(text.substr(0, dot)), text.substr(dot + 1));
    if (!filter) return std::unexpected(filter.error());
    return condition_of(std::move(*filter));
}

// std::from_chars must consume the whole text. Empty text, a '+' sign, trailing characters, a
// value beyond int64 and a negative number all give the same error.
std::expected<std::int64_t, ParseError> parse_count(std::string_view key, std::string_view text) {
    std::int64_t value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::unexpected(error(std::string(key) + " must be a non-negative whole number"));
    }
    return value;
}

// Used for on_conflict and columns. Each item may be quoted, but once unquoted it must still be a
// plain name. An empty value fails, because it splits into one empty item.
std::expected<std::vector<std::string>, ParseError> parse_names(std::string_view key,
                                                                std::string_view text) {
    auto parts = split_top_level(text);
    if (!parts) return std::unexpected(parts.error());
    std::vector<std::string> names;
    for (const auto& part : *parts) {
        const std::string name = unquote(part);
        if (!is_name(name)) {
            return std::unexpected(
                error("\"" + name + "\" in " + std::string(key) + " is not a column name"));
        }
        names.push_back(name);
    }
    return names;
}

// Spaces and newlines are trimmed around each item, which matters because '+' decodes to a space.
// Empty items are skipped, so an empty select leaves the list empty, which means every column.
std::expected<std::vector<SelectItem>, ParseError> parse_select(std::string_view text) {
    auto parts = split_top_level(text);
    if (!parts) return std::unexpected(parts.error());
    std::vector<SelectItem> items;
    for (std::string part : *parts) {
        while (!part.empty() && (part.front() == ' ' || part.front() == '\n')) part.erase(0, 1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\n')) part.pop_back();
        if (part.empty()) continue;
        if (part == "*") {
            items.push_back({"*", "*"});
            continue;
        }
        // Any parenthesis marks an embedded resource such as "author(name)", and that is refused
        // outright.
        if (part.find('(') != std::string::npos) {
            return std::unexpected(error("embedded resources are not supported: \"" + part + "\""));
        }
        std::string alias;
        std::string column = part;
        // The alias comes first: "title:name" selects column name under the key title. A cast like
        // "a::text" leaves the column ":text", which fails the name check.
        if (const auto colon = part.find(':'); colon != std::string::npos) {
            alias = part.substr(0, colon);
            column = part.substr(colon + 1);
        }
        if (!is_name(column) || (!alias.empty() && !is_name(alias))) {
            return std::unexpected(error("\"" + part + "\" is not a column of the select list"));
        }
        items.push_back({column, alias.empty() ? column : alias});
    }
    return items;
}

// Each comma-separated term is a column followed by dot-separated modifiers, applied in order so
// later ones override earlier ones. For example "name.desc.nullslast" gives descending with nulls
// last, and "name.asc.desc" ends descending.
std::expected<std::vector<OrderTerm>, ParseError> parse_order(std::string_view text) {
    auto parts = split_top_level(text);
    if (!parts) return std::unexpected(parts.error());
    std::vector<OrderTerm> terms;
    for (const auto& part : *parts) {
        OrderTerm term;
        std::string_view rest = part;
        const auto dot = rest.find('.');
        term.column = std::string(rest.substr(0, dot));
        if (!is_name(term.column)) {
            return std::unexpected(error("\"" + term.column + "\" in order is not a column name"));
        }
        // A term with no dot, or with a trailing dot as in "name.", keeps ascending order and
        // leaves null placement unset. An empty modifier, as in "name..desc", is an error.
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
        while (!rest.empty()) {
            const auto next = rest.find('.');
            const std::string_view word = rest.substr(0, next);
            if (word == "asc") {
                term.descending = false;
            } else if (word == "desc") {
                term.descending = true;
            } else if (word == "nullsfirst") {
                term.nulls_first = true;
            } else if (word == "nullslast") {
                term.nulls_first = false;
            } else {
                return std::unexpected(
                    error("\"" + std::string(word) + "\" is not an order modifier"));
            }
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        terms.push_back(std::move(term));
    }
    return terms;
}

/** Stores what a parser gave, or passes its error on. */
template <typename Field, typename Parsed>
std::expected<void, ParseError> store(Field& field, std::expected<Parsed, ParseError> parsed) {
    // Assignment replaces whatever the field held, so a reserved key given twice keeps its last
    // value.
    if (!parsed) return std::unexpected(parsed.error());
    field = std::move(*parsed);
    return {};
}

// A filter counts as one term, and a logic node as one plus its subtree. For example
// or=(a.eq.1,and(b.eq.2,c.eq.3)) counts 1 + 1 + 3 = 5.
std::size_t count_terms(const Condition& condition) {
    if (condition.filter) return 1;
    std::size_t total = 1;
    for (const auto& child : condition.logic->children) total += count_terms(child);
    return total;
}

/** or=(…), and=(…) and their negations; each of their terms counts toward the limit. */
std::expected<void, ParseError> add_logic(Query& query, const std::string& key,
                                          const std::string& value, std::size_t& terms) {
    // ends_with("or") covers both "or" and "not.or", and starts_with("not.") covers both negated
    // forms. parse_query has already counted the pair once, so a logic parameter costs one plus
    // its terms. The limit is checked after the node is stored, since an error ends the whole
    // parse anyway.
    auto logic = parse_logic(key.ends_with("or"), key.starts_with("not."), value, 1);
    if (!logic) return std::unexpected(logic.error());
    query.conditions.push_back(condition_of(std::move(*logic)));
    terms += count_terms(query.conditions.back());
    if (terms > kMaxTerms) {
        return std::unexpected(error("the query string has too many conditions"));
    }
    return {};
}

/** One decoded key=value pair: a reserved key, a logic condition, or a filter (an argument). */
std::expected<void, ParseError> add_parameter(Query& query, std::string key, std::string value,
                                              bool rpc, std::size_t& terms) {
    // Reserved keys are matched first. So a column named select, order, limit, offset,
    // on_conflict, columns, or, or and cannot be filtered here.
    if (key == "select") return store(query.select, parse_select(value));
    if (key == "order") return store(query.order, parse_order(value));
    if (key == "limit") return store(query.limit, parse_count("limit", value));
    if (key == "offset") return store(query.offset, parse_count("offset", value));
    if (key == "on_conflict") return store(query.on_conflict, parse_names("on_conflict", value));
    if (key == "columns") return store(query.columns, parse_names("columns", value));
    if (key == "or" || key == "and" || key == "not.or" || key == "not.and") {
        return add_logic(query, key, value, terms);
    }
    // For a procedure call, the decoded value is kept verbatim as an argument, without any
    // operator parsing.
    if (rpc) {
        query.others.emplace_back(std::move(key), std::move(value));
        return {};
    }
    auto filter = parse_operation(std::move(key), value);
    if (!filter) return std::unexpected(filter.error());
    query.conditions.push_back(condition_of(std::move(*filter)));
    return {};
}

}  // namespace

// A single left-to-right scan with a quoted flag and one depth counter shared by (), {} and [].
// Inside quotes, a backslash and the character after it are copied together, so \" does not close
// the quote. The quotes stay in the parts for unquote to strip later. There is always at least one
// part: "" gives one empty string, and "a,,b" gives a, an empty string and b.
std::expected<std::vector<std::string>, ParseError> split_top_level(std::string_view text) {
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            current += c;
            if (c == '\\' && i + 1 < text.size()) {
                current += text[++i];
            } else if (c == '"') {
                quoted = false;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            // A closer with no matching opener is refused at once, so ")(" fails even though the
            // counts match.
            if (--depth < 0) {
                return std::unexpected(
                    error("unbalanced parentheses in \"" + std::string(text) + "\""));
            }
        } else if (c == ',' && depth == 0) {
            parts.push_back(std::move(current));
            current.clear();
            continue;
        }
        current += c;
    }
    if (quoted || depth != 0) {
        return std::unexpected(
            error("unbalanced quotes or parentheses in \"" + std::string(text) + "\""));
    }
    parts.push_back(std::move(current));
    // This cap applies to each list on its own, separately from the running parameter count.
    if (parts.size() > kMaxTerms) return std::unexpected(error("too many items in one list"));
    return parts;
}

// Every element is quoted, with '"' and '\' escaped, so commas, braces, spaces and the word NULL
// inside an item stay plain text in PostgreSQL. An empty vector gives "{}".
std::string array_literal(const std::vector<std::string>& items) {
    std::string out = "{";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        for (const char c : items[i]) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    out += '}';
    return out;
}

std::expected<Query, ParseError> parse_query(std::string_view raw, bool rpc) {
    // The length is checked on the still-encoded text, before any other work.
    if (raw.size() > kMaxQueryLength) return std::unexpected(error("the query string is too long"));
    Query query;
    std::size_t terms = 0;
    std::size_t start = 0;
    // The loop runs once past the last '&': start passes size only after the final pair. An empty
    // string or a trailing '&' yields empty pairs, which are skipped.
    while (start <= raw.size()) {
        auto end = raw.find('&', start);
        if (end == std::string_view::npos) end = raw.size();
        const std::string_view pair = raw.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        // Key and value are decoded separately after splitting, so an encoded %26 or %3D stays
        // inside its value. A key with no '=' gets an empty value.
        const auto equals = pair.find('=');
        auto key = decode(pair.substr(0, equals));
        auto value =
            decode(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        if (!key || !value) return std::unexpected(error("the query string has a broken % escape"));
        // Every parameter counts one toward kMaxTerms, and add_parameter adds the terms of logic
        // conditions to the same counter.
        if (++terms > kMaxTerms) {
            return std::unexpected(error("the query string has too many parameters"));
        }
        if (auto added = add_parameter(query, std::move(*key), std::move(*value), rpc, terms);
            !added) {
            return std::unexpected(added.error());
        }
    }
    return query;
}

}  // namespace dovrane::backend::rest
