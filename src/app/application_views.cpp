/*
 * Keeps the one shared set of view references, which starts with every reference empty.
 */
#include "app/application_views.h"

#include "platform/toolkit/view.h"

namespace korvelin {

ApplicationViews& Views() {
    static ApplicationViews views;
    return views;
}

void Redraw(tk::View* view) {
    if (view != nullptr) {
        view->DrawView();
    }
}

}  // namespace korvelin
