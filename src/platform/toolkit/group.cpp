/*
 * Keeps a group's views in one vector, ordered from back to front, and tracks which of them is
 * current. Inserting, removing and selecting work through the views' state flags, and the group's
 * own Active and Focused changes are handed down in SetState. A change of current view runs
 * between Lock and Unlock, so that its drawing is folded into one pass. Data, field counts and
 * help contexts are gathered from the views by the same virtual calls, so nested groups work by
 * recursion.
 */
#include "platform/toolkit/group.h"

#include <algorithm>
#include <utility>

namespace tk {

Group::Group(Rect bounds) : View(bounds) {
    // Deliver checks a view's mask before handing it an event, so a group inside another must
    // accept every kind to pass it on to its own views.
    SetEventMask(kAllEvents);
}

// Views go from the front to the back: a label, inserted after the control it names, goes
// before that control.
Group::~Group() {
    current_ = nullptr;
    while (!subviews_.empty()) {
        subviews_.pop_back();
    }
}

// The view is hidden first and shown again last, so that SetState for Visible runs when the owner,
// the place in the list and the Active state are already set. A view that came in hidden stays
// hidden.
void Group::InsertAt(std::size_t index, Subview view) {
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

// Hides the view while it is still in the list and has its owner, then clears current_ if it
// points to the view, so that no pointer to it stays behind.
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
    const bool owned = at->get_deleter().owned;
    // The holder gives up the pointer before the erase, which would otherwise delete an owned view
    // that is about to be handed back.
    at->release();
    subviews_.erase(at);
    view.owner_ = nullptr;
    if (wasVisible) {
        view.SetStateBits(ViewState::Visible, true);
    }
    return owned ? std::unique_ptr<View>(&view) : nullptr;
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
    // Leave skips this because the returning view kept its Selected state; setting it again would
    // make an input line select its whole text and move its cursor.
    if (view != nullptr && mode != SelectMode::Leave) {
        view->SetState(ViewState::Selected, true);
    }
    current_ = view;
    FocusView(view, true);
    Unlock();
}

// A view gains or loses the focus here only while its group has it; otherwise SetState gives it to
// the current view once the group is focused.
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
    // With no current view the start is chosen so that the first step lands on an end of the list:
    // of 4 views, forwards starts at 3 and tries 0, backwards starts at 0 and tries 3. Adding
    // count before subtracting keeps the unsigned index from wrapping below zero.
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

std::size_t Group::DataSize() const {
    std::size_t size = 0;
    for (const auto& view : subviews_) {
        size += view->DataSize();
    }
    return size;
}

// A nested group answers with the sum of its own views, so GetData and SetData reserve the right
// share for it.
std::size_t Group::DataFields() const {
    std::size_t fields = 0;
    for (const auto& view : subviews_) {
        fields += view->DataFields();
    }
    return fields;
}

// Each view gets exactly its own fields, so that one that skips its field, or reads or writes
// too many, cannot shift the fields of the views after it.
void Group::GetData(DataWriter& out) {
    for (const auto& view : subviews_) {
        DataWriter own = out.Take(view->DataFields());
        view->GetData(own);
    }
}

void Group::SetData(DataReader& in) {
    for (const auto& view : subviews_) {
        DataReader own = in.Take(view->DataFields());
        view->SetData(own);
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
