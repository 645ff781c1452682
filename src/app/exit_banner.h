// The two lines the program leaves on the screen when it ends: its name and its version.
#pragma once

#include "platform/pc/machine.h"

namespace korvelin {

// Writes straight into the 80-column colour text screen, after the last mode set: row 0 the title
// and a line to the right edge, row 1 the version line ending in column 79; the cursor goes to
// row 2 so that the prompt stands below them.
void WriteExitBanner(pc::Machine& machine);

}  // namespace korvelin
