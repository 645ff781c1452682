/*
 * Keeps copies of glyph slots taken from a font and combines them, row by row, with the slots of a
 * block. CopyFrom fills the one vector that LayOver repeats across its target, and ClipRows trims
 * that vector in place. Where a height is used it is first clamped to the slot's rows, so no row
 * index leaves a slot.
 */
#include "document/glyph_buffer.h"

#include <algorithm>
#include <cstdint>

namespace korvelin {

namespace {

std::uint8_t CombineRow(std::uint8_t font, std::uint8_t buffer, OverlayMode mode) {
    switch (mode) {
        case OverlayMode::Or:
            return static_cast<std::uint8_t>(font | buffer);
        case OverlayMode::And:
            return static_cast<std::uint8_t>(font & buffer);
        case OverlayMode::Xor:
            return static_cast<std::uint8_t>(font ^ buffer);
        case OverlayMode::Not:
            return static_cast<std::uint8_t>(font & ~buffer);
        case OverlayMode::Copy:
        case OverlayMode::Cancelled:
            break;
    }
    // Only Copy arrives here, since LayOver returns on Cancelled before any row is combined.
    return buffer;
}

// A copy clears the rows below the height too, so that no paste leaves hidden rows there that a
// later increase of the height would bring back.
void CombineGlyph(GlyphSlot& slot, const GlyphSlot& glyph, CharHeight height, OverlayMode mode) {
    const auto rows = static_cast<std::size_t>(std::clamp(height, 0, kSlotBytes));
    for (std::size_t row = 0; row < rows; ++row) {
        slot[row] = CombineRow(slot[row], glyph[row], mode);
    }
    if (mode == OverlayMode::Copy) {
        std::fill(slot.begin() + static_cast<std::ptrdiff_t>(rows), slot.end(), 0);
    }
}

}  // namespace

void GlyphBuffer::CopyFrom(const FontImage& font, int first, int last) {
    // The end is one past last because last itself is copied: 65..67 gives three glyphs.
    glyphs_.assign(font.slots.begin() + first, font.slots.begin() + last + 1);
}

void GlyphBuffer::LayOver(FontImage& font, int first, int last, CharHeight height,
                          OverlayMode mode) const {
    if (mode == OverlayMode::Cancelled || glyphs_.empty()) {
        return;
    }
    std::size_t index = 0;
    for (int code = first; code <= last; ++code) {
        CombineGlyph(font[static_cast<std::size_t>(code)], glyphs_[index], height, mode);
        // Wraps after the last glyph: two glyphs over codes 65..69 are taken as 0, 1, 0, 1, 0. The
        // early return on an empty buffer keeps this from dividing by zero.
        index = (index + 1) % glyphs_.size();
    }
}

void GlyphBuffer::ClipRows(CharHeight height) {
    const auto rows = static_cast<std::ptrdiff_t>(std::clamp(height, 0, kSlotBytes));
    for (GlyphSlot& glyph : glyphs_) {
        std::fill(glyph.begin() + rows, glyph.end(), 0);
    }
}

}  // namespace korvelin
