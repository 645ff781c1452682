#include <vector>

#include "platform/toolkit/group.h"

namespace tk {

std::vector<View*> Group::FrontToBack() const {
    std::vector<View*> views;
    views.reserve(subviews_.size());
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        views.push_back(it->get());
    }
    return views;
}

bool Group::HandleEvent(Event& event) {
    switch (event.what) {
        case EventKind::KeyDown:
        case EventKind::Command:
            return RouteFocused(event);
        case EventKind::Broadcast:
            return RouteToAll(event);
        case EventKind::MouseDown:
        case EventKind::MouseUp:
        case EventKind::MouseMove:
        case EventKind::MouseWheel:
            return RouteToPointer(event);
        case EventKind::Nothing:
            break;
    }
    return false;
}

// A handler may insert or destroy views, so the routes work on a copy of the view list and skip
// views that left the group meanwhile.
bool Group::Deliver(View& view, Event& event) const {
    if (event.IsNothing() || !Holds(&view) || !InMask(event.what, view.GetEventMask())) {
        return false;
    }
    const bool acted = view.HandleEvent(event);
    return acted || event.IsNothing();
}

bool Group::RouteFocused(Event& event) {
    const std::vector<View*> views = FrontToBack();
    View* focused = current_;
    const auto phase = [&](ViewOption option) {
        for (View* view : views) {
            if (view != focused && view->HasOption(option) && view->Visible() &&
                !view->GetState(ViewState::Disabled) && Deliver(*view, event)) {
                return true;
            }
        }
        return false;
    };
    if (phase(ViewOption::PreProcess)) {
        return true;
    }
    if (focused != nullptr && !focused->GetState(ViewState::Disabled) && Deliver(*focused, event)) {
        return true;
    }
    return phase(ViewOption::PostProcess);
}

// A mouse event goes to the front view under the pointer; a press there selects it first, as a
// Tab to it would, so the view answers with the focus it would have from the keyboard.
bool Group::RouteToPointer(Event& event) {
    for (View* view : FrontToBack()) {
        if (!view->Visible() || !view->GetExtent().Contains(view->MakeLocal(event.mouse.where))) {
            continue;
        }
        if (view->GetState(ViewState::Disabled)) {
            return false;
        }
        if (event.what == EventKind::MouseDown && view->HasOption(ViewOption::Selectable) &&
            view != current_) {
            view->Select();
        }
        return Deliver(*view, event);
    }
    return false;
}

bool Group::RouteToAll(Event& event) {
    bool acted = false;
    for (View* view : FrontToBack()) {
        if (event.IsNothing()) {
            break;
        }
        acted = Deliver(*view, event) || acted;
    }
    return acted;
}

}  // namespace tk
