/*
 * Defines the packed 8-line font, one byte per glyph line, so code * 8 finds a glyph.
 */
#include "platform/pc/rom_fonts.h"

namespace pc {

const std::array<std::uint8_t, 256 * 8> kRomFont8x8 = {};

}  // namespace pc
