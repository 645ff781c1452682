// PNG sheets: every glyph in a cell of a 16 x 16 grid with 1-pixel grid lines, white on black.
// A 512-glyph font is two such sheets side by side.
#pragma once

#include <cstdint>
#include <span>

#include "model/console_font.h"
#include "model/encoded_font.h"
#include "model/font_error.h"

namespace korvelin {

// The eight bytes every PNG file starts with.
bool HasPngSignature(std::span<const std::uint8_t> bytes);

// The sheet's size gives the height and the glyph count: 145 pixels wide for 256 glyphs, 289 for
// 512, and 16 * (height + 1) + 1 high. A pixel at least half as bright as white is set; the grid
// is not read.
FontResult<ConsoleFont> DecodePngSheet(std::span<const std::uint8_t> bytes);

// An 8-bit grey PNG; the Unicode table is left out, and a note says so.
FontResult<EncodedFont> EncodePngSheet(const ConsoleFont& font);

}  // namespace korvelin
