/*
 * Takes every write of a view down to WriteCells, which clips it to the view's own rectangle, and
 * sends it up the tree through SendUp. Each step upwards changes to the owner's coordinates, until
 * a view without an owner passes the cells to WriteToScreen.
 */
#include <algorithm>

#include "platform/toolkit/group.h"
#include "platform/toolkit/view.h"

namespace tk {

void View::WriteCells(int x, int y, std::span<const pc::Cell> cells) {
    if (y < 0 || y >= size_.y || !Exposed()) {
        return;
    }
    const int size = static_cast<int>(cells.size());
    // Ten cells written at x = -2 into a view 5 columns wide give first 0 and last 5, so the cells
    // from index 2 to 6 are sent on.
    const int first = std::max(x, 0);
    const int last = std::min(x + size, size_.x);
    if (first >= last) {
        return;
    }
    SendUp(
        y, first,
        cells.subspan(static_cast<std::size_t>(first - x), static_cast<std::size_t>(last - first)));
}

void View::WriteLine(int x, int y, int width, int height, const DrawBuffer& buffer) {
    const std::span<const pc::Cell> cells = buffer.Cells(0, width);
    for (int row = y; row < y + height; ++row) {
        WriteCells(x, row, cells);
    }
}

void View::WriteBuffer(int x, int y, int width, int height, std::span<const pc::Cell> cells) {
    if (width <= 0) {
        return;
    }
    const auto rowSize = static_cast<std::size_t>(width);
    // Only full rows are written: 10 cells at width 4 give two rows, even when the height asks for
    // three.
    for (int row = 0; row < height && (static_cast<std::size_t>(row) + 1) * rowSize <= cells.size();
         ++row) {
        WriteCells(x, y + row, cells.subspan(static_cast<std::size_t>(row) * rowSize, rowSize));
    }
}

void View::WriteChar(int x, int y, std::uint8_t character, std::uint8_t colorIndex, int count) {
    DrawBuffer buffer;
    buffer.FillCells(0, character, MapColor(colorIndex), count);
    WriteCells(x, y, buffer.Cells(0, count));
}

void View::WriteStr(int x, int y, std::string_view text, std::uint8_t colorIndex) {
    DrawBuffer buffer;
    const int length = buffer.PutText(0, text, MapColor(colorIndex));
    WriteCells(x, y, buffer.Cells(0, length));
}

void View::WriteToScreen(int, int, std::span<const pc::Cell>) {}

void View::SendUp(int row, int column, std::span<const pc::Cell> cells) {
    // The origin is relative to the owner, so it is added only when there is one.
    if (owner_ != nullptr) {
        owner_->WriteFromSubview(*this, row + origin_.y, column + origin_.x, cells);
    } else {
        WriteToScreen(row, column, cells);
    }
}

}  // namespace tk
