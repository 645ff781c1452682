// The characters a glyph stands for, as the glyph editor's footer shows them in the room it has.
#pragma once

#include <cstddef>
#include <string>

#include "model/psf_unicode_table.h"

namespace korvelin {

// "U+0410 А U+2500 U+0041+U+030A": each code point, followed by its character where the interface
// font shows it (code page 866 has it, and the program's own glyphs do not stand in its place),
// then the sequences. Cut after the last whole entry that fits with a blank and kCutMark; "U+
// нет" for a glyph that stands for nothing.
std::string GlyphCharactersLine(const GlyphCharacters& characters, std::size_t room);

}  // namespace korvelin
