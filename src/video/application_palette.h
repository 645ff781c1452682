// The application palette: the 75 attribute bytes that every view's colours resolve to.
#pragma once

#include <array>
#include <cstdint>

namespace korvelin {

inline constexpr int kApplicationPaletteSize = 75;

// Entries are numbered from 1, so entry n is element n - 1. Each byte is an attribute: the
// background index in the high four bits (16 backgrounds, blinking is off), the foreground in the
// low four. Bit 3 of the foreground also picks the font: bright foregrounds draw frames, markers
// and texts from the interface font in bank 1, dark ones the characters of the font being edited
// from bank 0. That is why the character table's entries 1, 3 and 5 are dark and its entries 2,
// 4 and 6, which draw the block brackets, are bright.
extern const std::array<std::uint8_t, kApplicationPaletteSize> kApplicationPalette;

}  // namespace korvelin
