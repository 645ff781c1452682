// The internal buffer: copies of whole glyph slots that the glyph editor lays over a block.
#pragma once

#include <cstddef>
#include <vector>

#include "model/font_image.h"

namespace korvelin {

// How a buffer glyph meets the slot it is laid over.
enum class OverlayMode : int {
    Cancelled = -1,  // nothing happens
    Copy = 0,        // the slot becomes the buffer glyph
    Or = 1,
    And = 2,
    Xor = 3,
    Not = 4,  // the buffer's set pixels are cleared in the slot
};

// Holds all 32 rows of every glyph copied, whatever the height at the time, so that glyphs carried
// into a font of another height arrive whole up to that height. It starts empty and every copy
// replaces it as a whole.
class GlyphBuffer {
  public:
    bool Empty() const { return glyphs_.empty(); }
    std::size_t Count() const { return glyphs_.size(); }

    // The slots first..last of `font`, in code order.
    void CopyFrom(const FontImage& font, int first, int last);
    // Lays the buffer over the slots first..last from its first glyph, starting again from the
    // first whenever it runs out; a shorter block takes only the first glyphs. Only rows
    // 0..height-1 are taken from the buffer: a copy leaves the slot's rows from `height` on zero,
    // the bitwise modes leave them as they were. An empty buffer and Cancelled change nothing.
    void LayOver(FontImage& font, int first, int last, CharHeight height, OverlayMode mode) const;
    // Rows from `height` on of every glyph held become zero: what a lower height has cut from the
    // font must not come back through the buffer.
    void ClipRows(CharHeight height);

  private:
    std::vector<GlyphSlot> glyphs_;
};

}  // namespace korvelin
