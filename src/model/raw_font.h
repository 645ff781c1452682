// Raw fonts: 256 glyphs of 4 to 16 bytes each, in code order, without a header.
#pragma once

#include <cstdint>
#include <span>

#include "model/console_font.h"
#include "model/encoded_font.h"
#include "model/font_error.h"

namespace korvelin {

// The height is the size divided by 256.
FontResult<ConsoleFont> DecodeRawFont(std::span<const std::uint8_t> bytes);

// A raw file holds the first 256 glyphs; the upper half of a 512-glyph font and the Unicode
// table are left out, and a note says so.
EncodedFont EncodeRawFont(const ConsoleFont& font);

}  // namespace korvelin
