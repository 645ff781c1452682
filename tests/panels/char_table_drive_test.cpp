#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "table_editor_fixture.h"

namespace tabletest {
namespace {

constexpr int kEightLines = 8;

// One row of the table as "character:attribute" pairs in hexadecimal, so that a failure shows
// which cell went wrong.
std::string RowText(const std::string& cells, int row) {
    std::string text;
    for (int column = 0; column < 33; ++column) {
        const std::size_t at = static_cast<std::size_t>(row * 33 + column) * 2;
        char cell[8];
        std::snprintf(cell, sizeof cell, "%02X:%02X ", static_cast<unsigned char>(cells[at]),
                      static_cast<unsigned char>(cells[at + 1]));
        text += cell;
    }
    return text;
}

void ExpectTable(const testsupport::DriveResult& result, const TableLook& look) {
    const std::string cells = TableCells(result);
    const std::string expected = ExpectedTableCells(look);
    for (int row = 0; row < 16; ++row) {
        SCOPED_TRACE("table row " + std::to_string(row));
        EXPECT_EQ(RowText(cells, row), RowText(expected, row));
    }
}

struct TableCase {
    std::string keys;
    TableLook look;
};

void RunTableCases(const std::vector<TableCase>& cases) {
    for (const TableCase& c : cases) {
        SCOPED_TRACE("keys: " + c.keys);
        const testsupport::DriveResult result = RunOnFont(c.keys, kEightLines);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        ExpectTable(result, c.look);
        EXPECT_EQ(result.Text(kFooterRow, 2, 31), TableFooterText(c.look.first, c.look.last));
        EXPECT_EQ(result.Text(kFooterRow, 37, 16), EditorFooterText(c.look.first, c.look.last));
    }
}

// Each key moves the current character and, without Shift, the block is that one character.
TEST(CharTable, KeysMoveTheCurrentCharacterAndWrapAround) {
    RunTableCases({
        {"", {0, 0}},
        {"Left", {255, 255}},
        {"Ctrl+PgDn Right", {0, 0}},
        {"Up", {240, 240}},
        {"Ctrl+PgDn Down", {15, 15}},
        {"Down Right Right Right Right Right Home", {16, 16}},
        {"Down Right End", {31, 31}},
        {"Down Down Right Right PgUp", {2, 2}},
        {"Right Right PgDn", {242, 242}},
        {"Ctrl+PgDn", {255, 255}},
        {"Down Right Ctrl+PgUp", {0, 0}},
    });
}

// While a Shift key is down every move keeps the anchor; a move without Shift collapses the block.
TEST(CharTable, ShiftMovesGrowTheBlockFromTheAnchor) {
    const std::string fourteenRights =
        "Right Right Right Right Right Right Right Right Right Right Right Right Right Right";
    RunTableCases({
        {"Right Right Right +shift End -shift", {3, 15}},
        {"Right Right Right +shift End PgDn -shift", {3, 255}},
        {fourteenRights + " +shift Right Right Right -shift", {14, 17}},
        {"Down +shift Left -shift", {15, 16}},
        {"Down Down +shift Up Up Up -shift", {32, 240}},
        {"Ctrl+PgDn +shift Right -shift", {0, 255}},
        {"+shift Right Right -shift", {0, 2}},
        {"+shift Right Right -shift Right", {3, 3}},
        {"Right +shift Ctrl+PgDn -shift", {1, 255}},
        {"Ctrl+PgDn +shift Ctrl+PgUp -shift", {0, 255}},
        // A block over many rows collapses to one character: every row it covered changes.
        {"Right +shift Ctrl+PgDn -shift Up", {239, 239}},
        {"Ctrl+PgDn +shift Ctrl+PgUp -shift Right", {1, 1}},
    });
}

// Gray+ and Gray- move the table from the other panels too; the block keeps its colours without
// the focus, and F5 puts the placeholder in every character cell.
TEST(CharTable, OtherPanelsMoveTheTableAndTheFocusChangesTheBlockColours) {
    RunTableCases({
        {"Alt+3 Gray+ Gray+", {2, 2, false}},
        {"Alt+3 Gray-", {255, 255, false}},
        {"Alt+3 +shift Gray+ Gray+ Gray+ -shift", {0, 3, false}},
        {"Enter Gray+", {1, 1, false}},
        {"Enter Gray+ Alt+1", {1, 1, true}},
        {"Gray+ Gray+ Gray-", {1, 1}},
        {"Right +shift Right Right -shift Tab", {1, 3, false}},
        {"Right +shift Right Right -shift F5", {1, 3, true, true}},
        {"F5 F5", {0, 0}},
    });
}

}  // namespace
}  // namespace tabletest
