/*
 * Adds a frame, a title and focus movement to a group. Keys reach the window's views first, and
 * only what they leave alone can move the focus.
 */
#include "platform/toolkit/window.h"

#include <utility>

#include "platform/toolkit/key_codes.h"

namespace tk {

Window::Window(Rect bounds, std::string title, const FrameFactory& initFrame)
    : Group(bounds), title_(std::move(title)) {
    SetState(ViewState::Shadow, true);
    SetOption(ViewOption::Selectable, true);
    if (initFrame) {
        // An empty factory, or one that returns null, leaves frame_ null. Otherwise Insert takes
        // the ownership and frame_ merely points to the frame.
        if (std::unique_ptr<Frame> frame = initFrame(GetExtent())) {
            frame_ = &Insert(std::move(frame));
        }
    }
}

std::unique_ptr<Frame> Window::InitFrame(Rect extent) {
    return std::make_unique<Frame>(extent);
}

void Window::SetTitle(std::string title) {
    title_ = std::move(title);
    if (frame_ != nullptr) {
        frame_->DrawView();
    }
}

Palette Window::GetPalette() const {
    return kDialogPalette;
}

bool Window::HandleEvent(Event& event) {
    if (Group::HandleEvent(event)) {
        return true;
    }
    if (event.IsKey(kKeyTab) || event.IsKey(kKeyShiftTab)) {
        if (event.IsKey(kKeyTab)) {
            SelectNext();
        } else {
            SelectPrevious();
        }
        event.Clear();
        return true;
    }
    return false;
}

void Window::SetState(ViewState flag, bool enable) {
    Group::SetState(flag, enable);
    if (flag == ViewState::Selected) {
        // Calls this method again with another flag, so the nested call ends after passing Active
        // to the group.
        SetState(ViewState::Active, enable);
    }
}

}  // namespace tk
