// The command line as a user meets it: both executables, exact bytes on standard output.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

std::string ErrorLine(const std::string& message) {
    return "\r\n[KORVELIN ERROR] " + message + "\r\n";
}

// A font whose byte at offset i is i mod 251 + 1, so no glyph row is zero.
std::string FontBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i % 251 + 1);
    }
    return bytes;
}

// Every row's files, under upper-case host names; the rows type them in lower case.
class CommandLineFolder {
  public:
    CommandLineFolder() {
        dir_.WriteFile("F4.FNT", FontBytes(1024));
        dir_.WriteFile("F10.FNT", FontBytes(2560));
        dir_.WriteFile("F16.FNT", FontBytes(4096));
        dir_.WriteFile("F3.FNT", FontBytes(768));
        dir_.WriteFile("F17.FNT", FontBytes(4352));
        dir_.WriteFile("F4100.FNT", FontBytes(4100));
        dir_.WriteFile("EMPTY.FNT", "");
        const fs::path readOnly = dir_.WriteFile("RO.FNT", FontBytes(4096));
        fs::permissions(readOnly,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // A host name that is no DOS name, in a directory that is none either: DOS reaches it by
        // aliases, and messages still name it as typed.
        dir_.WriteFile("Long Dir/my-font.fnt", FontBytes(768));
    }
    const fs::path& Path() const { return dir_.Path(); }
    std::string Read(std::string_view name) const { return dir_.ReadFile(name); }

  private:
    TempDir dir_;
};

// What the window executable does with a row: the same as the drive, or, for -I, report that
// there is no text-mode console to install into; rows that open a window are left to the drive.
enum class InWindow { Same, NoConsole, OpensWindow };

struct CommandLineCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string output;
    int exitCode;
    InWindow window;
};

std::ostream& operator<<(std::ostream& out, const CommandLineCase& c) {
    out << c.name << ":";
    for (const std::string& argument : c.arguments) {
        out << " " << argument;
    }
    return out;
}

const std::vector<CommandLineCase> kCases = {
    {"no parameters", {}, "", 0, InWindow::OpensWindow},
    {"valid name", {"f4.fnt"}, "", 0, InWindow::OpensWindow},
    {"lower-case install", {"-i", "f4.fnt"}, "", 0, InWindow::NoConsole},
    {"install of 16 lines", {"-I", "f16.fnt"}, "", 0, InWindow::NoConsole},
    {"install wins over view", {"-V", "-I", "f16.fnt"}, "", 0, InWindow::NoConsole},
    {"lower-case view", {"-v", "f16.fnt"}, "", 0, InWindow::OpensWindow},
    {"view alone", {"-v"}, ErrorLine("File name expected."), 1, InWindow::Same},
    {"install alone", {"-I"}, ErrorLine("File name expected."), 1, InWindow::Same},
    {"both switches alone", {"-I", "-V"}, ErrorLine("File name expected."), 1, InWindow::Same},
    {"other switch is a name", {"-X"}, ErrorLine("-X not found."), 1, InWindow::Same},
    {"second name counts",
     {"f16.fnt", "f3.fnt"},
     ErrorLine("File F3.FNT. No valid format."),
     1,
     InWindow::Same},
    {"second name missing",
     {"f16.fnt", "none.fnt"},
     ErrorLine("NONE.FNT not found."),
     1,
     InWindow::Same},
    {"missing before size",
     {"-I", "none.fnt"},
     ErrorLine("NONE.FNT not found."),
     1,
     InWindow::Same},
    {"3 lines", {"-I", "f3.fnt"}, ErrorLine("File F3.FNT. No valid format."), 1, InWindow::Same},
    {"17 lines", {"-V", "f17.fnt"}, ErrorLine("File F17.FNT. No valid format."), 1, InWindow::Same},
    {"remainder 4",
     {"-i", "f4100.fnt"},
     ErrorLine("File F4100.FNT. No valid format."),
     1,
     InWindow::Same},
    {"empty file", {"empty.fnt"}, ErrorLine("File EMPTY.FNT. No valid format."), 1, InWindow::Same},
    {"read-only file installs", {"-I", "ro.fnt"}, "", 0, InWindow::NoConsole},
    {"read-only file shows", {"-V", "ro.fnt"}, "", 0, InWindow::OpensWindow},
    {"read-only file opens", {"ro.fnt"}, "", 0, InWindow::OpensWindow},
    {"long host names as typed",
     {"Long Dir/my-font.fnt"},
     ErrorLine("File LONG DIR/MY-FONT.FNT. No valid format."),
     1,
     InWindow::Same},
    {"parent directory as typed", {"-V", ".."}, ErrorLine(".. not found."), 1, InWindow::Same},
    {"Cyrillic name", {"шрифт.fnt"}, ErrorLine("ШРИФТ.FNT not found."), 1, InWindow::Same},
};

class CommandLineExecutableTest : public testing::TestWithParam<CommandLineCase> {
  protected:
    CommandLineFolder folder;
};

TEST_P(CommandLineExecutableTest, ThroughTheDrive) {
    const CommandLineCase& c = GetParam();
    std::vector<std::string> arguments = {"--"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult result =
        RunProcess(testsupport::DriveExecutable(), arguments, folder.Path());
    EXPECT_EQ(result.standardOutput, c.output);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.standardError;
}

TEST_P(CommandLineExecutableTest, ThroughTheWindowExecutable) {
    const CommandLineCase& c = GetParam();
    if (c.window == InWindow::OpensWindow) {
        GTEST_SKIP() << "opens a window";
    }
    const ProcessResult result =
        RunProcess(testsupport::WindowExecutable(), c.arguments, folder.Path());
    if (c.window == InWindow::NoConsole) {
        EXPECT_EQ(result.standardOutput,
                  ErrorLine("No text-mode console to install the font into."));
        EXPECT_EQ(result.exitCode, 1) << result.standardError;
    } else {
        EXPECT_EQ(result.standardOutput, c.output);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.standardError;
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, CommandLineExecutableTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CommandLineCase>& info) {
                             return std::to_string(info.index);
                         });

// Bank 0 holds the file's rows at the top of 32-byte slots and zero rows below them.
void ExpectTenLineFontInBank(const std::string& bank) {
    const std::string font = FontBytes(2560);
    ASSERT_EQ(bank.size(), 8192u);
    for (std::size_t code = 0; code < 256; ++code) {
        for (std::size_t row = 0; row < 32; ++row) {
            const char expected = row < 10 ? font[code * 10 + row] : '\0';
            ASSERT_EQ(bank[code * 32 + row], expected) << "code " << code << " row " << row;
        }
    }
}

TEST(CommandLineDriveTest, InstallLeavesTheFontInBank0) {
    CommandLineFolder folder;
    const ProcessResult result = RunProcess(
        testsupport::DriveExecutable(), {"--bank0", "bank0", "--", "-I", "f10.fnt"}, folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    ExpectTenLineFontInBank(folder.Read("bank0"));
}

// While it waits for its key, the screen shows the 16 x 16 grid, light grey on blue, drawn from
// bank 0, which holds the font.
TEST(CommandLineDriveTest, ViewShowsTheGridWhileWaiting) {
    CommandLineFolder folder;
    const ProcessResult result =
        RunProcess(testsupport::DriveExecutable(),
                   {"--cells", "cells", "--bank0", "bank0", "--", "-V", "f10.fnt"}, folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    ExpectTenLineFontInBank(folder.Read("bank0"));

    const std::string cells = folder.Read("cells");
    ASSERT_EQ(cells.size(), 25u * 80 * 2);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const bool inGrid =
                row >= 4 && row <= 19 && column >= 24 && column <= 54 && (column - 24) % 2 == 0;
            const auto character = static_cast<std::uint8_t>(cells[(row * 80 + column) * 2]);
            const auto attribute = static_cast<std::uint8_t>(cells[(row * 80 + column) * 2 + 1]);
            const int code = inGrid ? 16 * (row - 4) + (column - 24) / 2 : 0x20;
            ASSERT_EQ(character, code) << "row " << row << " column " << column;
            ASSERT_EQ(attribute, 0x17) << "row " << row << " column " << column;
        }
    }
}

// The key ends the table with a second mode set: a blank screen and the built-in font.
TEST(CommandLineDriveTest, ViewEndsOnAKeyWithTheBuiltInFont) {
    CommandLineFolder folder;
    const ProcessResult startup =
        RunProcess(testsupport::DriveExecutable(), {"--bank0", "builtin"}, folder.Path());
    ASSERT_EQ(startup.exitCode, 0) << startup.standardError;
    const ProcessResult result = RunProcess(
        testsupport::DriveExecutable(),
        {"--keys", "Enter", "--cells", "cells", "--bank0", "bank0", "--", "-V", "f10.fnt"},
        folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(folder.Read("bank0"), folder.Read("builtin"));
    std::string blank;
    for (int i = 0; i < 25 * 80; ++i) {
        blank += "\x20\x07";
    }
    EXPECT_EQ(folder.Read("cells"), blank);
}

}  // namespace
