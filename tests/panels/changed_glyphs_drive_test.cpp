// Glyphs against the font's file through korvelin-drive: the table marks each glyph that differs
// from the file on red (outside the block, and in it with and without the focus), the glyph
// editor's header says "изменён" of a changed current glyph, the table's footer counts the
// block's changed glyphs, and Alt-O brings the block's glyphs back as the file holds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using namespace testsupport::screen_map;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

constexpr int kEditorHeaderLeft = 36;
constexpr int kEditorHeaderWidth = 18;
constexpr int kTableFooterLeft = 2;
constexpr int kTableFooterWidth = 31;
// The source header's modified mark, character 15.
constexpr int kModifiedMarkColumn = 2;
constexpr std::uint8_t kModifiedMark = 15;

constexpr std::uint8_t kPlain = 0x17;
constexpr std::uint8_t kPlainInFocusedBlock = 0x37;
constexpr std::uint8_t kPlainInBlock = 0x20;
constexpr std::uint8_t kChanged = 0x47;
constexpr std::uint8_t kChangedInFocusedBlock = 0x47;
constexpr std::uint8_t kChangedInBlock = 0x40;
const std::string kChangedWord("изменён"_866);

std::uint8_t CodeAttr(const DriveResult& result, int code) {
    return result.Attr(kTableTop + code / 16, kTableFirstCharColumn + 2 * (code % 16));
}

std::string EditorHeader(const DriveResult& result) {
    return result.Text(kSourceHeaderRow, kEditorHeaderLeft, kEditorHeaderWidth);
}

std::string TableFooter(const DriveResult& result) {
    return result.Text(kFooterRow, kTableFooterLeft, kTableFooterWidth);
}

bool Modified(const DriveResult& result) {
    return result.Char(kSourceHeaderRow, kModifiedMarkColumn) == kModifiedMark;
}

// `left` at the start of the footer, `right` at its end.
std::string FooterText(std::string_view left, std::string_view right) {
    std::string line(static_cast<std::size_t>(kTableFooterWidth), ' ');
    line.replace(line.size() - right.size(), right.size(), right);
    line.replace(0, left.size(), left);
    return line;
}

// A run on F.FNT, a raw 8x16 font of distinct glyphs (none when `file` is empty: the adapter's).
DriveResult RunOn(const std::string& keys, const std::string& file = "F.FNT") {
    TempDir dir;
    dir.WriteFile("F.FNT", testsupport::DistinctFont(16));
    DriveResult result = RunDrive(
        dir, keys, file.empty() ? std::vector<std::string>{} : std::vector<std::string>{file});
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    return result;
}

// Code 0's top left pixel toggled in the editor ("Tab Space"), then whatever follows: the marks
// of codes 0 to 2 and the editor header's word.
TEST(ChangedGlyphs, MarksFollowEditsPastesUndoAndSave) {
    struct Case {
        std::string name;
        std::string file;
        std::string keys;
        std::uint8_t code0;
        std::uint8_t code1;
        bool currentChanged;
    };
    const Case cases[] = {
        {"untouched", "F.FNT", "", kPlainInFocusedBlock, kPlain, false},
        {"edited, the table unfocused", "F.FNT", "Tab Space", kChangedInBlock, kPlain, true},
        {"edited, the table focused", "F.FNT", "Tab Space Alt+1", kChangedInFocusedBlock, kPlain,
         true},
        {"edited, another current", "F.FNT", "Tab Space Alt+1 Right", kChanged,
         kPlainInFocusedBlock, false},
        {"pasted onto code 1", "F.FNT", "Ctrl+Ins Right Shift+Ins", kPlain, kChangedInFocusedBlock,
         true},
        {"toggled back", "F.FNT", "Tab Space Space Alt+1", kPlainInFocusedBlock, kPlain, false},
        {"undone back to the file", "F.FNT", "Tab Space Alt+Z Alt+1", kPlainInFocusedBlock, kPlain,
         false},
        {"undone and redone", "F.FNT", "Tab Space Alt+Z Alt+Y Alt+1", kChangedInFocusedBlock,
         kPlain, true},
        {"saved", "F.FNT", "Tab Space F2 Alt+1", kPlainInFocusedBlock, kPlain, false},
        {"edited after the save", "F.FNT", "Tab Space F2 Space Alt+1 Right", kChanged,
         kPlainInFocusedBlock, false},
        {"undone past the save", "F.FNT", "Tab Space F2 Alt+Z Alt+1", kChangedInFocusedBlock,
         kPlain, true},
        {"the adapter's font edited", "", "Tab Space Alt+1", kChangedInFocusedBlock, kPlain, true},
        {"the adapter's font toggled back", "", "Tab Space Space Alt+1", kPlainInFocusedBlock,
         kPlain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DriveResult result = RunOn(c.keys, c.file);
        EXPECT_EQ(CodeAttr(result, 0), c.code0);
        EXPECT_EQ(CodeAttr(result, 1), c.code1);
        EXPECT_EQ(CodeAttr(result, 2), kPlain);
        EXPECT_EQ(EditorHeader(result).find(kChangedWord) != std::string::npos, c.currentChanged)
            << cp866::ToUtf8(EditorHeader(result));
    }
}

// Codes 0 and 2 edited, then the block 0..3 taken from code 3 back to 0.
const std::string kTwoEditedInBlock =
    "Tab Space Alt+1 Right Right Tab Space Alt+1 Right +shift Ctrl+PgUp -shift ";

// The footer counts the block's changed glyphs where the hot key stood; the codes lose their
// hexadecimal form only where both would not fit.
TEST(ChangedGlyphs, TheTableFooterCountsTheBlocksChangedGlyphs) {
    struct Case {
        std::string name;
        std::string keys;
        std::string footer;
    };
    const Case cases[] = {
        {"two of four", kTwoEditedInBlock, FooterText("изменено 2"_866, "#0 [00h]..#3 [03h]")},
        {"none in the block", "Alt+1 Right Right Tab Space Alt+1 Down +shift Right -shift",
         FooterText("Alt-1", "#18 [12h]..#19 [13h]")},
        {"one glyph, no block", "Tab Space Alt+1", FooterText("Alt-1", "#0 [00h]")},
        {"the whole font inverted", "+shift Ctrl+PgDn -shift Tab Alt+I",
         FooterText("изменено 256"_866, "#0..#255")},
        {"brought back", kTwoEditedInBlock + "Alt+O", FooterText("Alt-1", "#0 [00h]..#3 [03h]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DriveResult result = RunOn(c.keys);
        EXPECT_EQ(TableFooter(result), c.footer) << cp866::ToUtf8(TableFooter(result));
    }
}

// Alt-O brings the block's glyphs back (bank 0 as the file, no marks) as one step that Alt-Z takes
// back; the modified mark follows the history as after any edit; glyphs outside the block stay.
TEST(ChangedGlyphs, AltOBringsTheBlocksGlyphsBackFromTheFile) {
    const DriveResult untouched = RunOn("");
    const DriveResult edited = RunOn(kTwoEditedInBlock);
    ASSERT_NE(edited.bank0, untouched.bank0);
    EXPECT_EQ(CodeAttr(edited, 2), kChangedInFocusedBlock);

    const DriveResult reverted = RunOn(kTwoEditedInBlock + "Alt+O");
    EXPECT_EQ(reverted.bank0, untouched.bank0);
    for (int code = 0; code < 4; ++code) {
        EXPECT_EQ(CodeAttr(reverted, code), kPlainInFocusedBlock) << code;
    }
    EXPECT_TRUE(Modified(reverted));

    const DriveResult undone = RunOn(kTwoEditedInBlock + "Alt+O Alt+Z");
    EXPECT_EQ(undone.bank0, edited.bank0);
    EXPECT_EQ(CodeAttr(undone, 0), kChangedInFocusedBlock);

    // Back through both edits to the state of the file: the mark goes.
    const DriveResult atTheFile = RunOn(kTwoEditedInBlock + "Alt+O Alt+Z Alt+Z Alt+Z");
    EXPECT_EQ(atTheFile.bank0, untouched.bank0);
    EXPECT_FALSE(Modified(atTheFile));

    // From the editor too; only the block: code 2 edited, Alt-O on code 0 leaves it changed.
    const DriveResult fromTheEditor = RunOn("Tab Space Alt+O");
    EXPECT_EQ(fromTheEditor.bank0, untouched.bank0);
    const DriveResult elsewhere = RunOn("Alt+1 Right Right Tab Space Alt+1 Ctrl+PgUp Alt+O");
    EXPECT_EQ(CodeAttr(elsewhere, 2), kChanged);
    EXPECT_NE(elsewhere.bank0, untouched.bank0);

    // Nothing changed in the block: no step, so Alt-Z after it takes back the edit before it.
    const DriveResult nothing = RunOn("Tab Space Alt+1 Right Alt+O Alt+Z");
    EXPECT_EQ(nothing.bank0, untouched.bank0);
}

// The file's glyphs are those last saved: after a save, Alt-O brings back the saved state, not
// the one first loaded; and the adapter's font comes back as the program found it.
TEST(ChangedGlyphs, AltOTakesTheGlyphsOfTheLastSaveOrOfTheAdapter) {
    const DriveResult saved = RunOn("Tab Space F2");
    const DriveResult revertedToSave = RunOn("Tab Space F2 Space Alt+O");
    EXPECT_EQ(revertedToSave.bank0, saved.bank0);
    EXPECT_EQ(CodeAttr(revertedToSave, 0), kPlainInBlock);

    const DriveResult adapter = RunOn("", "");
    const DriveResult adapterReverted = RunOn("+shift Right Right -shift Tab Alt+I Alt+O", "");
    EXPECT_EQ(adapterReverted.bank0, adapter.bank0);
}

// A 512-glyph font: the marks, the header's word, the footer's count and Alt-O are those of the
// half shown, each half compared with the file's glyphs of that half.
TEST(ChangedGlyphs, A512GlyphFontComparesTheHalfShown) {
    const testsupport::ConsoleFontFile font =
        testsupport::ReadConsoleFontFile("/usr/share/consolefonts/LatArCyrHeb-16.psf.gz");
    ASSERT_EQ(font.glyphCount, 512) << "make test installs console-data";
    TempDir dir;
    dir.WriteFile("F.PSF", font.psf);
    const auto run = [&dir](const std::string& keys) {
        DriveResult result = RunDrive(dir, keys, {"F.PSF"});
        EXPECT_EQ(result.exitCode, 0) << result.standardError;
        return result;
    };
    // Glyph 300 edited: code 44 of the upper half.
    const std::string editUpper =
        "F8 Down Down Right Right Right Right Right Right Right Right Right Right Right Right "
        "Tab Space Alt+1 ";
    const DriveResult upper = run(editUpper);
    EXPECT_EQ(CodeAttr(upper, 44), kChangedInFocusedBlock);
    EXPECT_NE(EditorHeader(upper).find(kChangedWord), std::string::npos);

    const DriveResult lower = run(editUpper + "F8");
    EXPECT_EQ(CodeAttr(lower, 44), kPlainInFocusedBlock);
    EXPECT_EQ(EditorHeader(lower).find(kChangedWord), std::string::npos);

    const DriveResult counted = run(editUpper + "+shift Right -shift");
    EXPECT_EQ(TableFooter(counted).substr(0, 11), "изменено 1 "_866)
        << cp866::ToUtf8(TableFooter(counted));

    const DriveResult reverted = run(editUpper + "Alt+O");
    EXPECT_EQ(reverted.bank0, run("F8").bank0);
    EXPECT_EQ(CodeAttr(reverted, 44), kPlainInFocusedBlock);

    // Alt-O over the same codes of the lower half leaves the upper half's change.
    const DriveResult otherHalf = run(editUpper + "F8 Alt+O F8");
    EXPECT_EQ(CodeAttr(otherHalf, 44), kChangedInFocusedBlock);
    EXPECT_EQ(otherHalf.bank0, upper.bank0);
}

}  // namespace
}  // namespace korvelin
