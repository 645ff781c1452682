/*
 * Collects the cells that views paint and marks each one, so that only painted runs are later
 * written out.
 */
#include "platform/toolkit/offscreen_cells.h"

#include <algorithm>

namespace tk {

// The member order matters: the clamped sizes determine cells_, whose size determines painted_.
OffscreenCells::OffscreenCells(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      painted_(cells_.size(), false) {}

void OffscreenCells::Put(int row, int column, std::span<const pc::Cell> cells) {
    if (row < 0 || row >= height_) {
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int x = column + static_cast<int>(i);
        // Clips cell by cell: five cells put at column -2 store their last three at 0 to 2.
        if (x >= 0 && x < width_) {
            cells_[At(row, x)] = cells[i];
            painted_[At(row, x)] = true;
        }
    }
}

}  // namespace tk
