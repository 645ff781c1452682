/*
 * Turns raw cells into a glyph image, row by row, with the leftmost dot in the highest bit and set
 * bits as ink.
 */
#include "model/cell_glyphs.h"

namespace korvelin {

namespace {

// Swaps bit 0 with bit 7, bit 1 with bit 6 and so on: 0xD0 becomes 0x0B.
std::uint8_t Mirrored(std::uint8_t row) {
    std::uint8_t mirrored = 0;
    for (int bit = 0; bit < 8; ++bit) {
        mirrored = static_cast<std::uint8_t>(mirrored | ((row >> bit) & 1) << (7 - bit));
    }
    return mirrored;
}

}  // namespace

// Any other layout sets neither flag, and none sets both.
GlyphLayout LayoutOf(ScanLayout layout) {
    return {layout == ScanLayout::Mirrored, layout == ScanLayout::Inverted};
}

FontImage GlyphsFromCells(std::span<const std::uint8_t> bytes, int bytesPerChar, int rows,
                          GlyphLayout layout) {
    FontImage image;
    for (std::size_t code = 0; code < kGlyphCount; ++code) {
        for (std::size_t row = 0; row < static_cast<std::size_t>(rows); ++row) {
            // Cells may be longer than the rows taken: with 32 bytes each, glyph 65 starts at byte
            // 2080, and the bytes after its first `rows` are skipped.
            const std::size_t at = code * static_cast<std::size_t>(bytesPerChar) + row;
            std::uint8_t byte = at < bytes.size() ? bytes[at] : 0;
            // Past the end the bytes are zero, which the layout then turns as any other.
            byte = layout.inverted ? static_cast<std::uint8_t>(~byte) : byte;
            image[code][row] = layout.mirrored ? Mirrored(byte) : byte;
        }
    }
    return image;
}

}  // namespace korvelin
