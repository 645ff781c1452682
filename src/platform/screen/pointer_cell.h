// Which cell of the emulated screen the pointer is over, in a window or a page that shows the
// screen letterboxed.
#pragma once

#include <optional>

#include "platform/screen/letterbox.h"

namespace screen {

struct CellPosition {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// The picture shows `columns` × `rows` cells, each an equal share of it; a point outside the
// picture (on the black bars) is over no cell.
std::optional<CellPosition> CellUnderPointer(Rect picture, int columns, int rows, int x, int y);

}  // namespace screen
