// BDF, the X11 bitmap font format in text: one block per glyph, its rows in hexadecimal.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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

// The property with which a file says that its glyphs come in code order, from code 0 on, and
// that their encodings are characters: the reader then takes each glyph's place in the file as
// its code.
inline constexpr std::string_view kBdfCodeOrderProperty = "_KORVELIN_CODE_ORDER";

// Every glyph as a full 8-pixel cell, a quarter of the height below the baseline, with the
// properties of the X11 BDF convention (an XLFD name, sizes at 72 dots per inch, ascent and
// descent, average width, character cell spacing). A font with a Unicode table is an ISO10646
// font: each glyph is encoded as the first character of its table entry that no glyph before it
// took, and named after it (uni0041), and the glyphs come in code order under
// kBdfCodeOrderProperty; the table's other characters are left out with a note. A font without
// one is encoded by its codes. `name` goes into the XLFD name.
EncodedFont EncodeBdf(const ConsoleFont& font, const std::string& name);

}  // namespace korvelin
