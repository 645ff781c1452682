// The characters of one glyph as a list of code points: the text the editor's dialog shows and
// reads back, and the converter's listing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/psf_unicode_table.h"

namespace korvelin {

// "U+0410": at least four upper-case hexadecimal digits.
std::string CodePointText(char32_t codePoint);

// "U+0041 U+00C5 U+0041+U+030A": the glyph's code points, then its sequences with their code
// points joined by "+", parted by single spaces; empty for a glyph that stands for nothing.
std::string CodePointListText(const GlyphCharacters& characters);

struct CodePointListReading {
    // Nothing when a word could not be read.
    std::optional<GlyphCharacters> characters;
    // Where the first word that could not be read starts.
    std::size_t errorAt = 0;
};

// Reads a list typed in code page 866: words parted by spaces, each a code point or a sequence
// of them joined by "+". A code point is "U+" and 1 to 6 hexadecimal digits, 2 to 6 such digits
// alone, or one other character, which stands for itself ("A", "Я", "+"). Code points above
// U+10FFFF, the UTF-16 surrogates and U+FFFE and U+FFFF (PSF's own marks) are refused.
CodePointListReading ReadCodePointList(std::string_view text);

}  // namespace korvelin
