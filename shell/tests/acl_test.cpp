/*
 * Checks the permission table resolved from the main capability and the built-in permission sets.
 * A parameterized table of calls checks which window, origin and command combinations are allowed.
 * Other tests check that resolution refuses cycles and unknown sets, scan every granted command
 * for program-running or window-changing verbs, run glob patterns against texts, and fix the exact
 * refusal wording.
 */
#include <gtest/gtest.h>

#include "acl/permissions.hpp"

namespace dovrane::acl {
namespace {

constexpr std::string_view kOrigin = "dovrane://localhost";

// Resolved once per test run. value() throws if resolution fails, which makes every test that uses
// the table fail.
const PermissionTable& main_table() {
    static const PermissionTable table =
        PermissionTable::resolve(main_capability(kOrigin), builtin_permission_sets()).value();
    return table;
}

struct AclCase {
    std::string_view window;
    std::string_view origin;
    std::string_view command;
    bool allowed;
};

class AclTable : public ::testing::TestWithParam<AclCase> {};

// Prints window, origin and command on failure, so the failing case can be told apart from the
// others.
TEST_P(AclTable, DecidesEachCall) {
    const auto& c = GetParam();
    EXPECT_EQ(main_table().allows(c.window, c.origin, c.command), c.allowed)
        << c.window << " " << c.origin << " " << c.command;
}

INSTANTIATE_TEST_SUITE_P(
    MainCapability, AclTable,
    ::testing::Values(
        AclCase{"main", kOrigin, "plugin:http|fetch", true},
        AclCase{"main", kOrigin, "plugin:http|fetch_send", true},
        AclCase{"main", kOrigin, "plugin:http|fetch_read_body", true},
        AclCase{"main", kOrigin, "plugin:http|fetch_cancel", true},
        AclCase{"main", kOrigin, "plugin:http|fetch_cancel_body", true},
        AclCase{"main", kOrigin, "plugin:opener|open_url", true},
        AclCase{"main", kOrigin, "plugin:opener|reveal_item_in_dir", true},
        AclCase{"main", kOrigin, "plugin:shell|open", true},
        AclCase{"main", kOrigin, "core:app|version", true},
        AclCase{"main", kOrigin, "core:window|inner_size", true},
        AclCase{"main", kOrigin, "core:path|join", true},
        AclCase{"main", kOrigin, "core:event|emit", true},
        // Nothing that runs programs or moves, resizes, closes or restyles the window.
        AclCase{"main", kOrigin, "plugin:shell|execute", false},
        AclCase{"main", kOrigin, "plugin:shell|spawn", false},
        AclCase{"main", kOrigin, "plugin:shell|kill", false},
        AclCase{"main", kOrigin, "core:window|set_position", false},
        AclCase{"main", kOrigin, "core:window|set_size", false},
        AclCase{"main", kOrigin, "core:window|close", false},
        AclCase{"main", kOrigin, "core:window|set_decorations", false},
        AclCase{"main", kOrigin, "no-such-command", false}, AclCase{"main", kOrigin, "", false},
        // Other origins and other windows get nothing.
        AclCase{"main", "https://evil.example", "core:app|version", false},
        AclCase{"main", "dovrane://localhost.evil", "plugin:http|fetch", false},
        AclCase{"main", "", "plugin:http|fetch", false},
        AclCase{"other", kOrigin, "core:app|version", false},
        AclCase{"mainx", kOrigin, "core:app|version", false}));

// a includes b and b includes a, so the first capability loops. The second names a set that does
// not exist. Both must give no table.
TEST(PermissionTable, RefusesUnknownSetsAndCycles) {
    const std::array sets = {PermissionSet{.name = "a", .commands = {"x"}, .includes = {"b"}},
                             PermissionSet{.name = "b", .commands = {}, .includes = {"a"}}};
    EXPECT_FALSE(PermissionTable::resolve(Capability{"c", "*", kOrigin, {"a"}}, sets).has_value());
    EXPECT_FALSE(
        PermissionTable::resolve(Capability{"c", "*", kOrigin, {"missing"}}, sets).has_value());
}

// Checks every command the table grants, so a set that later grants more is caught without a new
// case here.
TEST(PermissionTable, NoWindowChangingCommandIsGranted) {
    for (const auto& command : main_table().commands()) {
        for (std::string_view verb : {"execute", "spawn", "kill", "write"}) {
            EXPECT_EQ(command.find(verb), std::string::npos) << command;
        }
        // Only window and webview commands need the name check. The verb search above already
        // covers every command.
        if (!command.starts_with("core:window|") && !command.starts_with("core:webview|")) continue;
        // Queries are named "is_…", "inner_size" and so on; a changing command starts with its
        // verb.
        const std::string_view name = std::string_view(command).substr(command.find('|') + 1);
        // Each verb is tested as a prefix of the part after '|'. For example,
        // "core:window|set_size" fails on "set_", while "core:window|inner_size" passes.
        for (std::string_view verb : {"set_", "close", "destroy", "hide", "show", "minimize",
                                      "maximize", "start_dragging", "reparent"}) {
            EXPECT_FALSE(name.starts_with(verb)) << command;
        }
    }
}

struct GlobCase {
    std::string_view pattern;
    std::string_view text;
    bool matches;
};

class Glob : public ::testing::TestWithParam<GlobCase> {};

TEST_P(Glob, Matches) {
    const auto& c = GetParam();
    EXPECT_EQ(glob_match(c.pattern, c.text), c.matches) << c.pattern << " ~ " << c.text;
}

// "?" stands for exactly one character and "*" for any run, including none. "m*n" must match the
// whole text, so "mains" fails.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Glob,
    ::testing::Values(GlobCase{"main", "main", true}, GlobCase{"main", "mai", false},
                      GlobCase{"*", "", true}, GlobCase{"m*n", "main", true},
                      GlobCase{"m*n", "mains", false}, GlobCase{"m?in", "main", true},
                      GlobCase{"https://*", "https://a", true},
                      GlobCase{"https://*", "http://a", false}, GlobCase{"*a*b", "xxaxxb", true}));

// The page sees this exact text, so it must stay word for word.
TEST(Refusal, IsWordedForThePage) {
    EXPECT_EQ(refusal_message("plugin:shell|execute"),
              "Command plugin:shell|execute not allowed by ACL");
}

}  // namespace
}  // namespace dovrane::acl
