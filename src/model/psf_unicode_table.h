// The Unicode table of a PSF font: for each glyph, the characters it shows, in either version's
// encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/console_font.h"

namespace korvelin {

// The characters one glyph stands for: single code points, and sequences of them (a letter
// with combining accents) that the glyph shows as a whole.
struct GlyphCharacters {
    std::vector<char32_t> codePoints;
    std::vector<std::vector<char32_t>> sequences;

    friend bool operator==(const GlyphCharacters&, const GlyphCharacters&) = default;
};

using UnicodeTable = std::vector<GlyphCharacters>;

// The table of `glyphCount` glyphs: PSF1 in 16-bit little-endian units (FFFEh starts a sequence,
// FFFFh ends a glyph), PSF2 in UTF-8 (FEh and FFh). Nothing when it is cut short or its UTF-8 is
// broken; bytes after the last glyph's end are ignored, as the console does.
std::optional<UnicodeTable> DecodeUnicodeTable(PsfVersion version,
                                               std::span<const std::uint8_t> bytes, int glyphCount);

// A table read as far as it is valid, with what was wrong with it, so that a damaged table still
// shows what it holds and the user hears why the rest is missing.
struct UnicodeTableReading {
    // One entry for each of the glyphs; those after the point where the table stops stand for
    // nothing.
    UnicodeTable table;
    // The glyphs whose entries were read up to their end: all unless the table is cut short or
    // broken.
    int glyphsRead = 0;
    // The table stops at bytes that are no UTF-8 or a code point above U+10FFFF (PSF2), not at
    // its end.
    bool broken = false;
    // Entries follow the last glyph's end: the table holds more than the font's glyphs (a byte
    // left over in PSF1, half a unit, is none).
    bool longer = false;
    // UTF-16 surrogates among the code points, which stand for no character.
    int surrogates = 0;
    // Code points that more than one glyph stands for, each counted once.
    int duplicates = 0;

    bool Whole() const { return glyphsRead == static_cast<int>(table.size()); }
    bool Flawless() const { return Whole() && !longer && surrogates == 0 && duplicates == 0; }
};

UnicodeTableReading ReadUnicodeTable(PsfVersion version, std::span<const std::uint8_t> bytes,
                                     int glyphCount);

// Whether PSF1's 16-bit units can hold every code point of the table.
bool FitsPsf1(const UnicodeTable& table);

// The UTF-16 surrogates, D800h to DFFFh: halves of a pair in UTF-16, no character of their own.
// The readers pass them through, so that a table nobody touched is written back as it came.
bool IsSurrogate(char32_t c);
bool HasSurrogates(const UnicodeTable& table);

struct EncodedUnicodeTable {
    std::vector<std::uint8_t> bytes;
    // Code points that PSF1 cannot hold (above FFFFh), left out with the sequences holding them.
    int droppedCodePoints = 0;
    // Surrogates, left out of either version with the sequences holding them.
    int droppedSurrogates = 0;
    bool hasSequences = false;
};

EncodedUnicodeTable EncodeUnicodeTable(PsfVersion version, const UnicodeTable& table);

}  // namespace korvelin
