/*
 * Paints the font table in two passes: the first blanks every cell and sets its colour, the second
 * fills in the characters.
 */
#include "app/font_table_screen.h"

#include <cstdint>

namespace korvelin {

namespace {

constexpr int kScreenRows = 25;
constexpr std::uint8_t kLightGreyOnBlue = 0x17;
constexpr int kGridSide = 16;
constexpr int kGridTop = 4;
constexpr int kGridLeft = 24;

}  // namespace

void ShowFontTable(pc::Machine& machine) {
    pc::TextMemory& text = machine.Vga().text;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < pc::kTextColumns; ++column) {
            text.Put(row, column, pc::Cell{0x20, kLightGreyOnBlue});
        }
    }
    for (int r = 0; r < kGridSide; ++r) {
        for (int c = 0; c < kGridSide; ++c) {
            // No attribute is passed here. For example, code 65 is r = 4, c = 1, so it lands at
            // row 8, column 26.
            text.PutCharacter(kGridTop + r, kGridLeft + 2 * c,
                              static_cast<std::uint8_t>(kGridSide * r + c));
        }
    }
}

}  // namespace korvelin
