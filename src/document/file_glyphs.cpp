/*
 * Stores whole copies of a font's one or two halves and compares single glyphs with them by full
 * code.
 */
#include "document/file_glyphs.h"

#include <algorithm>
#include <cstddef>

namespace korvelin {

void FileGlyphs::Take(const FontImage& glyphs, const std::optional<FontImage>& upper) {
    lower_ = glyphs;
    upper_ = upper;
}

bool FileGlyphs::Differs(const GlyphSlot& slot, int code, CharHeight height) const {
    const GlyphSlot& file = Glyph(code);
    return !std::equal(slot.begin(), slot.begin() + height, file.begin());
}

const GlyphSlot& FileGlyphs::Glyph(int code) const {
    if (code < kGlyphCount) {
        return lower_[static_cast<std::size_t>(code)];
    }
    // Code 300 reads slot 44 of the upper half; without an upper half, value() throws
    // std::bad_optional_access.
    return upper_.value()[static_cast<std::size_t>(code - kGlyphCount)];
}

}  // namespace korvelin
