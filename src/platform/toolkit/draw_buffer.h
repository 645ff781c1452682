// A row of screen cells that a view composes before it writes the row in one go.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc/text_memory.h"

namespace tk {

// The number of characters a "~"-highlighted text shows: every "~" only switches the colour.
std::size_t HighlightedLength(std::string_view text);

// Every operation clips to the buffer; positions may be negative.
class DrawBuffer {
  public:
    static constexpr int kWidth = 256;

    // Views fill their rows cell by cell: inline, so that a cell costs a store.
    void FillCells(int at, std::uint8_t character, std::uint8_t attribute, int count) {
        const int first = std::max(at, 0);
        const int last = std::min(at + count, kWidth);
        for (int i = first; i < last; ++i) {
            cells_[static_cast<std::size_t>(i)] = {character, attribute};
        }
    }
    void FillAttribute(int at, std::uint8_t attribute, int count);
    void PutCharacter(int at, std::uint8_t character);
    void PutAttribute(int at, std::uint8_t attribute);
    // Returns the number of cells the text covers.
    int PutText(int at, std::string_view text, std::uint8_t attribute);
    // Each "~" switches between the two attributes and takes no cell; the text starts in `normal`.
    int PutHighlightedText(int at, std::string_view text, std::uint8_t normal,
                           std::uint8_t highlight);

    const pc::Cell& operator[](int at) const { return cells_[static_cast<std::size_t>(at)]; }
    std::span<const pc::Cell> Cells(int from, int count) const;

  private:
    static bool Inside(int at) { return at >= 0 && at < kWidth; }

    std::array<pc::Cell, kWidth> cells_{};
};

}  // namespace tk
