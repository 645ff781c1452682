// Bank 0 of the adapter, kept showing the font document's glyphs.
#pragma once

#include "document/document_listener.h"

namespace pc {
class Machine;
}

namespace korvelin {

class FontDocument;

// From construction to destruction every glyph the document changes reaches bank 0 of `machine`,
// and so does the whole font when its glyphs are shown again or hidden (the candidate that the
// extraction puts there is its own business).
class WorkingFontBank : public DocumentListener {
  public:
    WorkingFontBank(pc::Machine& machine, FontDocument& document);
    ~WorkingFontBank() override;
    WorkingFontBank(const WorkingFontBank&) = delete;
    WorkingFontBank& operator=(const WorkingFontBank&) = delete;

    void DocumentChanged(const DocumentChange& change) override;

  private:
    pc::Machine& machine_;
    FontDocument& document_;
};

}  // namespace korvelin
