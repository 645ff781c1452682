// How the font document tells the views what changed, so that each redraws itself.
#pragma once

#include <optional>

namespace korvelin {

// The slots first..last, inclusive.
struct GlyphRange {
    int first = 0;
    int last = 0;

    friend bool operator==(const GlyphRange&, const GlyphRange&) = default;
};

// One change of the document, reported once, whatever part of it each listener shows.
struct DocumentChange {
    // The slots of the half shown whose glyphs changed; 0..255 for a whole new font or half,
    // nothing when no glyph did.
    std::optional<GlyphRange> glyphs;
    // The height was set anew (a new font, F4, or a step over F4 undone or redone), even to the
    // value it had: the glyph editor takes it with its marker at (0, 0).
    bool height = false;
    // The block or its current character.
    bool block = false;
    // The name, the format or the modified mark.
    bool name = false;
    // Bank 0 shows the working font again, or stops showing it (the extraction lends it out).
    bool glyphsShown = false;
    // The other half of a font of 512 glyphs is shown, or a new font is, with its first half: the
    // full codes of what the views show may have changed.
    bool half = false;
    // The Unicode table: the characters the glyphs stand for.
    bool characters = false;

    friend bool operator==(const DocumentChange&, const DocumentChange&) = default;
};

class DocumentListener {
  public:
    virtual ~DocumentListener() = default;
    virtual void DocumentChanged(const DocumentChange& change) = 0;
};

}  // namespace korvelin
