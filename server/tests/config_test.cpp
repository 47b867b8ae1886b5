/*
 * Checks that load_config merges a data directory's backend.env with "--name=value" flags, flags
 * winning, and that a bad value is refused with an error naming the setting. Refusal cases pass a
 * directory that does not exist, so the flag alone produces the error. The fixture gives each
 * file-based test a fresh temporary directory and removes it afterwards.
 */
#include "common/config.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace dovrane::backend {
namespace {

struct RefusedFlag {
    const char* flag;
    /** Part of the error, which must say which setting was wrong. */
    const char* says;
};

class RefusedFlags : public testing::TestWithParam<RefusedFlag> {};

TEST_P(RefusedFlags, AreRefusedWithTheSettingNamed) {
    // Flag names map to settings by upper-casing and turning dashes into underscores, as
    // "--storage-max-bytes" to STORAGE_MAX_BYTES.
    const auto config = load_config("/nonexistent", {GetParam().flag});
    ASSERT_FALSE(config.has_value()) << GetParam().flag;
    EXPECT_NE(config.error().find(GetParam().says), std::string::npos) << config.error();
}

// A number must be plain digits filling the whole value: no sign, space, suffix, fraction or empty
// value; 4294967376 is 2^32 + 80, which a 32-bit cut would turn into 80. Arguments lacking the
// leading dashes or the '=' are unknown arguments.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFlags,
    testing::Values(RefusedFlag{"--port=-1", "PORT must be a whole number"},
                    RefusedFlag{"--port=80x", "PORT must be a whole number"},
                    RefusedFlag{"--port= 80", "PORT must be a whole number"},
                    RefusedFlag{"--port=", "PORT must be a whole number"},
                    // Larger than the field holds: refused, never cut down to a different number.
                    RefusedFlag{"--port=4294967376", "PORT must be a whole number"},
                    RefusedFlag{"--storage-max-bytes=99999999999999999999",
                                "STORAGE_MAX_BYTES must be a whole number"},
                    RefusedFlag{"--max-rows=1.5", "MAX_ROWS must be a whole number"},
                    RefusedFlag{"--no-such-setting=1", "unknown setting"},
                    RefusedFlag{"port=80", "unknown argument"},
                    RefusedFlag{"--port", "unknown argument"}));

/** A data directory of its own for one test, removed afterwards. */
class DataDirectory : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dovrane-config-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place and returns null on failure; the fatal assertion
        // stops the test before dir_ is set.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(dir_, error);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // load_config reads it.
    void write_env(const std::string& text) const { std::ofstream(dir_ / "backend.env") << text; }
    [[nodiscard]] std::string dir() const { return dir_.string(); }

  private:
    std::filesystem::path dir_;
};

TEST_F(DataDirectory, FlagsWinOverTheFileAndEachValueKeepsItsFullSize) {
    // The file has a comment line, a quoted value and an unknown key, which unlike an unknown flag
    // is ignored.
    write_env(
        "# comment\nPORT=1000\nMAX_ROWS=\"50\"\nLOG_REQUESTS=true\nA_LATER_SETTING=ignored\n");
    const auto config = load_config(dir(), {"--port=2000", "--argon2-mem-limit=4294967296"});
    ASSERT_TRUE(config.has_value()) << config.error();
    EXPECT_EQ(config->port, 2000);
    EXPECT_EQ(config->max_rows, 50);
    EXPECT_TRUE(config->log_requests);
    // 4294967296 is 2^32, so this limit must be held in more than 32 bits.
    EXPECT_EQ(config->argon2_mem_limit, std::size_t{4294967296});
}

TEST_F(DataDirectory, ABadValueInTheFileIsRefused) {
    write_env("STATEMENT_TIMEOUT_MS=soon\n");
    const auto config = load_config(dir(), {});
    ASSERT_FALSE(config.has_value());
    EXPECT_NE(config.error().find("STATEMENT_TIMEOUT_MS"), std::string::npos) << config.error();
}

}  // namespace
}  // namespace dovrane::backend
