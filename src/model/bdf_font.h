// BDF, the X11 bitmap font format in text: one block per glyph, its rows in hexadecimal.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/console_font.h"
#include "model/encoded_font.h"
#include "model/font_error.h"

namespace korvelin {

// The file starts with the STARTFONT line.
bool HasBdfSignature(std::span<const std::uint8_t> bytes);

// The font's bounding box must be 8 pixels wide and 4 to 16 high; each glyph goes to the code
// its ENCODING names, placed in the box by its own BBX. A glyph whose code lies outside 0 to 511,
// or repeats an earlier glyph's, is left out with a note naming its line (the first glyph of a
// code is kept); an ENCODING that is no number refuses the file. A font without codes above 255
// has 256 glyphs, any other 512.
FontResult<ConsoleFont> DecodeBdf(std::span<const std::uint8_t> bytes,
                                  std::vector<std::string>& notes);

// Every glyph as a full 8-pixel cell, its code as its encoding; a quarter of the height lies
// below the baseline. `name` goes into the font's XLFD name.
EncodedFont EncodeBdf(const ConsoleFont& font, const std::string& name);

}  // namespace korvelin
