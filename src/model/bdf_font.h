// BDF, the X11 bitmap font format in text: one block per glyph, its rows in hexadecimal.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/console_font.h"
#include "model/encoded_font.h"
#include "model/font_error.h"

namespace korvelin {

// The file starts with the STARTFONT line.
bool HasBdfSignature(std::span<const std::uint8_t> bytes);

// The font's bounding box must be 8 pixels wide and 4 to 16 high; each glyph goes to the code
// its ENCODING names, placed in the box by its own BBX. Glyphs with codes above 511, or none,
// are left out with a note; a font without codes above 255 has 256 glyphs, any other 512.
FontResult<ConsoleFont> DecodeBdf(std::span<const std::uint8_t> bytes,
                                  std::vector<std::string>& notes);

// Every glyph as a full 8-pixel cell, its code as its encoding; a quarter of the height lies
// below the baseline. `name` goes into the font's XLFD name.
EncodedFont EncodeBdf(const ConsoleFont& font, const std::string& name);

}  // namespace korvelin
