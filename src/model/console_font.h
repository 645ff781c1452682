// A Linux console font in memory: 256 or 512 glyphs 8 pixels wide, with what its PSF file holds
// besides them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/code_page_file.h"
#include "model/font_image.h"

namespace korvelin {

inline constexpr std::uint16_t kDefaultCodePage = 437;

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
    // The code page a code-page file written from the font names: the one it came from.
    std::uint16_t codePage = kDefaultCodePage;
    // Where the font's glyphs lie in the code-page file it was read from, so that a save to that
    // file puts them back into their place; nothing for a font from any other file.
    std::optional<CodePageFont> codePagePlace;

    // Whether the header announces a Unicode table after the glyphs.
    bool AnnouncesUnicodeTable() const;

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
