// F3 through korvelin-drive: which files load and with what height, which are refused and how,
// the save question before a modified font is replaced, and the load dialog as the whole
// program uses it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using filetest::BuiltInFontBank;
using filetest::EditedBuiltInFont;
using filetest::EditorRows;
using filetest::FailIo;
using filetest::FontInBank;
using filetest::HeightHeader;
using filetest::MarkedModified;
using filetest::ScreenShows;
using filetest::SourceHeaderName;
using filetest::WithFirstPixelSet;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

using namespace testsupport::screen_map;

const std::string kSaveQuestion("Текущий фонт возможно был"_866);
const std::string kLoadTitle("ЗАГPУЗКА ФОНТА"_866);

std::string TableFooter(const DriveResult& result) {
    return result.Text(kFooterRow, 0, 35);
}

void ExpectMessage(const DriveResult& result, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        EXPECT_TRUE(ScreenShows(result, line)) << "no message line " << cp866::ToUtf8(line);
    }
}

const std::vector<std::string> kWrongFormat = {std::string("Файл F.FNT невеpного фоpмата."_866)};
const std::vector<std::string> kReadError = {std::string("Ошибка чтения файла F.FNT."_866)};
const std::vector<std::string> kNotFound = {std::string("Файл C:\\F.FNT"_866),
                                            std::string("не найден."_866)};

struct LoadCase {
    std::string name;
    int size;  // of F.FNT; -1: there is no such file
    bool readOnly;
    int height;  // the height it loads with; 0: it is refused
    std::vector<std::string> message;
};

std::ostream& operator<<(std::ostream& out, const LoadCase& c) {
    return out << c.name;
}

class LoadTableTest : public testing::TestWithParam<LoadCase> {};

// Right first, so that the table's character is 1 and a load shows by putting it back on 0.
TEST_P(LoadTableTest, TakesWholeFontsOfFourToSixteenLinesOnly) {
    const LoadCase& c = GetParam();
    TempDir dir;
    std::string font;
    if (c.height != 0) {
        font = DistinctFont(c.height);
    } else if (c.size > 0) {
        font = std::string(static_cast<std::size_t>(c.size), 'x');
    }
    if (c.size >= 0) {
        dir.WriteFile("F.FNT", font);
    }
    if (c.readOnly) {
        filetest::MakeReadOnly(dir, "F.FNT");
    }
    const DriveResult result = RunDrive(dir, R"(Right F3 "f.fnt" Enter)");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_FALSE(ScreenShows(result, kLoadTitle)) << "the dialog is still open";
    if (c.height != 0) {
        EXPECT_TRUE(result.bank0 == FontInBank(font, c.height));
        EXPECT_EQ(HeightHeader(result), "8x" + std::to_string(c.height));
        EXPECT_EQ(EditorRows(result), c.height);
        EXPECT_EQ(SourceHeaderName(result), "F.FNT");
        EXPECT_FALSE(MarkedModified(result));
        EXPECT_NE(TableFooter(result).find("#0 [00h]"), std::string::npos) << TableFooter(result);
    } else {
        ExpectMessage(result, c.message);
        EXPECT_TRUE(result.bank0 == BuiltInFontBank());
        EXPECT_EQ(HeightHeader(result), "8x16");
        EXPECT_EQ(SourceHeaderName(result), "BIOS");
        EXPECT_NE(TableFooter(result).find("#1 [01h]"), std::string::npos) << TableFooter(result);
    }
    EXPECT_TRUE(c.size < 0 || dir.ReadFile("F.FNT") == font) << "a load wrote to the file";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LoadTableTest,
                         testing::Values(LoadCase{"Bytes4096", 4096, false, 16, {}},
                                         LoadCase{"Bytes3584", 3584, false, 14, {}},
                                         LoadCase{"Bytes1024", 1024, false, 4, {}},
                                         LoadCase{"Bytes4097", 4097, false, 0, kWrongFormat},
                                         LoadCase{"Bytes768", 768, false, 0, kWrongFormat},
                                         LoadCase{"Bytes4352", 4352, false, 0, kWrongFormat},
                                         LoadCase{"Empty", 0, false, 0, kWrongFormat},
                                         LoadCase{"Missing", -1, false, 0, kNotFound},
                                         LoadCase{"ReadOnlyLoads", 3584, true, 14, {}}),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                             return info.param.name;
                         });

struct FaultCase {
    std::string name;
    std::vector<std::string> rules;
    std::vector<std::string> message;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

class LoadFaultTest : public testing::TestWithParam<FaultCase> {};

// The file passed its tests and the question was answered " Нет ", and still the font cannot be
// read whole: the edited font stays, with its height, its mark and its lack of a name.
TEST_P(LoadFaultTest, KeepsTheWorkingFontWhenTheFileCannotBeReadWhole) {
    const FaultCase& c = GetParam();
    TempDir dir;
    dir.WriteFile("F.FNT", DistinctFont(8));
    const DriveResult result =
        RunDrive(dir, R"(Tab Space F3 "f.fnt" Enter Tab Enter)", {}, FailIo(c.rules));
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    ExpectMessage(result, c.message);
    EXPECT_FALSE(ScreenShows(result, kSaveQuestion));
    EXPECT_TRUE(result.bank0 == FontInBank(EditedBuiltInFont(), 16));
    EXPECT_EQ(HeightHeader(result), "8x16");
    EXPECT_EQ(SourceHeaderName(result), "BIOS");
    EXPECT_TRUE(MarkedModified(result));
}

// The opens of one load: the size test before the question, the size test after it, the read;
// and the existence test that chooses the message.
INSTANTIATE_TEST_SUITE_P(
    Faults, LoadFaultTest,
    testing::Values(FaultCase{"ShortRead", {"read:after=100"}, kReadError},
                    FaultCase{"FailedRead", {"read:call=1"}, kReadError},
                    FaultCase{
                        "VanishedAfterTheQuestion", {"open:call=2", "open:call=3"}, kNotFound}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

struct ModifiedCase {
    std::string name;
    std::string keys;  // after the edit
    bool fontReadOnly;
    bool asks;        // the save question is on screen at the end
    bool loads;       // GOOD.FNT is the working font at the end
    bool savesFirst;  // FONT.FNT holds the edit
    std::vector<std::string> message;
};

std::ostream& operator<<(std::ostream& out, const ModifiedCase& c) {
    return out << c.name << ": " << c.keys;
}

class LoadWhileModifiedTest : public testing::TestWithParam<ModifiedCase> {};

// FONT.FNT is open and edited. A file that cannot be loaded is refused before any question; one
// that can leads to the save question, whose answer decides.
TEST_P(LoadWhileModifiedTest, AsksOnlyAboutAFileThatCanBeLoaded) {
    const ModifiedCase& c = GetParam();
    TempDir dir;
    const std::string font = DistinctFont(16);
    const std::string good = DistinctFont(8);
    dir.WriteFile("FONT.FNT", font);
    dir.WriteFile("GOOD.FNT", good);
    dir.WriteFile("BAD.FNT", std::string(1000, 'x'));
    if (c.fontReadOnly) {
        filetest::MakeReadOnly(dir, "FONT.FNT");
    }
    const DriveResult result = RunDrive(dir, "Tab Space " + c.keys, {"font.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(ScreenShows(result, kSaveQuestion), c.asks);
    ExpectMessage(result, c.message);
    if (c.loads) {
        EXPECT_TRUE(result.bank0 == FontInBank(good, 8));
        EXPECT_EQ(SourceHeaderName(result), "GOOD.FNT");
        EXPECT_FALSE(MarkedModified(result));
    } else {
        EXPECT_TRUE(result.bank0 == FontInBank(WithFirstPixelSet(font), 16));
        EXPECT_EQ(SourceHeaderName(result), "FONT.FNT");
        EXPECT_TRUE(MarkedModified(result));
    }
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == (c.savesFirst ? WithFirstPixelSet(font) : font));
    EXPECT_TRUE(dir.ReadFile("GOOD.FNT") == good);
}

// In the question's box " Да " has the focus; Tab goes to " Нет ", then to "Откат".
INSTANTIATE_TEST_SUITE_P(
    Answers, LoadWhileModifiedTest,
    testing::Values(
        ModifiedCase{"InvalidFile",
                     R"(F3 "bad.fnt" Enter)",
                     false,
                     false,
                     false,
                     false,
                     {std::string("Файл BAD.FNT невеpного фоpмата."_866)}},
        ModifiedCase{"MissingFile",
                     R"(F3 "none.fnt" Enter)",
                     false,
                     false,
                     false,
                     false,
                     {std::string("Файл C:\\NONE.FNT"_866), std::string("не найден."_866)}},
        ModifiedCase{"ValidFileAsks", R"(F3 "good.fnt" Enter)", false, true, false, false, {}},
        ModifiedCase{"CancelKeepsTheFont",
                     R"(F3 "good.fnt" Enter Tab Tab Enter)",
                     false,
                     false,
                     false,
                     false,
                     {}},
        ModifiedCase{
            "EscKeepsTheFont", R"(F3 "good.fnt" Enter Esc)", false, false, false, false, {}},
        ModifiedCase{
            "NoDropsTheEdit", R"(F3 "good.fnt" Enter Tab Enter)", false, false, true, false, {}},
        ModifiedCase{
            "YesSavesThenLoads", R"(F3 "good.fnt" Enter Enter)", false, false, true, true, {}},
        ModifiedCase{"YesWithAFailingSaveKeepsTheFont",
                     R"(F3 "good.fnt" Enter Enter)",
                     true,
                     false,
                     false,
                     false,
                     {std::string("Файл FONT.FNT"_866), std::string("не записан."_866)}}),
    [](const testing::TestParamInfo<ModifiedCase>& info) { return info.param.name; });

// The save behind the question rewrites the very file being loaded, now 8 lines high: the load
// goes by the file as it is after the save.
TEST(LoadWhileModifiedTest, LoadsTheFileAsTheSaveBeforeItLeftIt) {
    TempDir dir;
    const std::string font = DistinctFont(16);
    dir.WriteFile("FONT.FNT", font);
    std::string eightLines;
    for (std::size_t code = 0; code < 256; ++code) {
        eightLines += font.substr(code * 16, 8);
    }
    const DriveResult result = RunDrive(
        dir, R"(F4 Up Up Up Up Up Up Up Up Enter F3 "font.fnt" Enter Enter)", {"font.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_FALSE(ScreenShows(result, std::string("фоpмата"_866)));
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == eightLines);
    EXPECT_TRUE(result.bank0 == FontInBank(eightLines, 8));
    EXPECT_EQ(HeightHeader(result), "8x8");
    EXPECT_FALSE(MarkedModified(result));
}

// The dialog browses by a directory of its own: after a load from a subdirectory, the next
// dialog starts where DOS still is, and a name typed there lands in C:\.
TEST(LoadDialogTest, LeavesDosInItsCurrentDirectory) {
    TempDir dir;
    const std::string font = DistinctFont(14);
    dir.WriteFile("SUB/X.FNT", font);
    // "sub" Enter enters the directory and focuses the list on X.FNT; Enter loads it.
    const DriveResult result = RunDrive(dir, R"(F3 "sub" Enter Enter Shift+F2 "y" Enter)");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(result.bank0 == FontInBank(font, 14));
    EXPECT_EQ(SourceHeaderName(result), "Y.FNT");
    EXPECT_TRUE(dir.ReadFile("y.fnt") == font);
    EXPECT_EQ(filetest::FolderEntries(dir), (std::vector<std::string>{"SUB", "y.fnt"}));
}

// A wildcard typed in the load dialog is where the next load dialog starts, even after a cancel.
TEST(LoadDialogTest, RemembersTheWildcardForTheNextLoad) {
    TempDir dir;
    dir.WriteFile("A.FNT", DistinctFont(16));
    dir.WriteFile("B.BIN", "x");
    const DriveResult first = RunDrive(dir, "F3");
    ASSERT_EQ(first.exitCode, 0) << first.standardError;
    EXPECT_TRUE(ScreenShows(first, "A.FNT"));
    EXPECT_FALSE(ScreenShows(first, "B.BIN"));

    const DriveResult again = RunDrive(dir, R"(F3 "*.bin" Enter Esc F3)");
    ASSERT_EQ(again.exitCode, 0) << again.standardError;
    EXPECT_TRUE(ScreenShows(again, kLoadTitle));
    EXPECT_TRUE(ScreenShows(again, "B.BIN"));
    EXPECT_FALSE(ScreenShows(again, "A.FNT"));
}

}  // namespace
}  // namespace korvelin
