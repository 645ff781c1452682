// The -V screen: all 256 characters of bank 0 in a 16 x 16 grid, light grey on blue.
#pragma once

#include "platform/pc/machine.h"

namespace korvelin {

// Clears the 80 x 25 screen to light grey on blue and writes code 16 * r + c at row 4 + r,
// column 24 + 2 * c, so the grid fills rows 4..19 and columns 24..54.
void ShowFontTable(pc::Machine& machine);

}  // namespace korvelin
