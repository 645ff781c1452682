// One row of a box drawn from the frame glyph table: its left end, its fill and its right end.
#pragma once

#include <cstdint>

#include "platform/toolkit/draw_buffer.h"

namespace korvelin {

// The first entries of the frame glyph table's kinds of line that the boxes use.
inline constexpr int kFrameTopRow = 1;
inline constexpr int kFrameMiddleRow = 4;
inline constexpr int kFrameBottomRow = 7;

// `width` cells in `attribute`: entry `firstEntry` of the table, `width` - 2 of the next one, then
// the one after.
tk::DrawBuffer FrameRow(int firstEntry, std::uint8_t attribute, int width);

}  // namespace korvelin
