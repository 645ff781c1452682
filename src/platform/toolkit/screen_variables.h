// The toolkit's screen variables: what the screen-mode layer writes and the drawing reads.
#pragma once

#include <cstdint>

namespace tk {

struct ScreenVariables {
    std::uint16_t currentScreenMode = 0x0003;  // mode word: BIOS mode, 0100h 8x8, 0200h 12-line,
                                               // 0400h 8x14
    std::uint8_t screenColumns = 80;
    std::uint8_t screenRows = 25;
    bool hiResAdapter = true;
    bool snowCheck = false;
    std::uint16_t screenSegment = 0xB800;
    std::uint16_t savedCursorShape = 0x0D0E;
};

}  // namespace tk
