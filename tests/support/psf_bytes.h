// PSF console font files built byte by byte for the tests, by a writer of their own, so that
// the program's reader is checked against the format and not against itself.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// The glyphs of a font of `glyphCount` glyphs of `height` bytes in which every glyph differs
// from every other, so that a glyph moved to the wrong place shows.
std::string DistinctGlyphs(int glyphCount, int height);

// A PSF1 file: magic, mode byte, glyph size, the glyphs, then `table` as it is. The mode's
// 512-glyph bit is set from the glyph count; `modeBits` adds the table bits.
std::string Psf1Bytes(const std::string& glyphs, int glyphCount, int height,
                      std::uint8_t modeBits = 0, const std::string& table = "");

struct Psf2Layout {
    int glyphCount = 256;
    int height = 16;
    int width = 8;
    std::uint32_t flags = 0;
    // Bytes of the header past its 32, which its header-size word counts.
    std::string headerTail{};
    // The glyph-size word; 0 gives the right one for the width and height.
    std::uint32_t glyphSize = 0;
};

// A PSF2 file: the 32-byte header, `layout.headerTail`, the glyphs, then `table` as it is.
std::string Psf2Bytes(const std::string& glyphs, const Psf2Layout& layout,
                      const std::string& table = "");

}  // namespace testsupport
