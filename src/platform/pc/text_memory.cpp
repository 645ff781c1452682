/*
 * Keeps each cell as two neighbouring bytes, the character first and its attribute after it. The
 * single-cell calls check the position before they compute an offset.
 */
#include "platform/pc/text_memory.h"

#include <algorithm>

namespace pc {

namespace {

bool Inside(int row, int column) {
    return row >= 0 && row < kMaxTextRows && column >= 0 && column < kTextColumns;
}

// Checks nothing itself, so callers must have row and column in range. Row 1, column 2 gives (80 +
// 2) * 2 = 164.
std::size_t Offset(int row, int column) {
    return static_cast<std::size_t>(row * kTextColumns + column) * 2;
}

}  // namespace

// Cells outside the 80 x 50 memory read as blanks and ignore writes, as the bus does for
// addresses past the end of the text page.
Cell TextMemory::At(int row, int column) const {
    if (!Inside(row, column)) {
        return Cell{};
    }
    const std::size_t at = Offset(row, column);
    return Cell{bytes_[at], bytes_[at + 1]};
}

void TextMemory::Put(int row, int column, Cell cell) {
    if (!Inside(row, column)) {
        return;
    }
    const std::size_t at = Offset(row, column);
    bytes_[at] = cell.character;
    bytes_[at + 1] = cell.attribute;
}

void TextMemory::PutRun(int row, int column, std::span<const Cell> cells) {
    if (row < 0 || row >= kMaxTextRows) {
        return;
    }
    // Clipping must not shift the run: with column -2 and five cells, x goes from 0 to 2 and takes
    // cells[2] to cells[4].
    const int first = std::max(column, 0);
    const int last = std::min(column + static_cast<int>(cells.size()), kTextColumns);
    for (int x = first; x < last; ++x) {
        const Cell& cell = cells[static_cast<std::size_t>(x - column)];
        const std::size_t at = Offset(row, x);
        bytes_[at] = cell.character;
        bytes_[at + 1] = cell.attribute;
    }
}

void TextMemory::PutCharacter(int row, int column, std::uint8_t character) {
    if (Inside(row, column)) {
        bytes_[Offset(row, column)] = character;
    }
}

void TextMemory::PutAttribute(int row, int column, std::uint8_t attribute) {
    if (Inside(row, column)) {
        bytes_[Offset(row, column) + 1] = attribute;
    }
}

// Covers all 50 rows, also those below the last row of a 25-row screen.
void TextMemory::Fill(Cell cell) {
    for (std::size_t at = 0; at < bytes_.size(); at += 2) {
        bytes_[at] = cell.character;
        bytes_[at + 1] = cell.attribute;
    }
}

}  // namespace pc
