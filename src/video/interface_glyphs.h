// The program's own glyphs that replace characters 181 to 223 of the interface font in bank 1.
#pragma once

#include <array>
#include <cstdint>

namespace korvelin {

inline constexpr int kFirstInterfaceGlyph = 181;
inline constexpr int kInterfaceGlyphCount = 43;
inline constexpr int kInterfaceGlyphHeight = 16;

// Glyphs for the codes kFirstInterfaceGlyph onwards, 16 bytes each, one per scan line from the
// top, bit 7 the leftmost pixel. They are seen only in cells with a bright foreground, which the
// adapter draws from bank 1; the same codes in a dark foreground show the font being edited.
extern const std::array<std::uint8_t, kInterfaceGlyphCount * kInterfaceGlyphHeight>
    kInterfaceGlyphs;

}  // namespace korvelin
