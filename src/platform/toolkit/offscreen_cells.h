// The off-screen copy of a group while it draws: its cells and which of them its views painted.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/pc/text_memory.h"

namespace tk {

class OffscreenCells {
  public:
    OffscreenCells(int width, int height);

    // Row and column in the group's coordinates; cells outside are dropped.
    void Put(int row, int column, std::span<const pc::Cell> cells);

    // Calls write(row, column, cells) for every run of painted cells, row after row.
    template <class Write>
    void ForEachPaintedRun(Write write) const {
        for (int row = 0; row < height_; ++row) {
            int column = 0;
            while (column < width_) {
                if (!painted_[At(row, column)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < width_ && painted_[At(row, column)]) {
                    ++column;
                }
                write(row, first,
                      std::span<const pc::Cell>(cells_).subspan(
                          At(row, first), static_cast<std::size_t>(column - first)));
            }
        }
    }

  private:
    std::size_t At(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(column);
    }

    int width_;
    int height_;
    std::vector<pc::Cell> cells_;
    std::vector<bool> painted_;
};

}  // namespace tk
