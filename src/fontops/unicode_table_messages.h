// What the user hears of a font's Unicode table when a file is read or written.
#pragma once

#include <string_view>

#include "model/psf_unicode_table.h"

namespace tk {
class Program;
}

namespace korvelin {

// A table that could not be read whole, goes on past the font's last glyph or holds surrogates:
// what the editor shows of it and that it is saved as it came until it is edited. Code points
// that stand for several glyphs, common in the console's own fonts, are no damage.
void ReportDamagedUnicodeTable(tk::Program& program, const UnicodeTableReading& reading);

// The raw file `shownName` just written holds the glyphs alone: the font's table is not in it.
void ReportUnicodeTableLeftOut(tk::Program& program, std::string_view shownName);

}  // namespace korvelin
