#include "db/statement_limits.hpp"

#include <gtest/gtest.h>

#include "common/config.hpp"
#include "mail/mailer.hpp"
#include "rest/sql_builder.hpp"

namespace dovrane::backend {
namespace {

TEST(StatementTimeouts, TheAnonymousRoleHasTheShorterOne) {
    const db::StatementLimits limits{.signed_in_ms = 8000, .anon_ms = 3000};
    EXPECT_EQ(db::timeout_ms_for("anon", limits), 3000);
    EXPECT_EQ(db::timeout_ms_for("authenticated", limits), 8000);
    EXPECT_EQ(db::timeout_ms_for("service_role", limits), 8000);
}

TEST(StatementTimeouts, AreSettingsWithDefaultsUnderTheInterfacesLimit) {
    auto config = load_config("/nonexistent", {});
    ASSERT_TRUE(config.has_value());
    EXPECT_LT(config->statement_timeout_ms, 15000);
    EXPECT_LT(config->anon_statement_timeout_ms, config->statement_timeout_ms);
    config = load_config("/nonexistent", {"--anon-statement-timeout-ms=500", "--max-rows=20"});
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->anon_statement_timeout_ms, 500);
    EXPECT_EQ(config->max_rows, 20);
}

TEST(RowCap, NoReadReturnsMoreThanTheCap) {
    EXPECT_EQ(db::capped_rows(std::nullopt, 1000), 1000);
    EXPECT_EQ(db::capped_rows(10, 1000), 10);
    EXPECT_EQ(db::capped_rows(5000, 1000), 1000);
}

TEST(RowCap, AProcedureReturningASetIsCutOffToo) {
    rest::Catalogue catalogue;
    rest::Procedure procedure;
    procedure.name = "search";
    procedure.returns_set = true;
    procedure.arguments = {{.name = "p_term", .type = "text"}};
    catalogue.procedures.emplace("search", procedure);
    auto call = rest::build_call(catalogue, procedure, {{"p_term", "gas"}}, 1000);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->sql,
              "SELECT coalesce(json_agg(_s._r), '[]')::text, count(*) FROM (SELECT _r FROM "
              "\"dovrane\".\"search\"(\"p_term\" := $1::text) _r LIMIT $2) _s");
    EXPECT_EQ(call->params, (std::vector<std::optional<std::string>>{"gas", "1000"}));
}

struct SmtpCase {
    const char* url;
    std::optional<mail::SmtpSecurity> expected;  // nullopt: refused
};

class SmtpAddresses : public testing::TestWithParam<SmtpCase> {};

TEST_P(SmtpAddresses, APasswordNeverCrossesTheNetworkWithoutTls) {
    const auto security = mail::smtp_security(GetParam().url);
    if (!GetParam().expected) {
        EXPECT_FALSE(security.has_value()) << GetParam().url;
    } else {
        ASSERT_TRUE(security.has_value()) << security.error();
        EXPECT_EQ(*security, *GetParam().expected) << GetParam().url;
    }
}

using enum mail::SmtpSecurity;
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpAddresses,
    testing::Values(SmtpCase{"smtp://user:secret@mail.example.com:587", Required},
                    SmtpCase{"smtp://user@mail.example.com", Required},
                    SmtpCase{"smtps://user:secret@mail.example.com:465", Required},
                    SmtpCase{"smtps://mail.example.com", Required},
                    SmtpCase{"smtp://mail.example.com:25", WhenOffered},
                    SmtpCase{"smtp://user:secret@127.0.0.1:1025", WhenOffered},
                    SmtpCase{"smtp://user:secret@localhost:1025", WhenOffered},
                    SmtpCase{"smtp://user:secret@[::1]:1025", WhenOffered},
                    SmtpCase{"smtp://user:p%40ss@127.0.0.1.evil.example:25", Required},
                    SmtpCase{"http://mail.example.com", std::nullopt},
                    SmtpCase{"smtp://user:secret@", std::nullopt}));

TEST(Settings, TheSmtpAddressIsNotACommandLineFlag) {
    const auto config = load_config("/nonexistent", {"--smtp-url=smtp://u:p@mail.example.com"});
    ASSERT_FALSE(config.has_value());
    EXPECT_NE(config.error().find("SMTP"), std::string::npos);
    EXPECT_FALSE(load_config("/nonexistent", {"--jwt-secret=x"}).has_value());
}

}  // namespace
}  // namespace dovrane::backend
