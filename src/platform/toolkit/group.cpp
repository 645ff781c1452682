#include "platform/toolkit/group.h"

#include <algorithm>
#include <utility>

namespace tk {

// Runs a view modally in a group and puts everything back as it was, also when a machine stop
// passes through the loop.
class Group::ModalSession {
  public:
    ModalSession(Group& group, std::unique_ptr<View>& held)
        : group_(group),
          held_(held),
          view_(*held),
          root_(dynamic_cast<Group*>(group.Root())),
          savedCurrent_(group.current_),
          savedTop_(root_ != nullptr ? root_->modalTop_ : nullptr),
          wasSelectable_(view_.HasOption(ViewOption::Selectable)) {
        // Not selectable while it is inserted and taken out, so that the group's current view
        // is chosen here and not by the insertion.
        view_.SetOption(ViewOption::Selectable, false);
        view_.SetState(ViewState::Modal, true);
        if (root_ != nullptr) {
            root_->modalTop_ = &view_;
        }
        group_.SetCurrent(&view_, SelectMode::Enter);
        group_.InsertAt(group_.subviews_.size(), std::move(held_));
    }

    ~ModalSession() {
        held_ = group_.Remove(view_);
        if (group_.Holds(savedCurrent_)) {
            group_.SetCurrent(savedCurrent_, SelectMode::Leave);
        } else {
            group_.ResetCurrent();
        }
        view_.SetState(ViewState::Modal, false);
        view_.SetOption(ViewOption::Selectable, wasSelectable_);
        if (root_ != nullptr) {
            root_->modalTop_ = savedTop_;
        }
    }

    ModalSession(const ModalSession&) = delete;
    ModalSession& operator=(const ModalSession&) = delete;

  private:
    Group& group_;
    std::unique_ptr<View>& held_;
    View& view_;
    Group* root_;
    View* savedCurrent_;
    View* savedTop_;
    bool wasSelectable_;
};

Group::Group(Rect bounds) : View(bounds) {
    SetEventMask(kAllEvents);
}

// The front view goes first, so that no view outlives one in front of it.
Group::~Group() {
    current_ = nullptr;
    while (!subviews_.empty()) {
        subviews_.pop_back();
    }
}

void Group::InsertAt(std::size_t index, std::unique_ptr<View> view) {
    View& inserted = *view;
    const bool visible = inserted.Visible();
    inserted.SetStateBits(ViewState::Visible, false);
    inserted.owner_ = this;
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), std::move(view));
    if (GetState(ViewState::Active)) {
        inserted.SetState(ViewState::Active, true);
    }
    if (visible) {
        inserted.SetState(ViewState::Visible, true);
    }
}

std::unique_ptr<View> Group::Remove(View& view) {
    if (!Holds(&view)) {
        return nullptr;
    }
    const bool wasVisible = view.Visible();
    if (wasVisible) {
        view.SetState(ViewState::Visible, false);
    }
    if (current_ == &view) {
        SetCurrent(nullptr);
    }
    const auto at = subviews_.begin() + static_cast<std::ptrdiff_t>(*IndexOf(&view));
    std::unique_ptr<View> taken = std::move(*at);
    subviews_.erase(at);
    taken->owner_ = nullptr;
    if (wasVisible) {
        taken->SetStateBits(ViewState::Visible, true);
    }
    return taken;
}

std::optional<std::size_t> Group::IndexOf(const View* view) const {
    for (std::size_t i = 0; i < subviews_.size(); ++i) {
        if (subviews_[i].get() == view) {
            return i;
        }
    }
    return std::nullopt;
}

void Group::SetCurrent(View* view) {
    SetCurrent(view, SelectMode::Normal);
}

// Enter keeps the old current view selected while a modal view runs in front of it, and Leave
// gives the focus back to it without selecting it again.
void Group::SetCurrent(View* view, SelectMode mode) {
    if (current_ == view) {
        return;
    }
    Lock();
    View* old = current_;
    if (old != nullptr) {
        FocusView(old, false);
        if (mode != SelectMode::Enter) {
            old->SetState(ViewState::Selected, false);
        }
    }
    if (view != nullptr && mode != SelectMode::Leave) {
        view->SetState(ViewState::Selected, true);
    }
    current_ = view;
    FocusView(view, true);
    Unlock();
}

void Group::FocusView(View* view, bool enable) {
    if (view != nullptr && GetState(ViewState::Focused)) {
        view->SetState(ViewState::Focused, enable);
    }
}

void Group::SelectNext() {
    SelectInOrder(true);
}

void Group::SelectPrevious() {
    SelectInOrder(false);
}

void Group::SelectInOrder(bool forwards) {
    const std::size_t count = subviews_.size();
    if (count == 0) {
        return;
    }
    const std::optional<std::size_t> at = IndexOf(current_);
    const std::size_t start = at ? *at : (forwards ? count - 1 : 0);
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t i = forwards ? (start + step) % count : (start + count - step) % count;
        View& view = *subviews_[i];
        if (view.Visible() && !view.GetState(ViewState::Disabled) &&
            view.HasOption(ViewOption::Selectable)) {
            SetCurrent(&view);
            return;
        }
    }
}

void Group::ResetCurrent() {
    SetCurrent(FrontmostSelectable());
}

View* Group::FrontmostSelectable() const {
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->HasOption(ViewOption::Selectable)) {
            return it->get();
        }
    }
    return nullptr;
}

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

std::uint16_t Group::ExecHeld(std::unique_ptr<View>& held) {
    View& view = *held;
    const ModalSession session(*this, held);
    return view.Execute();
}

std::uint16_t Group::RunModal() {
    struct Restore {
        Group& group;
        Group* root;
        View* savedTop;
        bool wasModal;
        ~Restore() {
            group.SetStateBits(ViewState::Modal, wasModal);
            if (root != nullptr) {
                root->modalTop_ = savedTop;
            }
        }
    };
    auto* root = dynamic_cast<Group*>(Root());
    const Restore restore{*this, root, root != nullptr ? root->modalTop_ : nullptr,
                          GetState(ViewState::Modal)};
    SetStateBits(ViewState::Modal, true);
    if (root != nullptr) {
        root->modalTop_ = this;
    }
    return Execute();
}

std::uint16_t Group::Execute() {
    do {
        endState_ = 0;
        do {
            Event event;
            GetEvent(event);
            HandleEvent(event);
        } while (endState_ == 0);
    } while (!Valid(endState_));
    return endState_;
}

void Group::EndModal(std::uint16_t command) {
    if (GetState(ViewState::Modal)) {
        endState_ = command;
    } else {
        View::EndModal(command);
    }
}

bool Group::Valid(std::uint16_t command) {
    return std::all_of(
        subviews_.begin(), subviews_.end(),
        [command](const std::unique_ptr<View>& view) { return view->Valid(command); });
}

std::size_t Group::DataSize() const {
    std::size_t size = 0;
    for (const auto& view : subviews_) {
        size += view->DataSize();
    }
    return size;
}

void Group::GetData(DataWriter& out) {
    for (const auto& view : subviews_) {
        view->GetData(out);
    }
}

void Group::SetData(DataReader& in) {
    for (const auto& view : subviews_) {
        view->SetData(in);
    }
}

std::uint16_t Group::GetHelpCtx() const {
    if (current_ != nullptr) {
        const std::uint16_t context = current_->GetHelpCtx();
        if (context != kNoHelpContext) {
            return context;
        }
    }
    return View::GetHelpCtx();
}

void Group::SetState(ViewState flag, bool enable) {
    View::SetState(flag, enable);
    if (flag == ViewState::Active) {
        Lock();
        for (const auto& view : subviews_) {
            view->SetState(ViewState::Active, enable);
        }
        Unlock();
    } else if (flag == ViewState::Focused && current_ != nullptr) {
        current_->SetState(ViewState::Focused, enable);
    }
}

}  // namespace tk
