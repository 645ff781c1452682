// What must hold after every key of a soak session, whatever was typed.
#pragma once

#include <string>

#include "app/application.h"
#include "platform/pc/machine.h"

namespace soak {

// Empty while the program is sound; otherwise what broke:
// - bank 0 holds the working font, except while the extraction shows a candidate there or F5
//   hides the glyphs;
// - the height is 4..16, the glyph editor is 16 columns by the height, and the font's rows past
//   the height are zero;
// - the program covers the screen, and every cell on it is what the views draw there.
// Nothing is checked before the editor stands or after it went (`watch` says which).
std::string CheckInvariants(pc::Machine& machine, const korvelin::EditorWatch& watch);

}  // namespace soak
