// The sample text panel as the user sees it: its cells on screen, the cursor, its block and fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;

using namespace testsupport::screen_map;
// An empty cell shows interface glyph 188; the tests write it as '.', and type no '.' themselves.
constexpr char kEmpty = '.';
constexpr std::uint8_t kEmptyGlyph = 188;
constexpr std::uint8_t kInterfaceBank = 0x08;

// The panel's rows as text, empty cells as '.'.
std::vector<std::string> SampleRows(const testsupport::DriveResult& result) {
    std::vector<std::string> rows;
    for (int y = 0; y < kSampleRows; ++y) {
        std::string row;
        for (int x = 0; x < kSampleColumns; ++x) {
            const std::uint8_t code = result.Char(kSampleTop + y, kSampleLeft + x);
            const bool empty = code == kEmptyGlyph &&
                               (result.Attr(kSampleTop + y, kSampleLeft + x) & kInterfaceBank);
            row += empty ? kEmpty : static_cast<char>(code);
        }
        rows.push_back(row);
    }
    return rows;
}

// The rows given, filled up with empty cells, then empty rows.
std::vector<std::string> Expected(std::vector<std::string> rows) {
    for (std::string& row : rows) {
        row.resize(kSampleColumns, kEmpty);
    }
    rows.resize(kSampleRows, std::string(kSampleColumns, kEmpty));
    return rows;
}

struct Cursor {
    int x;
    int y;
};

void ExpectCursor(const testsupport::DriveResult& result, Cursor cursor) {
    EXPECT_EQ(result.state.at("cursor-row"), std::to_string(kSampleTop + cursor.y));
    EXPECT_EQ(result.state.at("cursor-column"), std::to_string(kSampleLeft + cursor.x));
    EXPECT_EQ(result.state.at("cursor-visible"), "yes");
}

// Runs the keys in the sample panel of the editor on the adapter's font.
testsupport::DriveResult InSample(const std::string& keys) {
    const testsupport::TempDir dir;
    testsupport::DriveResult result = testsupport::RunDrive(dir, "Alt+3 " + keys);
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    return result;
}

struct EditCase {
    std::string keys;
    std::vector<std::string> rows;  // from the top; the rest of the text is empty
    Cursor cursor;
};

TEST(SampleText, KeysEditTheTextAndMoveTheCursor) {
    const std::string fullRow = "abcdefghijklmnopqrstu";
    const EditCase cases[] = {
        // Typing inserts, and never leaves its row: the row's last cell drops off.
        {R"("abc")", {"abc"}, {3, 0}},
        {R"("abc" Home "x")", {"xabc"}, {1, 0}},
        {"\"" + fullRow + "\"", {fullRow}, {0, 1}},
        {"\"" + fullRow + "\" Up \"z\"", {"zabcdefghijklmnopqrst"}, {1, 0}},
        {R"(End "x" "y")", {"....................x", "y"}, {1, 1}},
        {R"(Ctrl+PgDn "a")",
         {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "....................a"},
         {0, 0}},
        // Control characters are typed as codes; Gray+, Gray- and keys without a character
        // type nothing.
        {R"("a" Ctrl+A Ctrl+Z "b")",
         {"a\x01\x1A"
          "b"},
         {4, 0}},
        {R"("a" Gray+ Gray- F9 Shift+Del "+-")", {"a+-"}, {3, 0}},
        // Moves wrap from one row to the next and from the last row to the first.
        {"Left", {}, {20, 15}},
        {"Down Left", {}, {20, 0}},
        {"End Right", {}, {0, 1}},
        {"Up", {}, {0, 15}},
        {"PgDn Down", {}, {0, 0}},
        {"Right Right Down PgDn", {}, {2, 15}},
        {"Right Down Down PgUp", {}, {1, 0}},
        {"Right Down End", {}, {20, 1}},
        {"Right Down Home", {}, {0, 1}},
        {"Ctrl+PgDn", {}, {20, 15}},
        {"Ctrl+PgDn Ctrl+PgUp", {}, {0, 0}},
        // Del closes the gap and keeps the cursor; in the last column it clears the cell.
        {R"("abc" Home Del)", {"bc"}, {0, 0}},
        {R"("abc" Home Right Del)", {"ac"}, {1, 0}},
        {R"(End "x" Up End Del)", {}, {20, 0}},
        // Backspace takes the cell left of the cursor; in column 0 it does nothing.
        {R"("abc" Backspace)", {"ab"}, {2, 0}},
        {R"("abc" Left Backspace)", {"ac"}, {1, 0}},
        {R"("abc" Home Backspace)", {"abc"}, {0, 0}},
        {R"("abc" Down Home Backspace)", {"abc"}, {0, 1}},
        // Ins types an empty cell.
        {R"("abc" Home Ins)", {".abc"}, {1, 0}},
        // Ctrl-Enter, Ctrl-I and Ctrl-M insert an empty row; the bottom row drops off.
        {R"("ab" Down Home "cd" Up Ctrl+Enter)", {"", "ab", "cd"}, {2, 0}},
        {R"("ab" Ctrl+I)", {"", "ab"}, {2, 0}},
        {R"("ab" Ctrl+M)", {"", "ab"}, {2, 0}},
        {R"(PgDn "ab" Ctrl+Enter)", {}, {2, 15}},
        // Ctrl-Y deletes the cursor row; the rows below move up.
        {R"("ab" Down Home "cd" Up Ctrl+Y)", {"cd"}, {2, 0}},
        {R"(PgDn "ab" Ctrl+Y)", {}, {2, 15}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.keys);
        const testsupport::DriveResult result = InSample(c.keys);
        EXPECT_EQ(SampleRows(result), Expected(c.rows));
        ExpectCursor(result, c.cursor);
    }
}

struct CellColour {
    int x;
    int y;
    std::uint8_t attribute;
};

struct BlockCase {
    std::string keys;
    std::vector<CellColour> cells;
};

// The block is a rectangle of cells; characters come from the working font (dark foregrounds),
// empty cells from the interface font (bright ones). The table's block shows in its own colours.
TEST(SampleText, TheBlockAndTheTablesCharactersHaveTheirColours) {
    const std::string tableOn65 = "Alt+1 Down Down Down Down Right Alt+3 ";
    const BlockCase cases[] = {
        // A single cell is no block; shifted typing never stretches one.
        {R"(+shift "AB" -shift)", {{0, 0, 0x10}, {1, 0, 0x10}, {2, 0, 0x1E}}},
        {R"("AB" Home +shift Right Down -shift)",
         {{0, 0, 0x37}, {1, 0, 0x37}, {0, 1, 0x3F}, {1, 1, 0x3F}, {2, 0, 0x1E}, {0, 2, 0x1E}}},
        {R"("AB" Home +shift Right Down -shift Alt+1)",
         {{0, 0, 0x20}, {1, 0, 0x20}, {0, 1, 0x2E}, {1, 1, 0x2E}, {2, 0, 0x1E}}},
        // A move without Shift collapses the block.
        {R"("AB" Home +shift Right Down -shift Right)", {{0, 0, 0x10}, {0, 1, 0x1E}}},
        {tableOn65 + R"("AB")", {{0, 0, 0x15}, {1, 0, 0x10}}},
        {tableOn65 + R"("AB" Home +shift Right -shift)", {{0, 0, 0x36}, {1, 0, 0x37}}},
        {tableOn65 + R"("AB" Home +shift Right -shift Alt+1)", {{0, 0, 0x25}, {1, 0, 0x20}}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.keys);
        const testsupport::DriveResult result = InSample(c.keys);
        for (const CellColour& cell : c.cells) {
            SCOPED_TRACE("cell " + std::to_string(cell.x) + ", " + std::to_string(cell.y));
            EXPECT_EQ(result.Attr(kSampleTop + cell.y, kSampleLeft + cell.x), cell.attribute);
        }
    }
}

// While glyphs are hidden (F5) every character shows two hollow boxes from the interface font, in
// the colours of an empty cell; empty cells keep their dots.
TEST(SampleText, HiddenGlyphsShowPlaceholders) {
    struct Case {
        std::string keys;
        std::vector<CellColour> cells;
        std::string row;
    };
    const Case cases[] = {
        {R"("AB" F5)", {{0, 0, 0x1E}, {1, 0, 0x1E}, {2, 0, 0x1E}}, "\xBB\xBB."},
        {R"("AB" Home +shift Right -shift F5)", {{0, 0, 0x3F}, {1, 0, 0x3F}}, "\xBB\xBB."},
        {R"("AB" F5 F5)", {{0, 0, 0x10}, {1, 0, 0x10}}, "AB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const testsupport::DriveResult result = InSample(c.keys);
        EXPECT_EQ(SampleRows(result)[0].substr(0, c.row.size()), c.row);
        for (const CellColour& cell : c.cells) {
            SCOPED_TRACE("cell " + std::to_string(cell.x) + ", " + std::to_string(cell.y));
            EXPECT_EQ(result.Attr(kSampleTop + cell.y, kSampleLeft + cell.x), cell.attribute);
        }
    }
}

// The table footer's codes, which end in the footer's last column (screen column 32).
std::string TableFooterCodes(const testsupport::DriveResult& result, int length) {
    return result.Text(22, 33 - length, length);
}

struct FillCase {
    std::string keys;
    std::vector<std::string> rows;
    Cursor cursor;
    std::string tableCodes;  // what the table footer shows afterwards, without the "~" marks
};

// Enter fills the block with the table's block, over and over; a single code moves the table and
// the cursor on, so that repeated Enters lay down consecutive codes; code 0 clears.
TEST(SampleText, EnterFillsTheBlockFromTheTable) {
    const std::string tableOn90 =
        "Alt+1 Down Down Down Down Down Right Right Right Right Right Right Right Right Right "
        "Right Alt+3 ";
    const std::string tableOn65 = "Alt+1 Down Down Down Down Right ";
    const FillCase cases[] = {
        {tableOn90 + "Enter Enter Enter", {"Z[\\"}, {3, 0}, "#93 [5Dh]"},
        {tableOn90 + "+shift Right Right -shift Enter", {"ZZZ"}, {3, 0}, "#91 [5Bh]"},
        {tableOn90 + "End Enter", {"....................Z"}, {0, 1}, "#91 [5Bh]"},
        {"Alt+1 Ctrl+PgDn +shift Left Left Left Left Left -shift Alt+3 "
         "+shift Right Right Right Right Right Right -shift Enter",
         {"\xFA\xFB\xFC\xFD\xFE\xFF\xFA"},
         {6, 0},
         "#250 [FAh]..#255 [FFh]"},
        {tableOn65 + "+shift Right Right -shift Alt+3 +shift Right Down -shift Enter",
         {"AB", "CA"},
         {1, 1},
         "#65 [41h]..#67 [43h]"},
        {R"("abc" Home +shift Right Right -shift Enter)", {}, {2, 0}, "#0 [00h]"},
        {tableOn65 + R"(Alt+3 "abc" Home +shift Right -shift Ctrl+Del)",
         {"..c"},
         {1, 0},
         "#65 [41h]"},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.keys);
        const testsupport::DriveResult result = InSample(c.keys);
        EXPECT_EQ(SampleRows(result), Expected(c.rows));
        ExpectCursor(result, c.cursor);
        EXPECT_EQ(TableFooterCodes(result, static_cast<int>(c.tableCodes.size())), c.tableCodes);
    }
}

// Alt-E makes the code under the cursor the table's character and hands over to the glyph
// editor; on an empty cell it does nothing.
TEST(SampleText, AltEEditsTheCharacterUnderTheCursor) {
    struct Case {
        std::string keys;
        std::string tableCodes;
        bool editorFocused;
    };
    const Case cases[] = {
        {"Alt+E", "#0 [00h]", false},
        {R"("A" Left Alt+E)", "#65 [41h]", true},
        {"0x00C8 Left Alt+E", "#200 [C8h]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const testsupport::DriveResult result = InSample(c.keys);
        EXPECT_EQ(TableFooterCodes(result, static_cast<int>(c.tableCodes.size())), c.tableCodes);
        const std::string status = result.Text(24, 0, 80);
        EXPECT_EQ(status.find("Точка"_866) != std::string::npos, c.editorFocused) << status;
    }
}

}  // namespace
}  // namespace korvelin
