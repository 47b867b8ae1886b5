#include "commands/link_targets.hpp"

#include <gtest/gtest.h>

namespace dovrane::commands {
namespace {

struct TargetCase {
    std::string_view target;
    bool opener;  // opener URL scope
    bool shell;   // shell open pattern
};

class LinkTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(LinkTargets, AreCheckedAgainstTheirScope) {
    const auto& c = GetParam();
    EXPECT_EQ(opener_url_allowed(c.target), c.opener) << c.target;
    EXPECT_EQ(shell_open_allowed(c.target), c.shell) << c.target;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LinkTargets,
    ::testing::Values(TargetCase{"https://example.com/page", true, true},
                      TargetCase{"http://example.com", true, true},
                      TargetCase{"mailto:someone@example.com", true, true},
                      TargetCase{"tel:01234567890", true, true},
                      // The shell pattern needs a word character right after the scheme.
                      TargetCase{"https://-x", true, false}, TargetCase{"mailto:", true, false},
                      TargetCase{"file:///etc/passwd", false, false},
                      TargetCase{"smb://server/share", false, false},
                      TargetCase{"javascript:alert(1)", false, false},
                      TargetCase{"/usr/bin/xterm", false, false},
                      TargetCase{"HTTPS://example.com", false, false},
                      TargetCase{"https://example.com/\nrm", false, false},
                      TargetCase{"", false, false}));

}  // namespace
}  // namespace dovrane::commands
