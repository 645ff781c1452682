/*
 * Ties a view's listener registration to its lifetime; the document must outlive the view, whose
 * destructor calls it.
 */
#include "panels/document_view.h"

#include "document/font_document.h"

namespace korvelin {

DocumentView::DocumentView(tk::Rect bounds, FontDocument& document)
    : View(bounds), document_(document) {
    document_.AddListener(*this);
}

DocumentView::~DocumentView() {
    document_.RemoveListener(*this);
}

}  // namespace korvelin
