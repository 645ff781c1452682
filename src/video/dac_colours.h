// The program's 16 colours, loaded into DAC registers 0 to 15 behind an identity palette.
#pragma once

#include <array>
#include <cstdint>

namespace korvelin {

inline constexpr int kDacColourCount = 16;

// Red, green and blue (0 to 63) for colour indexes 0 to 15, as the BIOS takes a DAC block.
//
// A cell's foreground index also picks its font: 8 to 15 (attribute bit 3 set) draw from bank 1,
// the interface font, 0 to 7 from bank 0, the font being edited. So the colours that both kinds
// of view need exist twice, once dark and once bright (8, 10, 11, 13, 14 and 15 repeat 4, 1, 2,
// 3, 0 and 7). Dark grey (9) and light blue (12) exist only as bright colours and always draw
// the interface font; blue (5) and 6 only as dark ones. With blinking off all 16 are backgrounds.
extern const std::array<std::uint8_t, kDacColourCount * 3> kDacColours;

}  // namespace korvelin
