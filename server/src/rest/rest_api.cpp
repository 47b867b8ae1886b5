/*
 * Serves the REST routes for tables and procedure calls. Both handlers first resolve the caller,
 * check the profile header and load the catalogue from the schema cache. Table requests then turn
 * the query string and the Prefer, Accept and Range headers into a statement from the SQL builder.
 * execute runs that statement after the caller statement, pipelined on one pooled connection. A
 * request for a single object must come out at exactly one row, and a write that does not is
 * rolled back inside its own transaction. Errors carry PostgREST-style codes, and table answers
 * carry Content-Range.
 */
#include "rest/rest_api.hpp"

#include <algorithm>
#include <charconv>

#include "db/transaction.hpp"
#include "rest/schema_cache.hpp"
#include "rest/sql_builder.hpp"

namespace dovrane::backend::rest {
namespace {

// Matched as a substring of Accept, so it still counts inside a list of types or when it has
// parameters.
constexpr std::string_view kObjectType = "application/vnd.pgrst.object+json";

// Without a Prefer header, writes return no rows, reads are not counted, and conflicts are errors.
struct Preferences {
    Returning returning = Returning::Minimal;
    bool count = false;
    Conflict conflict = Conflict::Error;
};

// Every Prefer header and every comma-separated item in it is read. Items are trimmed of spaces
// and later ones override earlier ones, so "return=representation, return=minimal" ends minimal.
// Any count= value only switches counting on, and unknown items are ignored.
Preferences preferences_of(const httplib::Request& request) {
    Preferences preferences;
    const auto count = request.get_header_value_count("Prefer");
    for (std::size_t i = 0; i < count; ++i) {
        const std::string value = request.get_header_value("Prefer", i);
        std::string_view header = value;
        while (!header.empty()) {
            auto comma = header.find(',');
            std::string_view item = header.substr(0, comma);
            while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
            while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
            if (item == "return=representation") {
                preferences.returning = Returning::Representation;
            } else if (item == "return=minimal" || item == "return=headers-only") {
                preferences.returning = Returning::Minimal;
            } else if (item.starts_with("count=")) {
                preferences.count = true;
            } else if (item == "resolution=merge-duplicates") {
                preferences.conflict = Conflict::Merge;
            } else if (item == "resolution=ignore-duplicates") {
                preferences.conflict = Conflict::Ignore;
            }
            header =
                comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);
        }
    }
    return preferences;
}

bool wants_object(const httplib::Request& request) {
    return request.get_header_value("Accept").find(kObjectType) != std::string::npos;
}

// Empty details or an empty hint become absent fields in the error, not empty strings.
http::ApiError build_error(const BuildError& error) {
    return http::rest_error(error.status, error.code, error.message,
                            error.details.empty() ? std::nullopt : std::optional(error.details),
                            error.hint.empty() ? std::nullopt : std::optional(error.hint));
}

/** Accept-Profile (reads) or Content-Profile (writes), when given, must name the one schema. */
std::optional<http::ApiError> check_profile(const httplib::Request& request) {
    // Reads use Accept-Profile and every other method uses Content-Profile. An absent header or
    // "dovrane" passes; anything else is a 406, returned before the catalogue is touched.
    const bool read = request.method == "GET" || request.method == "HEAD";
    const std::string profile =
        request.get_header_value(read ? "Accept-Profile" : "Content-Profile");
    if (profile.empty() || profile == "dovrane") return std::nullopt;
    return http::rest_error(406, "PGRST106", "The schema must be one of the following: dovrane");
}

// The whole text must be a number. Empty text is checked separately, and from_chars also accepts a
// leading '-'.
std::optional<std::int64_t> whole_number(std::string_view text) {
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/**
 * A Range header ("0-9") becomes offset and limit unless the query string gave them. An
 * unreadable range is ignored, as the query string is what the client relies on.
 */
void apply_range(const httplib::Request& request, Query& query) {
    const std::string range = request.get_header_value("Range");
    const auto dash = range.find('-');
    // The header is ignored entirely when the query string gave a limit or an offset, or when the
    // header has no dash.
    if (range.empty() || dash == std::string::npos || query.limit || query.offset) return;
    const auto first = whole_number(std::string_view(range).substr(0, dash));
    if (!first) return;
    // For "10-19" the offset is 10 and the limit 19 - 10 + 1 = 10. "5-" sets only the offset, and
    // a last value below the first leaves the limit unset.
    query.offset = first;
    if (dash + 1 < range.size()) {
        const auto last = whole_number(std::string_view(range).substr(dash + 1));
        if (last && *last >= *first) query.limit = *last - *first + 1;
    }
}

/** The query string as a query, with the Range header applied and reads capped. */
std::expected<Query, http::ApiError> table_query(const httplib::Request& request, bool read,
                                                 std::int64_t max_rows) {
    // A parse error becomes a 400 PGRST100, with the parser's message inside the standard wording
    // and its details when there are any.
    auto query = parse_query(http::raw_query(request));
    if (!query) {
        const auto& details = query.error().details;
        return std::unexpected(http::rest_error(
            400, "PGRST100", "\"failed to parse query\" (" + query.error().message + ")",
            details.empty() ? std::nullopt : std::optional(details)));
    }
    // The Range header is applied before the cap, so a limit taken from the header is capped too.
    apply_range(request, *query);
    // Like PostgREST's max-rows: a longer read is cut off, and Content-Range shows where.
    if (read) query->limit = db::capped_rows(query->limit, max_rows);
    return std::move(*query);
}

std::string content_range(std::int64_t offset, std::int64_t rows,
                          std::optional<std::int64_t> total) {
    const std::string of = total ? std::to_string(*total) : "*";
    if (rows == 0) return "*/" + of;
    return std::to_string(offset) + "-" + std::to_string(offset + rows - 1) + "/" + of;
}

// Reads decimal digits without any checks, and empty text gives 0. It is only given counts that
// PostgreSQL sent back: result cells and the affected-row count.
std::int64_t to_int(std::string_view text) {
    std::int64_t value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return value;
}

/** The statement a table request asks for: a read, an insert, an update or a delete. */
std::expected<Statement, http::ApiError> table_statement(const httplib::Request& request,
                                                         const Catalogue& catalogue,
                                                         const Table& table, const Query& query,
                                                         const Preferences& preferences,
                                                         Returning returning) {
    // Starts as an error so that each branch only has to assign. GET and HEAD read, DELETE
    // deletes, and every other method needs a JSON body.
    std::expected<Statement, BuildError> statement = std::unexpected(BuildError{});
    if (request.method == "GET" || request.method == "HEAD") {
        statement = build_select(catalogue, table, query, preferences.count);
    } else if (request.method == "DELETE") {
        statement = build_delete(catalogue, table, query, returning);
    } else {
        auto body = http::json_body(request, http::ErrorShape::Rest);
        if (!body) return std::unexpected(body.error());
        // POST inserts, resolving conflicts as Prefer asked. Any other method that has a body
        // builds an update.
        statement =
            request.method == "POST"
                ? build_insert(catalogue, table, query, *body, returning, preferences.conflict)
                : build_update(catalogue, table, query, *body, returning);
    }
    if (!statement) return std::unexpected(build_error(statement.error()));
    return std::move(*statement);
}

// Neither copied nor moved: all routes share one instance, which holds the schema cache and refers
// to the context.
class RestApi {
  public:
    explicit RestApi(Context& context) : context_(context) {}
    RestApi(const RestApi&) = delete;
    RestApi& operator=(const RestApi&) = delete;
    RestApi(RestApi&&) = delete;
    RestApi& operator=(RestApi&&) = delete;
    ~RestApi() = default;

    void table(const httplib::Request& request, httplib::Response& response) {
        // Checks run in this order: the caller, the profile header, the catalogue (503 when it
        // cannot be loaded), then the table name. The name must be in the catalogue, or the answer
        // is 404.
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Rest);
        if (!caller) return http::send_error(response, caller.error());
        if (auto error = check_profile(request)) return http::send_error(response, *error);
        auto catalogue = schema_.get(context_.pool);
        if (!catalogue) {
            return http::send_error(response, http::rest_error(503, "PGRST002", catalogue.error()));
        }
        // The table name comes from the route's capture group, which allows only letters, digits
        // and underscores.
        const std::string name = request.matches[1];
        const Table* table = (*catalogue)->table(name);
        if (table == nullptr) {
            return http::send_error(response,
                                    http::rest_error(404, "PGRST205",
                                                     "Could not find the table 'dovrane." + name +
                                                         "' in the schema cache"));
        }
        const bool read = request.method == "GET" || request.method == "HEAD";
        auto query = table_query(request, read, context_.config.max_rows);
        if (!query) return http::send_error(response, query.error());
        const Preferences preferences = preferences_of(request);
        const bool single = wants_object(request);
        // A single-object write is undone when it touched other than one row.
        const Returning returning = single ? Returning::Representation : preferences.returning;
        auto statement =
            table_statement(request, **catalogue, *table, *query, preferences, returning);
        if (!statement) return http::send_error(response, statement.error());
        // Reads always answer with rows. Writes answer with rows only under representation, which
        // a single-object request forces so that execute can count from the result.
        const bool has_rows_answer = read || returning == Returning::Representation;
        auto executed = execute(*caller, *statement, single, read, has_rows_answer);
        if (!executed) return http::send_error(response, executed.error());

        // A write always says how many rows it touched; a read only when asked to count.
        std::optional<std::int64_t> total;
        if (!read) {
            total = executed->rows;
        } else if (preferences.count) {
            // When counting, the first row of the read's result carries the total in its third
            // column.
            total = to_int(executed->result.value(0, 2));
        }
        response.set_header("Content-Range", content_range(query->offset.value_or(0),
                                                           read ? executed->rows : 0, total));
        // 200 with a body and 204 without one; POST is always 201, with or without a body.
        response.status = has_rows_answer ? 200 : 204;
        if (request.method == "POST") response.status = 201;
        if (!has_rows_answer) return;
        // The first cell holds the JSON array of all the rows.
        std::string text(executed->result.value(0, 0));
        // One row from json_agg is "[{…}]": the object is the text inside the brackets.
        if (single) text = text.substr(1, text.size() - 2);
        response.set_content(text, single ? "application/vnd.pgrst.object+json; charset=utf-8"
                                          : "application/json; charset=utf-8");
    }

    void call(const httplib::Request& request, httplib::Response& response) {
        // The same opening checks as table(): caller, profile, then catalogue.
        auto caller = http::caller_of(request, context_.config, http::ErrorShape::Rest);
        if (!caller) return http::send_error(response, caller.error());
        if (auto error = check_profile(request)) return http::send_error(response, *error);
        auto catalogue = schema_.get(context_.pool);
        if (!catalogue) {
            return http::send_error(response, http::rest_error(503, "PGRST002", catalogue.error()));
        }
        nlohmann::json arguments = nlohmann::json::object();
        // POST arguments come from the JSON body, which must be an object. GET arguments come from
        // the non-reserved query keys, each as a JSON string, with a later duplicate overwriting
        // an earlier one. Here a parse error reports only its message, without details.
        if (request.method == "POST") {
            auto parsed = http::json_body(request, http::ErrorShape::Rest);
            if (!parsed) return http::send_error(response, parsed.error());
            arguments = std::move(*parsed);
            if (!arguments.is_object()) {
                return http::send_error(
                    response,
                    http::rest_error(400, "PGRST102", "Procedure arguments must be a JSON object"));
            }
        } else {
            auto query = parse_query(http::raw_query(request), true);
            if (!query) {
                return http::send_error(response,
                                        http::rest_error(400, "PGRST100", query.error().message));
            }
            for (const auto& [key, value] : query->others) arguments[key] = value;
        }
        std::vector<std::string> given;
        // Only the argument names, not their values, choose among procedures of the same name in
        // find_procedure.
        for (const auto& [key, value] : arguments.items()) given.push_back(key);
        auto procedure = find_procedure(**catalogue, request.matches[1], given);
        if (!procedure) return http::send_error(response, build_error(procedure.error()));
        // Volatility is checked after the overload is chosen, so a GET that reaches a volatile
        // overload gets 405.
        if (request.method != "POST" && (*procedure)->is_volatile) {
            return http::send_error(
                response, http::rest_error(405, "PGRST101",
                                           "Only POST may call a procedure that changes data"));
        }
        auto statement = build_call(**catalogue, **procedure, arguments, context_.config.max_rows);
        if (!statement) return http::send_error(response, build_error(statement.error()));
        auto lease = context_.pool.acquire();
        if (!lease) {
            return http::send_error(response, http::rest_error(503, "PGRST000", lease.error()));
        }
        // The caller statement runs first on the same connection, so the call runs as the caller.
        // No explicit transaction is opened here.
        auto results = (*lease)->pipeline(
            {db::set_caller_statement(*caller), {statement->sql, statement->params}});
        if (!results) {
            // Whether the caller is signed in (any role but anon) is passed on to the error
            // mapping.
            return http::send_error(response,
                                    db::rest_error_of(results.error(), caller->role != "anon"));
        }
        // A void procedure answers 204 with no body.
        if ((*procedure)->returns_void) {
            response.status = 204;
            return;
        }
        const pg::Result& result = results->back();
        // The first cell of the last result is sent as is. No rows, or a SQL NULL, answers the
        // JSON text null.
        const std::string text =
            result.rows() > 0 && !result.is_null(0, 0) ? std::string(result.value(0, 0)) : "null";
        response.status = 200;
        response.set_content(text, "application/json; charset=utf-8");
    }

  private:
    /** What a table statement left: its last result and how many rows it read or touched. */
    struct Executed {
        // The last pipeline result, which is the statement's own, never the BEGIN or the caller
        // statement.
        pg::Result result;
        // Taken from the result's second column when rows were answered, otherwise from the
        // affected-row count.
        std::int64_t rows;
    };

    /**
     * Runs the statement as the caller. A single-object write runs in its own transaction,
     * undone unless it touched exactly one row; a single-object read must find exactly one.
     */
    std::expected<Executed, http::ApiError> execute(const http::Caller& caller,
                                                    const Statement& statement, bool single,
                                                    bool read, bool has_rows_answer) {
        // No connection from the pool gives a 503 PGRST000.
        auto lease = context_.pool.acquire();
        if (!lease) return std::unexpected(http::rest_error(503, "PGRST000", lease.error()));
        // Only a single-object write needs BEGIN. A plain write is one statement, and a
        // single-object read is checked without changing anything.
        const bool explicit_transaction = single && !read;
        std::vector<std::pair<std::string, pg::Params>> statements;
        if (explicit_transaction) statements.emplace_back("BEGIN", pg::Params{});
        // Order matters: the caller is set before the statement on the same connection, and inside
        // the transaction when there is one.
        statements.push_back(db::set_caller_statement(caller));
        statements.emplace_back(statement.sql, statement.params);
        auto results = (*lease)->pipeline(statements);
        const bool signed_in = caller.role != "anon";
        if (!results) {
            // The open transaction is rolled back before reporting, so the connection is not left
            // inside a failed transaction.
            if (explicit_transaction) db::rollback(**lease);
            return std::unexpected(db::rest_error_of(results.error(), signed_in));
        }
        pg::Result& result = results->back();
        // When rows were answered and at least one came back, the first row's second column is the
        // count. Otherwise the statement's affected-row count is used.
        const std::int64_t rows = has_rows_answer && result.rows() > 0 ? to_int(result.value(0, 1))
                                                                       : to_int(result.affected());
        // For example, a single-object PATCH that matches two rows is rolled back and answered 406
        // with "The result contains 2 rows". A single read that finds no rows gets the same 406,
        // with no rollback.
        if (single && rows != 1) {
            if (explicit_transaction) db::rollback(**lease);
            return std::unexpected(http::rest_error(
                406, "PGRST116", "JSON object requested, multiple (or no) rows returned",
                "The result contains " + std::to_string(rows) + " rows"));
        }
        if (explicit_transaction) {
            // A failed commit is reported the same way as a failed statement.
            if (auto committed = db::commit(**lease); !committed) {
                return std::unexpected(db::rest_error_of(committed.error(), signed_in));
            }
        }
        return Executed{.result = std::move(result), .rows = rows};
    }

    // Refers to the server's context, which must outlive this object and therefore every route.
    Context& context_;
    // One cache serves all requests on both kinds of route, since a single RestApi handles them
    // all.
    SchemaCache schema_;
};

}  // namespace

// The rpc routes take GET and POST, and the table routes take GET, POST, PATCH and DELETE. Each
// kind goes to one handler that dispatches by method.
void register_routes(httplib::Server& server, Context& context) {
    // The routes share the API object and keep it alive as long as the server holds them.
    auto api = std::make_shared<RestApi>(context);
    const std::string table = R"(/rest/v1/([A-Za-z0-9_]+))";
    const std::string rpc = R"(/rest/v1/rpc/([A-Za-z0-9_]+))";
    auto on_table = [api](const httplib::Request& request, httplib::Response& response) {
        api->table(request, response);
    };
    auto on_call = [api](const httplib::Request& request, httplib::Response& response) {
        api->call(request, response);
    };
    server.Get(rpc, on_call);
    server.Post(rpc, on_call);
    server.Get(table, on_table);
    server.Post(table, on_table);
    server.Patch(table, on_table);
    server.Delete(table, on_table);
}

}  // namespace dovrane::backend::rest
