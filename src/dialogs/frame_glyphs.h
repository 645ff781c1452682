// The interface glyphs that frames, buttons and boxes are drawn with, three per kind of line.
#pragma once

#include <array>
#include <cstdint>

namespace korvelin {

// Entries are counted from 1, as the drawing code names them; each kind of line is its left end,
// its fill and its right end. The codes are those of the interface glyphs in bank 1.
inline constexpr std::array<std::uint8_t, 24> kFrameGlyphs{
    0xC4, 0xC2, 0xC5,  // 1-3: first frame line under the title bar
    0xC1, 0x20, 0xC0,  // 4-6: middle rows of a frame
    0xC6, 0xC3, 0xC7,  // 7-9: last frame row
    0xCA, 0xC3, 0xCB,  // 10-12: top row of a box button
    0xC0, 0x20, 0xC1,  // 13-15: text row of a box button
    0xC8, 0xC2, 0xC9,  // 16-18: bottom row of a box button off the frame's last row
    0xD4, 0xD7, 0xD5, 0xD2, 0xD6, 0xD3,  // 19-24: the workspace's panel boxes
};

constexpr std::uint8_t FrameGlyph(int entry) {
    return kFrameGlyphs[static_cast<std::size_t>(entry - 1)];
}

}  // namespace korvelin
