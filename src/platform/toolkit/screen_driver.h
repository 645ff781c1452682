// The toolkit's screen driver start-up: the screen mode it finds when the program is loaded.
#pragma once

#include <cstdint>

#include "platform/pc/machine.h"
#include "platform/toolkit/screen_variables.h"

namespace tk {

// A screen mode word holds the BIOS mode number in its low byte and at most one of these bits,
// naming the font that gives the 80-column colour mode its row count.
inline constexpr std::uint16_t kModeFont8x8 = 0x0100;   // 43 rows on an EGA, 50 on a VGA
inline constexpr std::uint16_t kModeCells12 = 0x0200;   // 33 rows of 12-line cells
inline constexpr std::uint16_t kModeFont8x14 = 0x0400;  // 28 rows

// The mode word the driver takes from the BIOS at program load: its mode number, with any mode
// but 2, 3 and 7 taken for 3, and kModeFont8x8 added for a screen of 26 rows or more. The driver
// cannot tell the fonts apart, so it never sets kModeCells12 or kModeFont8x14.
std::uint16_t DriverScreenMode(pc::Machine& machine);

// Sets currentScreenMode to DriverScreenMode.
void StartScreenDriver(pc::Machine& machine, ScreenVariables& screen);

}  // namespace tk
