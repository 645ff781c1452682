/*
 * Defines the packed 14-line font, where the glyph of code 65 starts at byte 65 * 14 = 910.
 */
#include "platform/pc/rom_fonts.h"

namespace pc {

const std::array<std::uint8_t, 256 * 14> kRomFont8x14 = {};

}  // namespace pc
