// The base of every view that shows part of the font document and redraws itself when it changes.
#pragma once

#include "document/document_listener.h"
#include "platform/toolkit/view.h"

namespace korvelin {

class FontDocument;

// Listens to the document from construction to destruction.
class DocumentView : public tk::View, public DocumentListener {
  public:
    DocumentView(tk::Rect bounds, FontDocument& document);
    ~DocumentView() override;

  protected:
    FontDocument& Document() const { return document_; }

  private:
    FontDocument& document_;
};

}  // namespace korvelin
