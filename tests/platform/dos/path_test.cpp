/*
 * Runs two DOS path functions over tables of values. ExpandDosPath makes a typed path absolute and
 * upper-case, starting from a current drive and a table of current directories; SplitDosPath cuts
 * a path into directory, name and extension. Each table row becomes a test of its own, and the two
 * suites share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/path_expansion.h"
#include "platform/pc/cp866.h"

namespace {

using namespace cp866::literals;

struct ExpansionCase {
    std::string path;
    std::string expanded;
};

void PrintTo(const ExpansionCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class ExpansionTest : public ::testing::TestWithParam<ExpansionCase> {};

// Current drive C:, its current directory C:\FONTS\OLD; Z: stands in its root.
TEST_P(ExpansionTest, FillsInDriveAndDirectoryAndResolvesDots) {
    dos::CurrentDirectories directories;
    // Index 2 is C:, counting from A: as 0. The stored directory has no drive and no leading
    // backslash. Entries left unset stand for the root, which is why "z:" gives Z:\.
    directories[2] = "FONTS\\OLD";
    EXPECT_EQ(dos::ExpandDosPath(GetParam().path, 2, directories), GetParam().expanded);
}

// Surplus dots stop at the root: ..\..\..\..\a drops OLD and FONTS, then nothing more, and gives
// C:\A. A closing separator survives, and long names stay uncut here.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExpansionTest,
    ::testing::Values(
        ExpansionCase{"my.fnt", "C:\\FONTS\\OLD\\MY.FNT"}, ExpansionCase{"", "C:\\FONTS\\OLD"},
        ExpansionCase{".", "C:\\FONTS\\OLD"}, ExpansionCase{"..", "C:\\FONTS"},
        ExpansionCase{"..\\..\\..\\..\\a", "C:\\A"}, ExpansionCase{"\\", "C:\\"},
        ExpansionCase{"\\..", "C:\\"}, ExpansionCase{"/x/./y/../z.fnt", "C:\\X\\Z.FNT"},
        ExpansionCase{"sub/", "C:\\FONTS\\OLD\\SUB\\"}, ExpansionCase{"C:\\FONTS\\", "C:\\FONTS\\"},
        ExpansionCase{"c:sub\\x", "C:\\FONTS\\OLD\\SUB\\X"}, ExpansionCase{"z:", "Z:\\"},
        ExpansionCase{"z:etc\\passwd", "Z:\\ETC\\PASSWD"}, ExpansionCase{"d:\\a\\\\b", "D:\\A\\B"},
        ExpansionCase{"MYFONT.", "C:\\FONTS\\OLD\\MYFONT."},
        ExpansionCase{"a-very-long-file-name.fnt", "C:\\FONTS\\OLD\\A-VERY-LONG-FILE-NAME.FNT"},
        ExpansionCase{std::string("шрифт.fnt"_866), std::string("C:\\FONTS\\OLD\\ШРИФТ.FNT"_866)}));

struct SplitCase {
    std::string path;
    std::string directory;
    std::string name;
    std::string extension;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, CutsNameToEightAndExtensionToFour) {
    const dos::PathParts parts = dos::SplitDosPath(GetParam().path);
    EXPECT_EQ(parts.directory, GetParam().directory);
    EXPECT_EQ(parts.name, GetParam().name);
    EXPECT_EQ(parts.extension, GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SplitTest,
    ::testing::Values(SplitCase{"C:\\FONTS\\MY.FNT", "C:\\FONTS\\", "MY", ".FNT"},
                      SplitCase{"C:\\", "C:\\", "", ""},
                      SplitCase{"C:\\FONTS\\", "C:\\FONTS\\", "", ""},
                      SplitCase{"C:\\MYFONT", "C:\\", "MYFONT", ""},
                      SplitCase{"C:\\MYFONT.", "C:\\", "MYFONT", "."},
                      SplitCase{"C:\\ABCDEFGHIJ.FNTX", "C:\\", "ABCDEFGH", ".FNT"},
                      SplitCase{"C:\\A.B.C", "C:\\", "A.B", ".C"},
                      SplitCase{"C:\\D.IR\\NAME", "C:\\D.IR\\", "NAME", ""},
                      SplitCase{"C:NAME.F", "C:", "NAME", ".F"}, SplitCase{"*.F*", "", "*", ".F*"},
                      SplitCase{"", "", "", ""}));

}  // namespace
