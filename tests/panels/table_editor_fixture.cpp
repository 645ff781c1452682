/*
 * Runs the editor on a generated font and builds the screen contents that a test expects from it.
 * TableCells flattens the real table into character and attribute pairs, and ExpectedTableCells
 * computes the same layout from a block, so the two strings compare directly. FontSlots generates
 * the font anew and must be given the height that RunOnFont had. The footer builders pad their
 * text to the full footer width.
 */
#include "table_editor_fixture.h"

#include "platform/pc/cp866.h"

namespace tabletest {

using namespace cp866::literals;

namespace {

// Sixteen characters with a separator on either side of each: odd columns hold characters, the 17
// even ones separators.
constexpr int kTableColumns = 33;
constexpr int kTableRows = 16;
constexpr int kTableFooterLeft = 2;
constexpr int kTableFooterWidth = 31;
constexpr int kEditorFooterWidth = 16;

std::string Hex2(int value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

std::string CodeText(int code) {
    return "#" + std::to_string(code) + " [" + Hex2(code) + "h]";
}

// The two texts together must fit the width, as the unsigned subtraction would wrap. "Alt-1" and
// "#65 [41h]" in 31 cells leave 17 blanks.
std::string LeftAndRight(const std::string& left, const std::string& right, int width) {
    return left + std::string(static_cast<std::size_t>(width) - left.size() - right.size(), ' ') +
           right;
}

}  // namespace

testsupport::DriveResult RunOnFont(const std::string& keys, int height) {
    const testsupport::TempDir dir;
    dir.WriteFile("FONT.FNT", testsupport::DistinctFont(height));
    return testsupport::RunDrive(dir, keys, {"FONT.FNT"});
}

// Heights up to 32 fit a slot; shorter glyphs are padded with zeros. At height 16, code 65 moves
// from file offset 1040 to slot offset 2080.
std::string FontSlots(int height) {
    const std::string file = testsupport::DistinctFont(height);
    std::string slots;
    for (int code = 0; code < 256; ++code) {
        std::string slot =
            file.substr(static_cast<std::size_t>(code * height), static_cast<std::size_t>(height));
        slot.resize(32, '\0');
        slots += slot;
    }
    return slots;
}

std::string TableCells(const testsupport::DriveResult& result) {
    std::string cells;
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            cells += static_cast<char>(result.Char(kTableTop + row, kTableLeft + column));
            cells += static_cast<char>(result.Attr(kTableTop + row, kTableLeft + column));
        }
    }
    return cells;
}

// Every row is framed by a left bar and a right bar; the block is framed by a left bar before its
// first character and a right bar after its last, and its gaps take the block's colour.
std::string ExpectedTableCells(const TableLook& look) {
    const auto inBlock = [&](int code) { return look.first <= code && code <= look.last; };
    const std::uint8_t blockChar = look.focused ? kFocusedBlockCharAttr : kBlockCharAttr;
    const std::uint8_t blockSeparator =
        look.focused ? kFocusedBlockSeparatorAttr : kBlockSeparatorAttr;
    std::string cells;
    const auto put = [&](std::uint8_t character, std::uint8_t attribute) {
        cells += static_cast<char>(character);
        cells += static_cast<char>(attribute);
    };
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            // On an odd column this is the cell's own code: row 4, column 3 gives 65. In the last
            // column it is already the next row's first code, hence the right - 1 below.
            const int right = row * 16 + column / 2;  // the code right of a separator cell
            if (column % 2 == 1) {
                const std::uint8_t attribute = inBlock(right) ? blockChar : kCharAttr;
                if (look.hidden) {
                    put(186, attribute | 0x08);
                } else {
                    put(static_cast<std::uint8_t>(right), attribute);
                }
                continue;
            }
            const bool rowStart = column == 0;
            const bool rowEnd = column == kTableColumns - 1;
            // With block 65..67, column 2 of row 4 opens it (right is 65) and column 8 closes it
            // (right is 68). The row guards keep a bar from being repeated on the neighbouring row
            // when the block ends or starts at a row's edge.
            const bool closesBlock = !rowStart && right - 1 == look.last;
            const bool opensBlock = !rowEnd && right == look.first;
            const bool separatorInBlock = rowEnd ? inBlock(right - 1) : inBlock(right);
            std::uint8_t glyph = ' ';
            if (rowEnd || closesBlock) {
                glyph = 222;
            } else if (rowStart || opensBlock) {
                glyph = 221;
            }
            // The closing bar stands left of a code outside the block, so inBlock alone would give
            // it the plain colour.
            put(glyph, separatorInBlock || closesBlock ? blockSeparator : kSeparatorAttr);
        }
    }
    return cells;
}

std::string TableFooterText(int first, int last) {
    std::string codes = CodeText(first);
    if (last != first) {
        codes += ".." + CodeText(last);
    }
    return LeftAndRight("Alt-1", codes, kTableFooterWidth);
}

// Both ends count, so 65..67 reads as 3. The literals are in code page 866, one byte a character,
// so size() equals screen cells.
std::string EditorFooterText(int first, int last) {
    const std::string right =
        first == last ? std::string("Символ"_866)
                      : std::string("Блок ("_866) + std::to_string(last - first + 1) + ")";
    return LeftAndRight("Alt-2", right, kEditorFooterWidth);
}

}  // namespace tabletest
