/*
 * Tests the path commands by registering them into a fresh registry for each call, invoking one by
 * name with JSON arguments, and reading its answer from a recorder. The tests cover successful
 * path operations, the rejection of malformed or escaping arguments, and where the AppData
 * directory ends up.
 */
#include "commands/path_commands.hpp"

#include <gtest/gtest.h>

namespace dovrane::commands {
namespace {

// Keeps only the latest value and the latest rejection message; bytes are stored as a JSON binary
// value, so every resolved answer can be compared through the same optional.
struct Recorder final : ipc::Responder {
    std::optional<ipc::Json> value;
    std::optional<std::string> error;
    void resolve(const ipc::Json& v) override { value = v; }
    void resolve_bytes(std::vector<std::uint8_t> bytes) override {
        value = ipc::Json::binary(bytes);
    }
    void reject(const std::string& message) override { error = message; }
};

// A new registry per call means no state carries from one test call to the next; the identifier
// passed here is the name the AppData test expects at the end of the resolved directory.
std::shared_ptr<Recorder> call(const std::string& command, ipc::Json args) {
    ipc::CommandRegistry registry;
    register_path_commands(registry, "app.dovrane.desktop");
    auto recorder = std::make_shared<Recorder>();
    // The recorder is read as soon as this call returns, so these tests expect the path commands
    // to answer before returning rather than later on a main loop.
    registry.at(command)(ipc::Call{.command = command, .args = std::move(args), .page = 1},
                         recorder);
    return recorder;
}

TEST(PathCommands, JoinAndSplit) {
    EXPECT_EQ(call("core:path|join", {{"paths", {"/a", "b", "c.txt"}}})->value, "/a/b/c.txt");
    EXPECT_EQ(call("core:path|normalize", {{"path", "/a/./b/../c"}})->value, "/a/c");
    EXPECT_EQ(call("core:path|basename", {{"path", "/a/b.pdf"}})->value, "b.pdf");
    EXPECT_EQ(call("core:path|extname", {{"path", "/a/b.pdf"}})->value, "pdf");
    EXPECT_EQ(call("core:path|dirname", {{"path", "/a/b.pdf"}})->value, "/a");
    EXPECT_EQ(call("core:path|is_absolute", {{"path", "a/b"}})->value, false);
}

TEST(PathCommands, RejectMalformedArguments) {
    EXPECT_TRUE(call("core:path|join", {{"paths", "nope"}})->error.has_value());
    EXPECT_TRUE(call("core:path|join", {{"paths", {1, 2}}})->error.has_value());
    EXPECT_TRUE(call("core:path|basename", ipc::Json::object())->error.has_value());
    // A relative escape such as "../etc" is refused, while a known directory name such as
    // "AppData" below is accepted.
    EXPECT_TRUE(call("core:path|resolve_directory", {{"directory", "../etc"}})->error.has_value());
}

TEST(PathCommands, AppDataIsUnderTheUserDataDirectory) {
    const auto directory = call("core:path|resolve_directory", {{"directory", "AppData"}})->value;
    const std::string expected_end = "/app.dovrane.desktop";
    // A missing answer becomes an empty string, which fails the ends_with check instead of
    // dereferencing an empty optional.
    EXPECT_TRUE(directory.value_or(ipc::Json("")).get<std::string>().ends_with(expected_end));
}

}  // namespace
}  // namespace dovrane::commands
