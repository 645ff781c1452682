// Changing a console font's Unicode table: the table read from a font's extras, one glyph's
// characters set anew, the code points other glyphs already stand for, and the table put back.
#pragma once

#include <vector>

#include "model/console_font.h"
#include "model/psf_unicode_table.h"

namespace korvelin {

// The table of `glyphCount` glyphs as the extras hold it, read as far as it is valid: empty
// entries for a font without one.
UnicodeTableReading ReadFontUnicodeTable(const ConsoleFontExtras& extras, int glyphCount);

// The table a font without one starts with at its first mapping: with `printableAscii`, codes
// 32 to 126 stand for themselves, else nothing does.
UnicodeTable StartingUnicodeTable(int glyphCount, bool printableAscii);

// The glyphs other than `glyph` that stand for any code point or sequence of `characters`, in
// order of their codes.
std::vector<int> OtherGlyphsHolding(const UnicodeTable& table, int glyph,
                                    const GlyphCharacters& characters);

// `glyph` stands for `characters`, each code point and sequence once; with `moveHere`, every
// other glyph gives up those among them that it stood for.
void SetGlyphCharacters(UnicodeTable& table, int glyph, const GlyphCharacters& characters,
                        bool moveHere);

// The table becomes the extras' own, announced by their header: in their PSF version where it
// holds every code point, else (PSF1 and a code point above U+FFFD) as PSF2, whose header the
// extras then take.
void PutUnicodeTable(ConsoleFontExtras& extras, const UnicodeTable& table);

// The two extras trade their tables and the headers that announce them (the PSF version, the
// flags and PSF2's header words); their glyphs and code-page places stay where they are.
void SwapUnicodeTables(ConsoleFontExtras& a, ConsoleFontExtras& b);

}  // namespace korvelin
