// The BIOS text modes this PC sets up (interrupt 10h AH=00h), by number.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr std::uint8_t kGreyTextMode = 2;        // 80 x 25 colour text, colour burst off
inline constexpr std::uint8_t kColourTextMode = 3;      // 80 x 25 colour text
inline constexpr std::uint8_t kMonochromeTextMode = 7;  // 80 x 25 on the monochrome adapter

}  // namespace pc
