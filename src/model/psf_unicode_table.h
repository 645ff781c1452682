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
