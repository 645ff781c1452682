// The host's view of the document: which file holds the working font and whether it is modified.
#pragma once

#include "document/document_listener.h"

namespace pc {
class Machine;
}

namespace korvelin {

class FontDocument;

// From construction to destruction the front-end learns the working font's file (its DOS name,
// none for the screen's own font or an extracted one) and modified mark whenever either changes,
// for a host that offers the file or asks before it closes (the web page).
class HostDocument : public DocumentListener {
  public:
    HostDocument(pc::Machine& machine, FontDocument& document);
    ~HostDocument() override;
    HostDocument(const HostDocument&) = delete;
    HostDocument& operator=(const HostDocument&) = delete;

    void DocumentChanged(const DocumentChange& change) override;

  private:
    pc::Machine& machine_;
    FontDocument& document_;
};

}  // namespace korvelin
