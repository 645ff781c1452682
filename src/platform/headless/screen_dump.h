// The text screen as files show it: UTF-8 lines of what every cell draws, or the raw cell bytes.
#pragma once

#include <string>

#include "platform/pc/vga_adapter.h"

namespace headless {

// One line per screen row, each cell's code through code page 866 with the control codes in
// their graphic forms and codes 0 and 255 as blanks; every line ends in "\n".
std::string ScreenText(const pc::VgaAdapter& vga);

// Character and attribute of every cell of the rows on screen, row after row.
std::string CellBytes(const pc::VgaAdapter& vga);

}  // namespace headless
