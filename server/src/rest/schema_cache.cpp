/*
 * Reads one schema's tables, views and functions out of PostgreSQL's system catalogues and keeps
 * the result so requests can share it. Each of the two queries returns one row per object as JSON
 * text, which load_catalogue parses into Table and Procedure values keyed by name.
 * SchemaCache::get holds its mutex for the whole read, so callers arriving during a load wait for
 * it instead of querying again. The catalogue is handed out as a shared pointer to const, so a
 * caller keeps the copy it got even after invalidate drops the cached one.
 */
#include "rest/schema_cache.hpp"

#include <nlohmann/json.hpp>

namespace dovrane::backend::rest {
namespace {

// The relkind list takes ordinary tables, views, materialized views, partitioned tables and
// foreign tables. Columns keep their attnum order and skip system columns (attnum <= 0) and
// dropped ones. Key columns follow their order in the primary key index, and coalesce turns a
// table without a key into an empty array rather than null.
constexpr const char* kTablesSql = R"(
SELECT json_build_object(
  'name', c.relname,
  'columns', (SELECT json_agg(json_build_object('name', a.attname, 'type', format_type(a.atttypid, a.atttypmod))
                              ORDER BY a.attnum)
              FROM pg_attribute a WHERE a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped),
  'primary_key', coalesce((SELECT json_agg(a.attname ORDER BY array_position(i.indkey::int2[], a.attnum))
                           FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey)
                           WHERE i.indrelid = c.oid AND i.indisprimary), '[]'::json))::text
FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
WHERE n.nspname = $1 AND c.relkind IN ('r', 'v', 'm', 'p', 'f'))";

// Input arguments only (IN, INOUT, VARIADIC); the last pronargdefaults of them have defaults.
constexpr const char* kProceduresSql = R"(
SELECT json_build_object(
  'name', p.proname,
  'returns_set', p.proretset,
  'returns_void', p.prorettype = 'void'::regtype,
  'returns_row', t.typtype = 'c' OR p.prorettype = 'record'::regtype,
  'is_volatile', p.provolatile = 'v',
  'arguments', coalesce((
    SELECT json_agg(json_build_object('name', x.name, 'type', format_type(x.type, NULL),
                                      'has_default', x.position > p.pronargs - p.pronargdefaults)
                    ORDER BY x.position)
    FROM (SELECT a.type, a.name, row_number() OVER (ORDER BY a.ord) AS position
          FROM ROWS FROM (
                 unnest(coalesce(p.proallargtypes, p.proargtypes::oid[])),
                 unnest(p.proargnames),
                 unnest(p.proargmodes)) WITH ORDINALITY AS a(type, name, mode, ord)
          WHERE a.type IS NOT NULL AND coalesce(a.mode, 'i') IN ('i', 'b', 'v')) x), '[]'::json))::text
FROM pg_proc p
JOIN pg_namespace n ON n.oid = p.pronamespace
JOIN pg_type t ON t.oid = p.prorettype
WHERE n.nspname = $1 AND p.prokind = 'f')";

}  // namespace

// Tables are read and parsed before the procedure query runs. Either query failing returns an
// error naming the schema, never a partly filled catalogue.
std::expected<Catalogue, std::string> load_catalogue(pg::Connection& connection,
                                                     const std::string& schema) {
    Catalogue catalogue;
    catalogue.schema = schema;
    auto tables = connection.exec(kTablesSql, {schema});
    if (!tables) {
        return std::unexpected("cannot read the tables of " + schema + ": " +
                               tables.error().message);
    }
    for (int row = 0; row < tables->rows(); ++row) {
        // Each row carries one JSON object built by the query above, so the field names read here
        // must match the keys of json_build_object.
        const auto json = nlohmann::json::parse(tables->value(row, 0));
        Table table;
        table.name = json["name"];
        for (const auto& column : json["columns"]) {
            table.columns.push_back({column["name"], column["type"]});
        }
        for (const auto& key : json["primary_key"]) table.primary_key.push_back(key);
        catalogue.tables.emplace(table.name, std::move(table));
    }
    auto procedures = connection.exec(kProceduresSql, {schema});
    if (!procedures) {
        return std::unexpected("cannot read the procedures of " + schema + ": " +
                               procedures.error().message);
    }
    for (int row = 0; row < procedures->rows(); ++row) {
        const auto json = nlohmann::json::parse(procedures->value(row, 0));
        Procedure procedure;
        procedure.name = json["name"];
        procedure.returns_set = json["returns_set"];
        procedure.returns_void = json["returns_void"];
        procedure.returns_row = json["returns_row"];
        procedure.is_volatile = json["is_volatile"];
        // An argument without a name arrives as JSON null and is stored as an empty string.
        for (const auto& argument : json["arguments"]) {
            procedure.arguments.push_back(
                {argument["name"].is_string() ? argument["name"].get<std::string>() : "",
                 argument["type"], argument["has_default"]});
        }
        // find_procedure walks every entry stored under a name, choosing among the candidates
        // found there.
        catalogue.procedures.emplace(procedure.name, std::move(procedure));
    }
    return catalogue;
}

std::expected<std::shared_ptr<const Catalogue>, std::string> SchemaCache::get(pg::Pool& pool) {
    std::lock_guard lock(mutex_);
    // A cached catalogue is returned without touching the pool.
    if (catalogue_) return catalogue_;
    auto lease = pool.acquire();
    if (!lease) return std::unexpected(lease.error());
    // The schema read is always "dovrane", whatever the caller.
    auto catalogue = load_catalogue(**lease, "dovrane");
    if (!catalogue) return std::unexpected(catalogue.error());
    catalogue_ = std::make_shared<const Catalogue>(std::move(*catalogue));
    return catalogue_;
}

void SchemaCache::invalidate() {
    std::lock_guard lock(mutex_);
    // Callers already holding the old catalogue keep it alive through their shared pointers.
    catalogue_.reset();
}

}  // namespace dovrane::backend::rest
