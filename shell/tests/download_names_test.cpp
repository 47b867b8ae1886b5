#include "downloads/download_names.hpp"

#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace dovrane::downloads {
namespace {

using namespace std::string_literals;

struct NameCase {
    std::string suggested;
    std::string saved;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.suggested << '"'; }

class SafeFileName : public testing::TestWithParam<NameCase> {};

TEST_P(SafeFileName, KeepsOnlyAPlainNameInsideTheFolder) {
    EXPECT_EQ(safe_file_name(GetParam().suggested), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileName,
    testing::Values(
        NameCase{"GS-01-2026-12-17.pdf", "GS-01-2026-12-17.pdf"},
        NameCase{"Rapport d'intervention é.pdf", "Rapport d'intervention é.pdf"},
        NameCase{"../../etc/passwd", "passwd"}, NameCase{"a/b\\c", "c"},
        NameCase{"..\\..\\Windows\\win.ini", "win.ini"}, NameCase{"folder/", "folder"},
        NameCase{"/", "download"}, NameCase{".", "download"}, NameCase{"..", "download"},
        NameCase{"", "download"}, NameCase{"   ", "download"}, NameCase{".bashrc", "bashrc"},
        NameCase{"...hidden.pdf", "hidden.pdf"}, NameCase{"name. ", "name"},
        NameCase{"a\0b.pdf"s, "ab.pdf"}, NameCase{"line\nbreak\r.pdf", "linebreak.pdf"},
        NameCase{"tab\there\x7f.pdf", "tabhere.pdf"},
        NameCase{"bell\x07\x1b[31m.pdf", "bell[31m.pdf"},
        // A right-to-left override would show "invoice<RLO>fdp.exe" as "invoiceexe.pdf".
        NameCase{"invoice\u202Efdp.exe", "invoicefdp.exe"},
        NameCase{"zero\u200Bwidth.pdf", "zerowidth.pdf"},
        NameCase{"C1\u0085control.pdf", "C1control.pdf"},
        NameCase{"what:*?\"<>|.pdf", "what_______.pdf"},
        NameCase{"broken\xff\xfe utf8.pdf", "broken utf8.pdf"},
        NameCase{"report (1).pdf", "report (1).pdf"}));

TEST(SafeFileName, CapsTheLengthKeepingTheExtensionAndWholeCharacters) {
    const std::string long_name = std::string(400, 'a') + ".pdf";
    const std::string saved = safe_file_name(long_name);
    EXPECT_EQ(saved.size(), kMaxFileNameBytes);
    EXPECT_EQ(saved, std::string(kMaxFileNameBytes - 4, 'a') + ".pdf");

    // Two-byte characters: the cut never splits one.
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "é";
    const std::string cut = safe_file_name(accented + ".pdf");
    EXPECT_LE(cut.size(), kMaxFileNameBytes);
    EXPECT_TRUE(cut.ends_with(".pdf"));
    EXPECT_NE(g_utf8_validate(cut.data(), static_cast<gssize>(cut.size()), nullptr), FALSE);

    // An "extension" longer than any real one is not kept at the name's expense.
    const std::string odd = safe_file_name("x." + std::string(400, 'b'));
    EXPECT_EQ(odd, "x." + std::string(kMaxFileNameBytes - 2, 'b'));
}

TEST(NumberedName, AddsTheNumberBeforeTheExtension) {
    EXPECT_EQ(numbered_name("report.pdf", 0), "report.pdf");
    EXPECT_EQ(numbered_name("report.pdf", 1), "report (1).pdf");
    EXPECT_EQ(numbered_name("report (1).pdf", 1), "report (1) (1).pdf");
    EXPECT_EQ(numbered_name("archive.tar.gz", 2), "archive.tar (2).gz");
    EXPECT_EQ(numbered_name("README", 3), "README (3)");
    EXPECT_EQ(numbered_name("download", 12), "download (12)");
}

class TempFolder : public testing::Test {
  protected:
    void SetUp() override {
        char* made = g_dir_make_tmp("dovrane-download-XXXXXX", nullptr);
        ASSERT_NE(made, nullptr);
        root_ = made;
        g_free(made);
    }
    void TearDown() override {
        const std::string command = "rm -rf '" + root_ + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);  // NOLINT(cert-env33-c)
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path) << text;
    }
    [[nodiscard]] const std::string& root() const { return root_; }

  private:
    std::string root_;
};

TEST_F(TempFolder, ReservesAFreshFileAndNeverReusesAnExistingOne) {
    const std::string folder = root() + "/Downloads";  // missing: made on first use
    const auto first = reserve_file(folder, "report.pdf");
    ASSERT_TRUE(first.has_value()) << first.error().message;
    EXPECT_EQ(*first, folder + "/report.pdf");
    write(*first, "first");

    const auto second = reserve_file(folder, "report.pdf");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, folder + "/report (1).pdf");
    const auto third = reserve_file(folder, "report.pdf");
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(*third, folder + "/report (2).pdf");
    EXPECT_EQ(read(*first), "first");

    // A link planted under the next name is not followed, nor replaced.
    ASSERT_EQ(symlink((root() + "/elsewhere").c_str(), (folder + "/note.txt").c_str()), 0);
    const auto beside = reserve_file(folder, "note.txt");
    ASSERT_TRUE(beside.has_value());
    EXPECT_EQ(*beside, folder + "/note (1).txt");
    EXPECT_FALSE(g_file_test((root() + "/elsewhere").c_str(), G_FILE_TEST_EXISTS));
}

TEST_F(TempFolder, SavesAtOnceNeverShareAName) {
    const std::string folder = root() + "/Downloads";
    std::vector<std::string> paths(8);
    std::vector<std::thread> savers;
    savers.reserve(paths.size());
    for (auto& path : paths) {
        savers.emplace_back([&folder, &path] { path = reserve_file(folder, "same.pdf").value(); });
    }
    for (auto& saver : savers) saver.join();
    const std::set<std::string> distinct(paths.begin(), paths.end());
    EXPECT_EQ(distinct.size(), paths.size());
    EXPECT_TRUE(distinct.contains(folder + "/same.pdf"));
    EXPECT_TRUE(distinct.contains(folder + "/same (7).pdf"));
}

TEST_F(TempFolder, AnUnusableFolderIsAnErrorThatSaysWhy) {
    // A file where the folder should be stops even root, which ignores permission bits.
    const std::string blocked = root() + "/not-a-folder";
    write(blocked, "x");
    const auto inside = reserve_file(blocked, "report.pdf");
    ASSERT_FALSE(inside.has_value());
    EXPECT_EQ(inside.error().message,
              "the download folder " + blocked + " cannot be used (Not a directory)");
    const auto below = reserve_file(blocked + "/Downloads", "report.pdf");
    ASSERT_FALSE(below.has_value());
    EXPECT_TRUE(below.error().message.starts_with("the download folder " + blocked +
                                                  "/Downloads cannot be used ("));
}

TEST(DownloadFolder, FollowsXdgDownloadDirThenFallsBackToHome) {
    g_setenv("XDG_DOWNLOAD_DIR", "/tmp/chosen-downloads", TRUE);
    EXPECT_EQ(download_folder(), "/tmp/chosen-downloads");
    // A relative value would depend on where the program was started, so it is ignored.
    g_setenv("XDG_DOWNLOAD_DIR", "relative/dir", TRUE);
    const std::string fallback = download_folder();
    EXPECT_NE(fallback, "relative/dir");
    EXPECT_TRUE(g_path_is_absolute(fallback.c_str()) != FALSE);
    g_unsetenv("XDG_DOWNLOAD_DIR");
}

}  // namespace
}  // namespace dovrane::downloads
