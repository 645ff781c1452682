/*
 * Holds what a view does without knowing its content: its place, state bits, colours, cursor and
 * the route of events. Most of it walks the owner chain: positions add up along it, colours are
 * translated through it, and events are fetched and put back through it. State changes go through
 * SetState, which sets the bit first and then triggers the redraws, cursor updates or focus
 * broadcasts that follow from it. Drawing goes through DrawView, which does nothing until the tree
 * is exposed.
 */
#include "platform/toolkit/view.h"

#include <utility>

#include "platform/toolkit/commands.h"
#include "platform/toolkit/group.h"

namespace tk {

View::View(Rect bounds) : origin_(bounds.a), size_(bounds.Size()) {}

View::~View() = default;

void View::Locate(Rect bounds) {
    // Taken before the position changes: the owner must redraw the old place, shadow included,
    // along with the new one.
    const Rect old = ShadowedBounds();
    if (bounds == GetBounds()) {
        return;
    }
    origin_ = bounds.a;
    size_ = bounds.Size();
    if (owner_ != nullptr && Visible()) {
        owner_->RedrawUnder(old.Union(ShadowedBounds()), *this);
        DrawView();
    }
}

void View::MoveTo(Point origin) {
    Locate({origin, origin + size_});
}

void View::GrowTo(Point size) {
    Locate({origin_, origin_ + size});
}

// Adds the origin of the view and of each owner, the root included: point (3, 0) in a view at (2,
// 1) whose owner, the root, lies at (10, 5) becomes (15, 6).
Point View::MakeGlobal(Point local) const {
    Point point = local;
    for (const View* view = this; view != nullptr; view = view->owner_) {
        point = point + view->origin_;
    }
    return point;
}

Point View::MakeLocal(Point global) const {
    return global - MakeGlobal({0, 0});
}

// Changes only the bit, with none of the redraws or messages of SetState.
void View::SetStateBits(ViewState flag, bool enable) {
    if (enable) {
        state_ |= static_cast<std::uint16_t>(flag);
    } else {
        state_ &= static_cast<std::uint16_t>(~static_cast<std::uint16_t>(flag));
    }
}

void View::SetState(ViewState flag, bool enable) {
    SetStateBits(flag, enable);
    switch (flag) {
        case ViewState::Visible:
            if (owner_ != nullptr) {
                if (enable) {
                    DrawView();
                    if (GetState(ViewState::Shadow)) {
                        owner_->RedrawUnder(ShadowedBounds(), *this);
                    }
                } else {
                    owner_->RedrawUnder(ShadowedBounds(), *this);
                }
                // A selectable view that appears or goes away can change which view should be
                // current, so the owner chooses again.
                if (HasOption(ViewOption::Selectable)) {
                    owner_->ResetCurrent();
                }
            }
            break;
        case ViewState::CursorVisible:
        case ViewState::CursorInsert:
            ResetCursor();
            break;
        case ViewState::Shadow:
            if (owner_ != nullptr && Visible()) {
                // The shadow's rectangle is worked out here because ShadowedBounds leaves it out
                // once the bit is cleared, and switching the shadow off must redraw that same
                // area.
                owner_->RedrawUnder(GetBounds().Moved(kShadowOffset.x, kShadowOffset.y), *this);
            }
            break;
        case ViewState::Focused:
            ResetCursor();
            // The owner hears of the change with this view as the event's info; without an owner,
            // Message just returns false.
            Message(owner_, EventKind::Broadcast, enable ? kCmdReceivedFocus : kCmdReleasedFocus,
                    this);
            break;
        default:
            break;
    }
}

void View::Show() {
    if (!Visible()) {
        SetState(ViewState::Visible, true);
    }
}

void View::Hide() {
    if (Visible()) {
        SetState(ViewState::Visible, false);
    }
}

bool View::Exposed() const {
    const View* view = this;
    // The loop stops at the root, whose own Visible and Exposed bits decide the answer; a subtree
    // that is not yet inserted under such a root therefore draws nothing.
    for (; view->owner_ != nullptr; view = view->owner_) {
        if (!view->Visible()) {
            return false;
        }
    }
    return view->Visible() && view->GetState(ViewState::Exposed);
}

void View::Select() {
    if (HasOption(ViewOption::Selectable) && owner_ != nullptr) {
        owner_->SetCurrent(this);
    }
}

void View::SetOption(ViewOption option, bool enable) {
    if (enable) {
        options_ |= static_cast<std::uint16_t>(option);
    } else {
        options_ &= static_cast<std::uint16_t>(~static_cast<std::uint16_t>(option));
    }
}

Palette View::GetPalette() const {
    return {};
}

// Indices count from 1. Index 3 in a view whose third palette entry is 5 becomes 5, and an owner
// whose fifth entry is 0x1F turns that into 0x1F. Views with an empty palette pass the index on
// unchanged. Index 0, an index past a palette's end or an entry of 0 gives the error attribute.
std::uint8_t View::MapColor(std::uint8_t index) const {
    std::uint8_t color = index;
    if (color == 0) {
        return kErrorAttribute;
    }
    for (const View* view = this; view != nullptr; view = view->owner_) {
        const Palette palette = view->GetPalette();
        if (palette.empty()) {
            continue;
        }
        if (color > palette.size()) {
            return kErrorAttribute;
        }
        color = palette[color - 1];
        if (color == 0) {
            return kErrorAttribute;
        }
    }
    return color;
}

// One row of blanks in the view's colour 1 is repeated over the full height.
void View::Draw() {
    DrawBuffer buffer;
    buffer.FillCells(0, ' ', MapColor(1), size_.x);
    WriteLine(0, 0, size_.x, size_.y, buffer);
}

void View::DrawView() {
    if (Exposed()) {
        Draw();
        ResetCursor();
    }
}

bool View::HandleEvent(Event&) {
    return false;
}

void View::GetEvent(Event& event) {
    if (owner_ != nullptr) {
        owner_->GetEvent(event);
    }
}

// The release is added to the mask so that a drag loop also ends when the caller asks only for
// moves. Events of other kinds that arrive meanwhile are overwritten by the next fetch and so are
// lost.
bool View::MouseEvent(Event& event, EventMask mask) {
    do {
        GetEvent(event);
    } while (!InMask(event.what, static_cast<EventMask>(mask | kMouseUpEvents)));
    return event.what != EventKind::MouseUp;
}

void View::PutEvent(Event event) {
    if (owner_ != nullptr) {
        owner_->PutEvent(std::move(event));
    }
}

std::uint16_t View::Execute() {
    return kCmdCancel;
}

void View::EndModal(std::uint16_t command) {
    View* top = TopView();
    // The check against this view keeps a modal view that relies on this base method from calling
    // itself without end.
    if (top != nullptr && top != this) {
        top->EndModal(command);
    }
}

bool View::Valid(std::uint16_t) {
    return true;
}

View* View::Root() {
    View* view = this;
    while (view->owner_ != nullptr) {
        view = view->owner_;
    }
    return view;
}

const View* View::Root() const {
    const View* view = this;
    while (view->owner_ != nullptr) {
        view = view->owner_;
    }
    return view;
}

View* View::TopView() const {
    const Group* root = Root()->AsGroup();
    return root != nullptr ? root->ModalTop() : nullptr;
}

std::size_t View::DataSize() const {
    return 0;
}

std::size_t View::DataFields() const {
    return DataSize() != 0 ? 1 : 0;
}

void View::GetData(DataWriter&) {}

void View::SetData(DataReader&) {}

void View::SetCursor(int x, int y) {
    cursor_ = {x, y};
    ResetCursor();
}

void View::ShowCursor() {
    SetState(ViewState::CursorVisible, true);
}

void View::HideCursor() {
    SetState(ViewState::CursorVisible, false);
}

void View::NormalCursor() {
    SetState(ViewState::CursorInsert, false);
}

void View::BlockCursor() {
    SetState(ViewState::CursorInsert, true);
}

void View::CursorChanged() {}

// Goes to the root rather than the owner, because the whole tree shares one hardware cursor.
void View::ResetCursor() {
    Root()->CursorChanged();
}

Rect View::ShadowedBounds() const {
    const Rect bounds = GetBounds();
    return GetState(ViewState::Shadow)
               ? bounds.Union(bounds.Moved(kShadowOffset.x, kShadowOffset.y))
               : bounds;
}

// The event is local and bypasses any queue. A receiver that returns false but clears the event
// still counts as having acted.
bool Message(View* receiver, EventKind what, std::uint16_t command, std::any info) {
    if (receiver == nullptr) {
        return false;
    }
    Event event;
    event.what = what;
    event.command = command;
    event.info = std::move(info);
    const bool acted = receiver->HandleEvent(event);
    return acted || event.IsNothing();
}

}  // namespace tk
