// PSF console font files, versions 1 and 2: the bytes of a font, read and written in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/console_font.h"

namespace korvelin {

// The file starts with the magic of PSF1 (36h 04h) or of PSF2 (72h B5h 4Ah 86h).
bool HasPsfMagic(std::span<const std::uint8_t> bytes);

enum class PsfError : std::uint8_t {
    None,
    WrongMagic,
    // The file ends inside its header, or the header's own size is impossible.
    TruncatedHeader,
    // A PSF2 glyph size that does not match its width and height.
    BadGlyphSize,
    // The file ends before the last glyph the header announces.
    TruncatedGlyphs,
    // A well-formed font that this program does not take: glyphs other than 8 pixels wide, other
    // than 4 to 16 lines high, or a count other than 256 or 512.
    UnsupportedWidth,
    UnsupportedHeight,
    UnsupportedGlyphCount,
};

struct PsfDecoded {
    std::optional<ConsoleFont> font;
    PsfError error = PsfError::None;
    // The width, height or glyph count refused, or the glyph size that does not match.
    std::uint64_t refusedValue = 0;
};

// Whether the error is one of a complete, well-formed PSF file, which is a console font even
// though this program does not take it.
bool IsUnsupportedPsf(PsfError error);

// Everything after the glyphs becomes the font's Unicode table, announced or not, so that
// EncodePsf gives back the same bytes.
PsfDecoded DecodePsf(std::span<const std::uint8_t> bytes);

// The font in its extras' version: their flags (the PSF1 mode's 512-glyph bit set from the glyph
// count), header and table as they are, the glyphs at the font's height.
std::vector<std::uint8_t> EncodePsf(const ConsoleFont& font);

}  // namespace korvelin
