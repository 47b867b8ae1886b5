#include "rest/sql_builder.hpp"

#include <gtest/gtest.h>

#include "rest/query_parser.hpp"

namespace dovrane::backend::rest {
namespace {

Catalogue test_catalogue() {
    Catalogue catalogue;
    Table properties;
    properties.name = "properties";
    properties.columns = {{.name = "id", .type = "uuid"},
                          {.name = "address", .type = "text"},
                          {.name = "postcode", .type = "text"},
                          {.name = "member_uids", .type = "uuid[]"},
                          {.name = "org_id", .type = "uuid"},
                          {.name = "created_at", .type = "timestamp with time zone"}};
    properties.primary_key = {"id"};
    catalogue.tables.emplace("properties", properties);
    Procedure next;
    next.name = "next_job_number";
    next.arguments = {{.name = "p_user_id", .type = "uuid", .has_default = false},
                      {.name = "p_org_id", .type = "uuid", .has_default = true}};
    next.returns_set = false;
    next.is_volatile = true;
    catalogue.procedures.emplace("next_job_number", next);
    return catalogue;
}

struct SelectCase {
    const char* query;
    const char* where_and_tail;
    std::vector<std::optional<std::string>> params;
};

class SelectTranslation : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectTranslation, BuildsWhereOrderAndPageWithBoundValues) {
    const auto catalogue = test_catalogue();
    auto query = parse_query(GetParam().query);
    ASSERT_TRUE(query.has_value()) << query.error().message;
    auto statement = build_select(catalogue, *catalogue.table("properties"), *query, false);
    ASSERT_TRUE(statement.has_value()) << statement.error().message;
    const std::string prefix =
        "SELECT coalesce(json_agg(_r), '[]')::text, count(*) FROM (SELECT _t.* FROM "
        "\"dovrane\".\"properties\" AS _t";
    ASSERT_TRUE(statement->sql.starts_with(prefix)) << statement->sql;
    EXPECT_EQ(statement->sql.substr(prefix.size()),
              std::string(GetParam().where_and_tail) + ") _r");
    EXPECT_EQ(statement->params, GetParam().params);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, SelectTranslation,
    testing::Values(
        SelectCase{"", "", {}}, SelectCase{"id=eq.abc", " WHERE (_t.\"id\" = $1)", {"abc"}},
        SelectCase{"address=neq.x&postcode=is.null",
                   " WHERE (_t.\"address\" <> $1) AND (_t.\"postcode\" IS NULL)",
                   {"x"}},
        SelectCase{"postcode=not.is.null", " WHERE (NOT (_t.\"postcode\" IS NULL))", {}},
        SelectCase{"member_uids=cs.%7Bu1%7D", " WHERE (_t.\"member_uids\" @> $1)", {"{u1}"}},
        SelectCase{"address=ilike.*High%20St*", " WHERE (_t.\"address\" ILIKE $1)", {"%High St%"}},
        SelectCase{
            "id=in.(a,%22b,c%22,d)", " WHERE (_t.\"id\" = ANY($1))", {"{\"a\",\"b,c\",\"d\"}"}},
        SelectCase{"id=in.()", " WHERE (false)", {}},
        SelectCase{"created_at=gte.2026-01-01&created_at=lt.2026-02-01",
                   " WHERE (_t.\"created_at\" >= $1) AND (_t.\"created_at\" < $2)",
                   {"2026-01-01", "2026-02-01"}},
        SelectCase{"or=(address.eq.a,and(postcode.eq.b,org_id.is.null))",
                   " WHERE (((_t.\"address\" = $1) OR (((_t.\"postcode\" = $2) AND (_t.\"org_id\" "
                   "IS NULL)))))",
                   {"a", "b"}},
        SelectCase{"not.or=(address.eq.a,address.eq.b)",
                   " WHERE (NOT ((_t.\"address\" = $1) OR (_t.\"address\" = $2)))",
                   {"a", "b"}},
        SelectCase{
            "order=created_at.desc.nullslast,address&limit=20&offset=40",
            " ORDER BY _t.\"created_at\" DESC NULLS LAST, _t.\"address\" ASC LIMIT $1 OFFSET $2",
            {"20", "40"}},
        // Hostile values stay values: quotes, semicolons and SQL are only ever parameters.
        SelectCase{"address=eq.x';DROP%20TABLE%20dovrane.users;--",
                   " WHERE (_t.\"address\" = $1)",
                   {"x';DROP TABLE dovrane.users;--"}},
        SelectCase{"address=eq.%22quoted%22", " WHERE (_t.\"address\" = $1)", {"quoted"}}));

struct RejectedCase {
    const char* query;
    const char* fragment;
};

class RejectedQuery : public testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedQuery, FailsWithAClearMessage) {
    const auto catalogue = test_catalogue();
    auto query = parse_query(GetParam().query);
    std::string message;
    if (!query) {
        message = query.error().message;
    } else {
        auto statement = build_select(catalogue, *catalogue.table("properties"), *query, false);
        ASSERT_FALSE(statement.has_value()) << statement->sql;
        message = statement.error().message;
    }
    EXPECT_NE(message.find(GetParam().fragment), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, RejectedQuery,
    testing::Values(RejectedCase{"password=eq.x", "column properties.password does not exist"},
                    RejectedCase{"addr%22ess=eq.x", "is not a column name"},
                    RejectedCase{"address=sql.x", "is not a filter operator"},
                    RejectedCase{"postcode=is.1;drop", "is. accepts null"},
                    RejectedCase{"select=address,(select%201)",
                                 "embedded resources are not supported"},
                    RejectedCase{"select=id;drop", "is not a column"},
                    RejectedCase{"order=address.sideways", "is not an order modifier"},
                    RejectedCase{"order=address%3Bdrop", "is not a column name"},
                    RejectedCase{"limit=-1", "limit must be"},
                    RejectedCase{"limit=1e9", "limit must be"},
                    RejectedCase{"or=(address.eq.a", "parentheses"},
                    RejectedCase{"address=eq.%zz", "broken % escape"}));

TEST(QueryLimits, RefusesOversizedQueryStrings) {
    const std::string huge = "address=eq." + std::string(kMaxQueryLength, 'a');
    auto query = parse_query(huge);
    ASSERT_FALSE(query.has_value());
    EXPECT_NE(query.error().message.find("too long"), std::string::npos);
}

TEST(QueryLimits, RefusesDeepNesting) {
    std::string nested = "address.eq.a";
    for (int depth = 0; depth < kMaxNesting + 1; ++depth) {
        nested.insert(0, "or(");
        nested += ")";
    }
    auto query = parse_query("or=(" + nested + ")");
    ASSERT_FALSE(query.has_value());
    EXPECT_NE(query.error().message.find("nested too deeply"), std::string::npos)
        << query.error().message;
}

TEST(QueryLimits, RefusesTooManyTerms) {
    std::string many;
    for (int i = 0; i < 300; ++i) many += "address=eq.a&";
    EXPECT_FALSE(parse_query(many).has_value());
}

TEST(SelectList, AliasesAndCountsTotal) {
    const auto catalogue = test_catalogue();
    auto query = parse_query("select=id,where:address&address=eq.a");
    ASSERT_TRUE(query.has_value());
    auto statement = build_select(catalogue, *catalogue.table("properties"), *query, true);
    ASSERT_TRUE(statement.has_value());
    EXPECT_EQ(statement->sql,
              "SELECT coalesce(json_agg(_r), '[]')::text, count(*), (SELECT count(*) FROM "
              "\"dovrane\".\"properties\" AS _t "
              "WHERE (_t.\"address\" = $1)) FROM (SELECT _t.\"id\" AS \"id\", _t.\"address\" AS "
              "\"where\" FROM "
              "\"dovrane\".\"properties\" AS _t WHERE (_t.\"address\" = $1)) _r");
}

TEST(Writes, InsertUpsertUpdateDelete) {
    const auto catalogue = test_catalogue();
    const Table& table = *catalogue.table("properties");
    auto query = parse_query("on_conflict=id&select=id");
    ASSERT_TRUE(query.has_value());
    auto upsert = build_insert(catalogue, table, *query, {{"id", "1"}, {"address", "a"}},
                               Returning::Representation, Conflict::Merge);
    ASSERT_TRUE(upsert.has_value());
    EXPECT_EQ(upsert->sql,
              "WITH _w AS (INSERT INTO \"dovrane\".\"properties\" AS _t (\"address\", \"id\") "
              "SELECT \"address\", \"id\" "
              "FROM json_populate_recordset(NULL::\"dovrane\".\"properties\", $1::json) ON "
              "CONFLICT (\"id\") DO UPDATE SET "
              "\"address\" = EXCLUDED.\"address\" RETURNING _t.*) SELECT coalesce(json_agg(_r), "
              "'[]')::text, count(*) FROM "
              "(SELECT _w.\"id\" AS \"id\" FROM _w) _r");
    EXPECT_EQ(upsert->params,
              (std::vector<std::optional<std::string>>{R"([{"address":"a","id":"1"}])"}));

    auto unknown = build_insert(catalogue, table, Query{}, {{"secret", "x"}}, Returning::Minimal,
                                Conflict::Error);
    ASSERT_FALSE(unknown.has_value());
    EXPECT_EQ(unknown.error().code, "PGRST204");

    auto filters = parse_query("id=eq.7");
    ASSERT_TRUE(filters.has_value());
    auto update =
        build_update(catalogue, table, *filters, {{"postcode", "AB1"}}, Returning::Minimal);
    ASSERT_TRUE(update.has_value());
    EXPECT_EQ(update->sql,
              "UPDATE \"dovrane\".\"properties\" AS _t SET \"postcode\" = _p.\"postcode\" FROM "
              "(SELECT * FROM "
              "json_populate_record(NULL::\"dovrane\".\"properties\", $1::json)) AS _p WHERE "
              "(_t.\"id\" = $2)");
    EXPECT_EQ(update->params,
              (std::vector<std::optional<std::string>>{R"({"postcode":"AB1"})", "7"}));

    auto remove = build_delete(catalogue, table, *filters, Returning::Minimal);
    ASSERT_TRUE(remove.has_value());
    EXPECT_EQ(remove->sql, "DELETE FROM \"dovrane\".\"properties\" AS _t WHERE (_t.\"id\" = $1)");
}

TEST(Procedures, NamedArgumentsAreCastToTheirCatalogueTypes) {
    const auto catalogue = test_catalogue();
    auto procedure = find_procedure(catalogue, "next_job_number", {"p_user_id"});
    ASSERT_TRUE(procedure.has_value());
    auto call = build_call(catalogue, **procedure, {{"p_user_id", "u1"}}, 1000);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->sql,
              "SELECT to_json(\"dovrane\".\"next_job_number\"(\"p_user_id\" := $1::uuid))::text, "
              "1::bigint");
    EXPECT_FALSE(find_procedure(catalogue, "next_job_number", {"p_org_id"}).has_value());
    EXPECT_FALSE(find_procedure(catalogue, "next_job_number", {"p_user_id", "evil"}).has_value());
    EXPECT_FALSE(find_procedure(catalogue, "pg_sleep", {}).has_value());
}

TEST(Identifiers, QuotesAreDoubled) { EXPECT_EQ(quote_identifier("a\"b"), "\"a\"\"b\""); }

}  // namespace
}  // namespace dovrane::backend::rest
