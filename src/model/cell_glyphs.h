// Glyphs read out of a file's bytes as cells of any size, in any of the layouts fonts are kept
// in: what the extraction and `korvelin-font find --extract` take from a place in a file.
#pragma once

#include <cstdint>
#include <span>

#include "model/font_image.h"
#include "model/font_scan.h"

namespace korvelin {

// How the bits of a cell's bytes stand for dots, both ways at once if need be.
struct GlyphLayout {
    // Bit 0 is the leftmost dot.
    bool mirrored = false;
    // A clear bit is ink.
    bool inverted = false;

    friend bool operator==(const GlyphLayout&, const GlyphLayout&) = default;
};

GlyphLayout LayoutOf(ScanLayout layout);

// The largest cell: 16 rows kept in 32 bytes.
inline constexpr int kLargestCell = 32;

// Glyph c from the bytes `c * bytesPerChar` on, its first `rows` of them (1..16), turned into the
// adapter's layout; bytes past the end of `bytes` read as zero, as past the end of a file. The
// rows past `rows` stay zero.
FontImage GlyphsFromCells(std::span<const std::uint8_t> bytes, int bytesPerChar, int rows,
                          GlyphLayout layout);

}  // namespace korvelin
