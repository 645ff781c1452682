/*
 * Listens to the document for as long as it lives and forwards name changes to the machine.
 */
#include "app/host_document.h"

#include <string_view>

#include "document/font_document.h"
#include "platform/pc/machine.h"

namespace korvelin {

HostDocument::HostDocument(pc::Machine& machine, FontDocument& document)
    : machine_(machine), document_(document) {
    document_.AddListener(*this);
}

HostDocument::~HostDocument() {
    document_.RemoveListener(*this);
}

void HostDocument::DocumentChanged(const DocumentChange& change) {
    // Other changes, such as edited glyphs alone, do not reach the host.
    if (!change.name) {
        return;
    }
    // An empty name tells the host there is no file.
    const DocumentState& state = document_.State();
    machine_.DocumentChanged(
        state.HasOwnFile() ? std::string_view(state.fontFileName) : std::string_view(),
        state.fontModified);
}

}  // namespace korvelin
