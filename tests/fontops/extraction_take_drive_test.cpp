// F6 through korvelin-drive: taking the candidate as the working font, every way of cancelling,
// a Shift key held through "Взять это", and a read-only source file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "extraction_fixture.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using namespace extractiontest;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

constexpr std::uint64_t kSourceSize = 20000;

using namespace testsupport::screen_map;
constexpr int kSourceHeaderLeft = 1;
constexpr int kSourceHeaderWidth = 33;
constexpr int kModifiedMarkColumn = 2;
constexpr std::uint8_t kModifiedMark = 0x0F;
constexpr int kHeightHeaderLeft = 36;
constexpr int kHeightHeaderWidth = 18;
// Attribute bit 3 set draws from the interface bank.
constexpr std::uint8_t kInterfaceBankBit = 0x08;

// From an 8-line window over the source, one character in: 8 bytes per character at offset 8.
const std::string kEightLinesOneCharIn = Repeat("Gray-", 8) + "Right ";

class ExtractionTakeTest : public testing::Test {
  protected:
    ExtractionTakeTest() {
        dir.WriteFile("FONT.FNT", DistinctFont(16));
        dir.WriteFile("FONTSDAT.BIN", SourceFile(kSourceSize));
    }

    DriveResult Run(const std::string& keys) const {
        const DriveResult result = RunDrive(dir, keys, {"FONT.FNT"});
        EXPECT_EQ(result.exitCode, 0) << result.standardError;
        return result;
    }

    static bool Modified(const DriveResult& result) {
        return result.Char(kSourceHeaderRow, kModifiedMarkColumn) == kModifiedMark;
    }
    // The rows of the editor that show the grid's cells; the rest of its box is background.
    static int EditorRows(const DriveResult& result) {
        int rows = 0;
        while (rows < 16 && result.Char(kEditorTop + rows, kEditorLeft) != ' ') {
            ++rows;
        }
        return rows;
    }

    TempDir dir;
};

// "Взять это" on an unmodified font: the window becomes the working font of height 8, named after
// the whole 8-character file name, marked modified, with the table back on code 0 and showing
// characters again; the source file is only read.
TEST_F(ExtractionTakeTest, TakingMakesTheCandidateTheWorkingFont) {
    const DriveResult result =
        Run("Right Right " + OpenExtraction("FONTSDAT.BIN") + kEightLinesOneCharIn + "Enter");
    EXPECT_TRUE(result.bank0 == WindowBank(kSourceSize, 8, 8));
    EXPECT_NE(result.Text(kSourceHeaderRow, kSourceHeaderLeft, kSourceHeaderWidth)
                  .find("Вытяжка из FONTSDAT.BIN"_866),
              std::string::npos)
        << result.Text(kSourceHeaderRow, kSourceHeaderLeft, kSourceHeaderWidth);
    EXPECT_TRUE(Modified(result));
    EXPECT_NE(result.Text(kSourceHeaderRow, kHeightHeaderLeft, kHeightHeaderWidth).find("8x8"),
              std::string::npos);
    EXPECT_EQ(EditorRows(result), 8);
    EXPECT_TRUE(ScreenShows(result, "#0 [00h]"));
    EXPECT_EQ(result.Char(kTableTop, kTableFirstCharColumn), 0);
    EXPECT_EQ(result.Attr(kTableTop, kTableFirstCharColumn) & kInterfaceBankBit, 0);
    EXPECT_FALSE(ScreenShows(result, std::string("ВЫТЯЖКА ФОНТА"_866)));
    EXPECT_TRUE(dir.ReadFile("FONTSDAT.BIN") == SourceFile(kSourceSize));
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == DistinctFont(16));

    // The extracted font has no file of its own yet: leaving asks about it, and F2 asks for a
    // name.
    const DriveResult leaving =
        Run(OpenExtraction("FONTSDAT.BIN") + kEightLinesOneCharIn + "Enter Alt+X");
    EXPECT_TRUE(ScreenShows(leaving, std::string("Текущий фонт возможно был"_866)));
    const DriveResult saving =
        Run(OpenExtraction("FONTSDAT.BIN") + kEightLinesOneCharIn + "Enter F2");
    EXPECT_TRUE(ScreenShows(saving, std::string("СОХPАНЕНИЕ ФОНТА"_866)));
}

// The internal buffer keeps no rows below the taken height: a glyph copied from the 16-line font,
// pasted after the extracted 8-line font went back to 16 lines (F4, PgDn, Enter), brings its
// first 8 rows and zeros below them.
TEST_F(ExtractionTakeTest, TakingCutsTheBufferToTheNewHeight) {
    const DriveResult result = Run("Ctrl+Ins " + OpenExtraction("FONTSDAT.BIN") +
                                   Repeat("Gray-", 8) + "Enter F4 PgDn Enter Shift+Ins");
    const std::string copied = DistinctFont(16).substr(0, 8);
    EXPECT_EQ(result.Glyph(result.bank0, 0), copied + std::string(24, '\0'));
}

// A modified font is offered for saving before the candidate replaces it; " Нет " drops it.
TEST_F(ExtractionTakeTest, TakingOverAModifiedFontAsksFirst) {
    const std::string take =
        "Alt+2 Space " + OpenExtraction("FONTSDAT.BIN") + kEightLinesOneCharIn + "Enter";
    const DriveResult asked = Run(take);
    EXPECT_TRUE(ScreenShows(asked, std::string("Текущий фонт возможно был"_866)));
    const DriveResult taken = Run(take + " Tab Space");
    EXPECT_TRUE(taken.bank0 == WindowBank(kSourceSize, 8, 8));
    EXPECT_EQ(EditorRows(taken), 8);
    EXPECT_TRUE(dir.ReadFile("FONT.FNT") == DistinctFont(16));
}

// Every way out that takes nothing leaves the screen and bank 0 exactly as they were before F6:
// the working font back in bank 0, the characters back in the table and the sample text, the
// name, height and modified mark unchanged.
TEST_F(ExtractionTakeTest, CancellingLeavesTheWorkingFont) {
    const std::string before = "Alt+3 \"AB\" Alt+2 Space ";
    const DriveResult baseline = Run(before);
    const std::string open = OpenExtraction("FONTSDAT.BIN") + kEightLinesOneCharIn;
    for (const std::string& keys : {
             std::string("F6 Esc"),         // the file dialog cancelled
             OpenExtraction("NONE.BIN"),    // a file that does not exist
             open + "Esc",                  // Esc in the extraction dialog
             open + "Tab Tab Space",        // its "Откат"
             open + "Enter Esc",            // Esc at the save question
             open + "Enter Tab Tab Space",  // "Откат" at the save question
         }) {
        SCOPED_TRACE(keys);
        const DriveResult result = Run(before + keys);
        EXPECT_TRUE(result.cells == baseline.cells);
        EXPECT_TRUE(result.bank0 == baseline.bank0);
    }
}

// A Shift key held from a one-byte step through the confirming Enter paints nothing into the new
// font, whether the table or the glyph editor (its marker moved away from the corner) had the
// focus; the table's block collapses to code 0.
TEST_F(ExtractionTakeTest, ShiftHeldThroughTakingPaintsNothing) {
    for (const std::string focus : {"Alt+1", "Alt+2 Right Down"}) {
        SCOPED_TRACE(focus);
        const DriveResult result = Run(focus + " " + OpenExtraction("FONTSDAT.BIN") +
                                       Repeat("Gray-", 8) + "+shift Down Enter -shift");
        EXPECT_TRUE(result.bank0 == WindowBank(kSourceSize, 1, 8));
        EXPECT_TRUE(ScreenShows(result, "#0 [00h]"));
    }
}

// A file without write permission is read and taken like any other, and stays as it was.
TEST_F(ExtractionTakeTest, AReadOnlySourceWorks) {
    const std::filesystem::path source = dir.Path() / "FONTSDAT.BIN";
    std::filesystem::permissions(source, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    const DriveResult opened = Run(OpenExtraction("FONTSDAT.BIN") + "Right");
    EXPECT_EQ(opened.Text(kOffsetRow, kViewLeft, kViewWidth), OffsetRow(16));
    EXPECT_TRUE(opened.bank0 == WindowBank(kSourceSize, 16, 16));

    const DriveResult taken = Run(OpenExtraction("FONTSDAT.BIN") + kEightLinesOneCharIn + "Enter");
    EXPECT_TRUE(taken.bank0 == WindowBank(kSourceSize, 8, 8));
    EXPECT_TRUE(Modified(taken));
    EXPECT_TRUE(dir.ReadFile("FONTSDAT.BIN") == SourceFile(kSourceSize));
    EXPECT_EQ(std::filesystem::status(source).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                  std::filesystem::perms::others_read);
}

}  // namespace
}  // namespace korvelin
