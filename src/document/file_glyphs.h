// The glyphs as the font's file holds them, against which the working font's glyphs count as
// changed.
#pragma once

#include <optional>

#include "model/font_image.h"

namespace korvelin {

// A copy of the file's glyphs, taken whenever the font and its file agree: at a load, a save, an
// extraction taken and, for the adapter's font, at start. A 512-glyph font keeps both halves, so
// that whichever half is shown compares with the file's.
class FileGlyphs {
  public:
    // The file now holds `glyphs` as codes 0..255 and, for a 512-glyph font, `upper` as 256..511.
    void Take(const FontImage& glyphs, const std::optional<FontImage>& upper);
    // Whether the rows 0..height-1 of `slot` differ from those of the file's glyph `code` (0..511,
    // from 256 only for a 512-glyph font). The rows a lower height hides count for nothing.
    bool Differs(const GlyphSlot& slot, int code, CharHeight height) const;
    // The file's glyph `code`, as Differs numbers it.
    const GlyphSlot& Glyph(int code) const;

  private:
    FontImage lower_;
    std::optional<FontImage> upper_;
};

}  // namespace korvelin
