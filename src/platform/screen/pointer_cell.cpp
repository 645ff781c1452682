/*
 * Maps a pointer position to a text cell by scaling its offset within the picture to the column
 * and row counts.
 */
#include "platform/screen/pointer_cell.h"

#include <algorithm>
#include <cstdint>

namespace screen {

std::optional<CellPosition> CellUnderPointer(Rect picture, int columns, int rows, int x, int y) {
    // Right and bottom edges are exclusive, and an empty picture leaves here before it could
    // become a zero divisor.
    if (picture.width <= 0 || picture.height <= 0 || columns <= 0 || rows <= 0 || x < picture.x ||
        y < picture.y || x >= picture.x + picture.width || y >= picture.y + picture.height) {
        return std::nullopt;
    }
    // In 64 bits, so that no window is too large for the product.
    const auto column = static_cast<std::int64_t>(x - picture.x) * columns / picture.width;
    // With 25 rows in 400 dots, offset 399 gives 9975 / 400, row 24.
    const auto row = static_cast<std::int64_t>(y - picture.y) * rows / picture.height;
    return CellPosition{std::clamp(static_cast<int>(column), 0, columns - 1),
                        std::clamp(static_cast<int>(row), 0, rows - 1)};
}

}  // namespace screen
