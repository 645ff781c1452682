// F4 through korvelin-drive: the height selector's picture, its keys, and what a new height does
// to the font, the editor, the table and the modified mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

// The dialog (21 x 15) centred on the 80 x 24 desktop stands at column 29, row 5; the selector
// at (2, 2) inside it.
constexpr int kSelectorLeft = 31;
constexpr int kSelectorTop = 7;
constexpr int kSelectorWidth = 17;
constexpr int kSelectorHeight = 10;
constexpr int kDialogTitleRow = 5;

constexpr std::uint8_t kBarAttribute = 0x6D;
constexpr std::uint8_t kTextAttribute = 0x68;
constexpr std::uint8_t kFrameAttribute = 0x6F;

using namespace testsupport::screen_map;
constexpr int kModifiedMarkColumn = 2;
constexpr std::uint8_t kModifiedMark = 0x0F;

// A bank holding the first `height` rows of every glyph of `font` (`fontHeight` rows a glyph)
// and zeros below them.
std::string BankOf(const std::string& font, int fontHeight, int height) {
    std::string bank(8192, '\0');
    for (std::size_t code = 0; code < 256; ++code) {
        bank.replace(code * 32, static_cast<std::size_t>(height),
                     font.substr(code * static_cast<std::size_t>(fontHeight),
                                 static_cast<std::size_t>(height)));
    }
    return bank;
}

std::string Repeat(const std::string& keys, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) {
        script += keys + " ";
    }
    return script;
}

bool ScreenShows(const DriveResult& result, std::string_view text) {
    for (int row = 0; row < 25; ++row) {
        if (result.Text(row, 0, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct SelectorCase {
    std::string name;
    int fontHeight;
    std::string keys;  // after F4
    std::string value;
    // The eight bar rows from the top: '=' two strokes, '-' one stroke, ' ' none.
    std::string bars;
};

std::ostream& operator<<(std::ostream& out, const SelectorCase& c) {
    return out << c.name;
}

class HeightSelectorTest : public testing::TestWithParam<SelectorCase> {};

// The selector's frame, its bars of two scan lines a row and the "8xN" text, cell by cell.
TEST_P(HeightSelectorTest, DrawsTheChosenHeight) {
    const SelectorCase& c = GetParam();
    TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(c.fontHeight));
    const DriveResult result = RunDrive(dir, "F4 " + c.keys, {"FONT.FNT"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_NE(result.Text(kDialogTitleRow, 29, 21).find("РАЗМЕP ФОНТА"_866), std::string::npos);

    std::vector<std::string> chars(kSelectorHeight, std::string(kSelectorWidth, ' '));
    std::vector<std::string> attrs(kSelectorHeight,
                                   std::string(kSelectorWidth, static_cast<char>(kFrameAttribute)));
    chars[0] = "\xC4" + std::string(15, '\xC2') + "\xC5";
    chars[9] = "\xC6" + std::string(15, '\xC3') + "\xC7";
    for (int row = 1; row <= 8; ++row) {
        std::string& line = chars[static_cast<std::size_t>(row)];
        line.front() = '\xC1';
        line.back() = '\xC0';
        const char bar = c.bars[static_cast<std::size_t>(row - 1)];
        const char glyph = bar == '=' ? '\xBE' : bar == '-' ? '\xBD' : ' ';
        line.replace(2, 8, std::string(8, glyph));
        attrs[static_cast<std::size_t>(row)].replace(
            2, 8, std::string(8, static_cast<char>(kBarAttribute)));
    }
    const std::string text = "8x" + c.value;
    chars[1].replace(11, text.size(), text);
    attrs[1].replace(11, text.size(), std::string(text.size(), static_cast<char>(kTextAttribute)));

    for (int row = 0; row < kSelectorHeight; ++row) {
        SCOPED_TRACE("selector row " + std::to_string(row));
        EXPECT_EQ(result.Text(kSelectorTop + row, kSelectorLeft, kSelectorWidth),
                  chars[static_cast<std::size_t>(row)]);
        EXPECT_EQ(result.Attrs(kSelectorTop + row, kSelectorLeft, kSelectorWidth),
                  attrs[static_cast<std::size_t>(row)]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeightSelectorTest,
    testing::Values(SelectorCase{"OpensAt16", 16, "", "16", "========"},
                    SelectorCase{"OpensAtTheFontsHeight", 8, "", "8", "====    "},
                    SelectorCase{"UpGives15", 16, "Up", "15", "=======-"},
                    SelectorCase{"PgUpGives4", 14, "PgUp", "4", "==      "},
                    SelectorCase{"UpAt4StaysAt4", 16, "PgUp Up", "4", "==      "},
                    SelectorCase{"DownFrom4Gives5", 16, "PgUp Down", "5", "==-     "},
                    SelectorCase{"DownAt16StaysAt16", 16, "Down", "16", "========"},
                    SelectorCase{"PgDnGives16", 6, "PgDn", "16", "========"}),
    [](const testing::TestParamInfo<SelectorCase>& info) { return info.param.name; });

class FontSizeChangeTest : public testing::Test {
  protected:
    FontSizeChangeTest() { dir.WriteFile("F16.FNT", font); }

    DriveResult Run(const std::string& keys) const {
        const DriveResult result = RunDrive(dir, keys, {"F16.FNT"});
        EXPECT_EQ(result.exitCode, 0) << result.standardError;
        return result;
    }

    static bool Modified(const DriveResult& result) {
        return result.Char(kSourceHeaderRow, kModifiedMarkColumn) == kModifiedMark;
    }
    // The rows of the editor that show the grid's cells; the rest of the box is background.
    static int EditorRows(const DriveResult& result) {
        int rows = 0;
        while (rows < 16 && result.Char(kEditorTop + rows, kEditorLeft) != ' ') {
            ++rows;
        }
        return rows;
    }

    const std::string font = DistinctFont(16);
    TempDir dir;
};

// 16 -> 10 -> 16: the rows below 10 are lost in every glyph and come back blank. The editor is
// 10 rows high after the first change, the table is back on code 0, the font is marked modified,
// and no question was asked.
TEST_F(FontSizeChangeTest, LoweringTheHeightLosesTheRowsBelowIt) {
    const std::string toTen = "F4 " + Repeat("Up", 6) + "Enter ";
    const DriveResult lowered = Run("Ctrl+PgDn " + toTen);
    EXPECT_TRUE(lowered.bank0 == BankOf(font, 16, 10)) << "bank 0 after 16 -> 10";
    EXPECT_EQ(EditorRows(lowered), 10);
    EXPECT_TRUE(Modified(lowered));
    EXPECT_NE(lowered.Text(kFooterRow, 0, 35).find("#0 [00h]"), std::string::npos)
        << lowered.Text(kFooterRow, 0, 35);
    EXPECT_NE(lowered.Text(3, 35, 20).find("8x10"), std::string::npos) << lowered.Text(3, 35, 20);
    EXPECT_FALSE(ScreenShows(lowered, "РАЗМЕP ФОНТА"_866));
    EXPECT_FALSE(ScreenShows(lowered, "ПОДТВЕPЖДЕНИЕ"_866));
    EXPECT_FALSE(ScreenShows(lowered, "СООБЩЕНИЕ"_866));

    const DriveResult back = Run("Ctrl+PgDn " + toTen + "F4 " + Repeat("Down", 6) + "Enter");
    EXPECT_TRUE(back.bank0 == BankOf(font, 16, 10)) << "rows 10 to 15 are not blank after -> 16";
    EXPECT_EQ(EditorRows(back), 16);
    EXPECT_TRUE(Modified(back));
}

// Neither the table's block nor the editor's marker paints into the new font while a Shift key
// is held through the confirming Enter, whichever panel had the focus.
TEST_F(FontSizeChangeTest, ShiftHeldThroughTheConfirmationPaintsNothing) {
    for (const std::string focus : {"Alt+1", "Alt+2 Right Down"}) {
        SCOPED_TRACE(focus);
        const DriveResult result =
            Run("Ctrl+PgDn " + focus + " F4 " + Repeat("Up", 6) + "+shift Enter -shift");
        EXPECT_TRUE(result.bank0 == BankOf(font, 16, 10));
        EXPECT_NE(result.Text(kFooterRow, 0, 35).find("#0 [00h]"), std::string::npos)
            << result.Text(kFooterRow, 0, 35);
    }
}

// The same height confirmed, Esc and "Откат" leave the font, the editor and the mark alone.
TEST_F(FontSizeChangeTest, TheSameHeightOrACancelChangesNothing) {
    for (const std::string keys :
         {"F4 Enter", "F4 Up Down Enter", "F4 PgUp Esc", "F4 PgUp Tab Tab Space"}) {
        SCOPED_TRACE(keys);
        const DriveResult result = Run("Right " + keys);
        EXPECT_TRUE(result.bank0 == BankOf(font, 16, 16));
        EXPECT_EQ(EditorRows(result), 16);
        EXPECT_FALSE(Modified(result));
        EXPECT_NE(result.Text(kFooterRow, 0, 35).find("#1 [01h]"), std::string::npos)
            << result.Text(kFooterRow, 0, 35);
        EXPECT_FALSE(ScreenShows(result, "РАЗМЕP ФОНТА"_866));
    }
}

}  // namespace
}  // namespace korvelin
