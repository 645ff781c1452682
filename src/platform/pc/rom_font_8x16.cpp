/*
 * Defines the packed 16-line font; the header's extern declaration gives this const array external
 * linkage.
 */
#include "platform/pc/rom_fonts.h"

namespace pc {

const std::array<std::uint8_t, 256 * 16> kRomFont8x16 = {};

}  // namespace pc
