// A Linux console font in memory: 256 or 512 glyphs 8 pixels wide, with what its PSF file holds
// besides them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/font_image.h"

namespace korvelin {

enum class PsfVersion : std::uint8_t { Psf1 = 1, Psf2 = 2 };

// Everything of a console font but its first 256 glyphs and its height, kept as the file had it,
// so that a font saved unchanged gives back the same bytes.
struct ConsoleFontExtras {
    PsfVersion version = PsfVersion::Psf2;
    // PSF1: the mode byte (bit 0: 512 glyphs, bit 1: a Unicode table, bit 2: with sequences).
    // PSF2: the flags word (bit 0: a Unicode table).
    std::uint32_t flags = 0;
    // PSF2 only: the version word, and whatever its header holds past the 32 bytes it defines.
    std::uint32_t psf2Version = 0;
    std::vector<std::uint8_t> psf2HeaderTail;
    // Glyphs 256..511 of a 512-glyph font, laid out as the first 256.
    std::optional<FontImage> upperGlyphs;
    // Everything after the glyphs: the Unicode table, when the flags announce one.
    std::vector<std::uint8_t> unicodeTable;

    friend bool operator==(const ConsoleFontExtras&, const ConsoleFontExtras&) = default;
};

struct ConsoleFont {
    FontImage glyphs;
    CharHeight height = kMaxCharHeight;
    ConsoleFontExtras extras;

    int GlyphCount() const { return extras.upperGlyphs ? 2 * kGlyphCount : kGlyphCount; }
    bool HasUnicodeTable() const;

    friend bool operator==(const ConsoleFont&, const ConsoleFont&) = default;
};

inline constexpr std::uint32_t kPsf1Has512Glyphs = 0x01;
inline constexpr std::uint32_t kPsf1HasTable = 0x02;
inline constexpr std::uint32_t kPsf1HasSequences = 0x04;
inline constexpr std::uint32_t kPsf2HasTable = 0x01;

}  // namespace korvelin
