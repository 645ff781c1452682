/*
 * Copies the document's glyphs into the adapter's font bank on each change notice, from
 * construction until destruction.
 */
#include "video/working_font_bank.h"

#include "document/font_document.h"
#include "video/adapter_operations.h"

namespace korvelin {

WorkingFontBank::WorkingFontBank(pc::Machine& machine, FontDocument& document)
    : machine_(machine), document_(document) {
    document_.AddListener(*this);
}

WorkingFontBank::~WorkingFontBank() {
    document_.RemoveListener(*this);
}

void WorkingFontBank::DocumentChanged(const DocumentChange& change) {
    if (change.glyphsShown) {
        SoftInstallFont(machine_, document_.Font(), kWorkingFontBank, 0, kGlyphCount);
    } else if (change.glyphs) {
        const GlyphRange range = *change.glyphs;
        // The range includes its last glyph, so first 65 and last 67 give a count of 3.
        SoftInstallFont(machine_, document_.Font(), kWorkingFontBank, range.first,
                        range.last - range.first + 1);
    }
}

}  // namespace korvelin
