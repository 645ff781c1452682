// The status line's hints that follow the document: the table's F8 for a font of 512 glyphs.
#pragma once

#include "document/document_listener.h"

namespace tk {
class Program;
}

namespace korvelin {

class FontDocument;

// From construction to destruction the program's status line, once it stands, gets the
// definitions that fit the font's glyph count and the half shown whenever either changes.
class StatusHints : public DocumentListener {
  public:
    StatusHints(tk::Program& program, FontDocument& document);
    ~StatusHints() override;
    StatusHints(const StatusHints&) = delete;
    StatusHints& operator=(const StatusHints&) = delete;

    void DocumentChanged(const DocumentChange& change) override;

  private:
    tk::Program& program_;
    FontDocument& document_;
    // What the line's definitions were made for.
    int glyphCount_ = 0;
    int shownHalfBase_ = 0;
};

}  // namespace korvelin
