// The adapter's built-in fonts in code page 866: 8x16, 8x14 and 8x8, 256 glyphs each, packed.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pc {

extern const std::array<std::uint8_t, 256 * 16> kRomFont8x16;
extern const std::array<std::uint8_t, 256 * 14> kRomFont8x14;
extern const std::array<std::uint8_t, 256 * 8> kRomFont8x8;

// Not in the ROM: the 12-line font a screen driver loads to give 33 rows on 400 lines.
extern const std::array<std::uint8_t, 256 * 12> kDriverFont8x12;

}  // namespace pc
