/*
 * Runs the file name helpers against a DOS object whose drive C: is a temporary host folder, and
 * checks the upper-casing of code page 866 text. The fixture owns the folder and the DOS object,
 * so a test can create files on the host side and then ask about them by DOS names. The
 * upper-casing cases need no drive and run from a table of input and expected bytes.
 */
#include "model/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/pc/cp866.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using namespace cp866::literals;
using testsupport::TempDir;

class FileNamesTest : public testing::Test {
  protected:
    TempDir dir;
    std::ostringstream output;
    // Declared last because it is built from dir and output: both must exist before it and outlive
    // it.
    dos::Dos dos{dir.Path(), {}, output};
};

struct UpperCaseCase {
    std::string text;
    std::string expected;
};

// GoogleTest prints a case through this; the text goes out as UTF-8 because raw code page 866
// bytes would be unreadable there.
std::ostream& operator<<(std::ostream& out, const UpperCaseCase& c) {
    return out << '"' << cp866::ToUtf8(c.text) << '"';
}

class UpperCase866Test : public testing::TestWithParam<UpperCaseCase> {};

TEST_P(UpperCase866Test, ChangesOnlyLowerCaseLetters) {
    EXPECT_EQ(UpperCase866(GetParam().text), GetParam().expected);
}

// Two ranges drop by 0x20 (0x61 to 0x41, 0xA0 to 0x80), but 0xE0-0xEF drops by 0x50, so 0xEF
// becomes 0x9F. The bytes just outside, and the pair 0xF0 and 0xF1, stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Texts, UpperCase866Test,
    testing::Values(UpperCaseCase{std::string("abc xyz 019 абв пнo рст эюя"_866),
                                  std::string("ABC XYZ 019 АБВ ПНO РСТ ЭЮЯ"_866)},
                    UpperCaseCase{std::string("Сохpанить ╔═╗ ░▒▓ ё Ё"_866),
                                  std::string("СОХPАНИТЬ ╔═╗ ░▒▓ ё Ё"_866)},
                    UpperCaseCase{std::string("FONT.FNT -I АЯ"_866),
                                  std::string("FONT.FNT -I АЯ"_866)},
                    UpperCaseCase{"", ""},
                    // the bytes at the edges of the three letter ranges
                    UpperCaseCase{"\x60\x61\x7A\x7B", "\x60\x41\x5A\x7B"},
                    UpperCaseCase{"\x9F\xA0\xAF\xB0", "\x9F\x80\x8F\xB0"},
                    UpperCaseCase{"\xDF\xE0\xEF\xF0\xF1\xFF", "\xDF\x90\x9F\xF0\xF1\xFF"}));

TEST_F(FileNamesTest, ShortFileNameKeepsNameAndExtensionUpperCased) {
    EXPECT_EQ(ShortFileName(dos, "c:\\fonts\\my.fnt"), "MY.FNT");
    EXPECT_EQ(ShortFileName(dos, "my.fnt"), "MY.FNT");
    EXPECT_EQ(ShortFileName(dos, "Z:\\USR\\SHARE\\CP866.F16"), "CP866.F16");
    EXPECT_EQ(ShortFileName(dos, "шрифт.fnt"_866), "ШРИФТ.FNT"_866);
}

TEST_F(FileNamesTest, CurrentDirectoryEndsInOneBackslash) {
    EXPECT_EQ(CurrentDirectory(dos), "C:\\");
    fs::create_directories(dir.Path() / "FONTS" / "OLD");
    ASSERT_TRUE(dos.ChangeDirectory("FONTS\\OLD").Ok());
    EXPECT_EQ(CurrentDirectory(dos), "C:\\FONTS\\OLD\\");
}

TEST_F(FileNamesTest, FileExistsForEveryFileThatCanBeRead) {
    dir.WriteFile("FONT.FNT", "x");
    const fs::path readOnly = dir.WriteFile("READONLY.FNT", "x");
    // With write permission gone, a check that opened the file for writing would wrongly miss it.
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directories(dir.Path() / "SUB");

    EXPECT_TRUE(FileExists(dos, "FONT.FNT"));
    EXPECT_TRUE(FileExists(dos, "font.fnt"));
    EXPECT_TRUE(FileExists(dos, "READONLY.FNT"));
    EXPECT_FALSE(FileExists(dos, "NONE.FNT"));
    EXPECT_FALSE(FileExists(dos, "SUB"));
    EXPECT_FALSE(FileExists(dos, "NODIR\\FONT.FNT"));
}

}  // namespace
}  // namespace korvelin
