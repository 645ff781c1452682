// The adapter's state as "name value" lines, for tests that check modes, colours and the cursor.
#pragma once

#include <string>

#include "platform/pc/vga_adapter.h"

namespace headless {

// The lines, in this order:
//   mode 3                   the BIOS video mode
//   rows 25 / columns 80
//   char-height 16           scan lines per character
//   bank-bit3-clear 0        the character map select: the bank for attribute bit 3 clear ...
//   bank-bit3-set 1          ... and for bit 3 set
//   blink on                 on: attribute bit 7 blinks; off: it selects bright backgrounds
//   palette-0 0 .. palette-15 63          palette registers, the DAC index of colours 0..15
//   dac-0 0 0 0 .. dac-15 63 63 63        DAC registers 0..15, 6-bit red, green and blue
//   cursor-row 2 / cursor-column 0 / cursor-start 13 / cursor-end 14 / cursor-visible yes
std::string StateText(const pc::VgaAdapter& vga);

}  // namespace headless
