/*
 * Rebuilds the status line's definitions when a document change alters the glyph count or the half
 * on show, remembering the last pair used so that other changes cost nothing.
 */
#include "app/status_hints.h"

#include "app/status_definitions.h"
#include "document/font_document.h"
#include "platform/toolkit/program.h"
#include "platform/toolkit/status_line.h"

namespace korvelin {

StatusHints::StatusHints(tk::Program& program, FontDocument& document)
    : program_(program), document_(document), glyphCount_(document.GlyphCount()) {
    document_.AddListener(*this);
}

StatusHints::~StatusHints() {
    document_.RemoveListener(*this);
}

void StatusHints::DocumentChanged(const DocumentChange& change) {
    tk::StatusLine* line = program_.GetStatusLine();
    // Returning before the pair is stored keeps a difference detectable once the line exists.
    if (!change.half || line == nullptr) {
        return;
    }
    if (document_.GlyphCount() == glyphCount_ && document_.ShownHalfBase() == shownHalfBase_) {
        return;
    }
    glyphCount_ = document_.GlyphCount();
    shownHalfBase_ = document_.ShownHalfBase();
    line->SetDefinitions(StatusDefinitions(glyphCount_, shownHalfBase_));
}

}  // namespace korvelin
