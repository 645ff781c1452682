// Both halves of a console font's glyphs, codes 0..511, as the document and its history hold them.
#pragma once

#include <array>
#include <cstddef>

#include "model/font_image.h"

namespace korvelin {

// A console font has 256 or 512 glyphs; the adapter shows 256 of them at a time, so each half is
// laid out as one bank. A font of 256 glyphs leaves the upper half unused and zero.
inline constexpr int kMaxGlyphCount = 2 * kGlyphCount;
using FontHalves = std::array<FontImage, 2>;

// The half that holds a glyph code 0..511, and the code of its first glyph.
inline int HalfOf(int code) {
    return code / kGlyphCount;
}
inline int HalfBase(int half) {
    return half * kGlyphCount;
}

inline GlyphSlot& SlotOf(FontHalves& halves, int code) {
    return halves[static_cast<std::size_t>(HalfOf(code))]
                 [static_cast<std::size_t>(code % kGlyphCount)];
}
inline const GlyphSlot& SlotOf(const FontHalves& halves, int code) {
    return halves[static_cast<std::size_t>(HalfOf(code))]
                 [static_cast<std::size_t>(code % kGlyphCount)];
}

}  // namespace korvelin
