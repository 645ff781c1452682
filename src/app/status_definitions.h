// The status line of every help context: the key hints it shows and the keys it turns into
// commands.
#pragma once

#include <vector>

#include "platform/toolkit/status_line.h"

namespace korvelin {

// In the order the status line searches them. The three panel contexts begin with the same
// hidden bindings (the global function keys, Gray+ and Gray-, Alt-1..3, Esc), so those keys mean
// the same in every panel; the dialog, message box and help contexts have only their own. For a
// font of 512 glyphs (`glyphCount`) the table's line names F8 and the half it turns to from the
// one whose first code is `shownHalfBase`.
std::vector<tk::StatusDef> StatusDefinitions(int glyphCount = 256, int shownHalfBase = 0);

}  // namespace korvelin
