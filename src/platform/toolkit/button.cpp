#include "platform/toolkit/button.h"

#include <algorithm>
#include <utility>

#include "platform/toolkit/commands.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/key_codes.h"

namespace tk {

namespace {

// The shadow's half blocks: the top right corner, the right edge, and the bottom edge.
constexpr std::uint8_t kShadowCorner = 0xDC;
constexpr std::uint8_t kShadowSide = 0xDB;
constexpr std::uint8_t kShadowBottom = 0xDF;

}  // namespace

Button::Button(Rect bounds, std::string title, std::uint16_t command, std::uint8_t flags)
    : View(bounds),
      title_(std::move(title)),
      command_(command),
      flags_(flags),
      isDefault_((flags & kButtonDefault) != 0) {
    SetOption(ViewOption::Selectable, true);
    SetEventMask(GetEventMask() | kBroadcastEvents | kMouseDownEvents);
}

std::uint8_t Button::TextColorIndex() const {
    if (GetState(ViewState::Disabled)) {
        return kDisabledColor;
    }
    if (GetState(ViewState::Selected) && GetState(ViewState::Active)) {
        return kSelectedColor;
    }
    return isDefault_ ? kDefaultColor : kNormalColor;
}

void Button::Draw() {
    const std::uint8_t textColor = TextColorIndex();
    const std::uint8_t face = MapColor(textColor);
    const std::uint8_t shortcut = MapColor(
        textColor == kDisabledColor ? textColor
                                    : static_cast<std::uint8_t>(textColor + kShortcutOffset));
    const std::uint8_t shadow = MapColor(kShadowColor);
    const int right = Width() - 1;
    const int titleRow = (Height() - 1) / 2;
    DrawBuffer buffer;
    for (int row = 0; row < Height() - 1; ++row) {
        buffer.FillCells(0, ' ', face, right);
        buffer.FillCells(right, row == 0 ? kShadowCorner : kShadowSide, shadow, 1);
        if (row == titleRow) {
            const int length = static_cast<int>(HighlightedLength(title_));
            const int at = (flags_ & kButtonLeftJust) != 0 ? 1 : std::max((right - length) / 2, 0);
            buffer.PutHighlightedText(at, title_, face, shortcut);
        }
        WriteLine(0, row, Width(), 1, buffer);
    }
    buffer.FillCells(0, ' ', shadow, 1);
    buffer.FillCells(1, kShadowBottom, shadow, right);
    WriteLine(0, Height() - 1, Width(), 1, buffer);
}

// A click presses the button when the button is let go over it, so a press can still be taken
// back by moving off before letting go.
bool Button::HandleEvent(Event& event) {
    if (event.what == EventKind::MouseDown) {
        Event tracked = event;
        while (MouseEvent(tracked, kMouseMoveEvents)) {
        }
        if (MouseInView(tracked.mouse.where) && !GetState(ViewState::Disabled)) {
            Press();
        }
        event.Clear();
        return true;
    }
    if (event.what == EventKind::KeyDown && event.CharCode() == ' ' &&
        GetState(ViewState::Focused)) {
        Press();
        event.Clear();
        return true;
    }
    // Left and Right walk a row of buttons as Shift-Tab and Tab do, so that the arrow towards a
    // button is the way to it.
    if ((event.IsKey(kKeyLeft) || event.IsKey(kKeyRight)) && GetState(ViewState::Focused) &&
        Owner() != nullptr) {
        if (event.IsKey(kKeyRight)) {
            Owner()->SelectNext();
        } else {
            Owner()->SelectPrevious();
        }
        event.Clear();
        return true;
    }
    if (event.what != EventKind::Broadcast) {
        return false;
    }
    switch (event.command) {
        case kCmdDefault:
            if (isDefault_ && !GetState(ViewState::Disabled)) {
                Press();
                event.Clear();
                return true;
            }
            return false;
        case kCmdGrabDefault:
        case kCmdReleaseDefault:
            if ((flags_ & kButtonDefault) != 0) {
                isDefault_ = event.command == kCmdReleaseDefault;
                DrawView();
            }
            return false;
        default:
            return false;
    }
}

void Button::SetState(ViewState flag, bool enable) {
    View::SetState(flag, enable);
    if (flag == ViewState::Selected || flag == ViewState::Active) {
        DrawView();
    }
    if (flag == ViewState::Focused) {
        MakeDefault(enable);
    }
}

Palette Button::GetPalette() const {
    return kButtonPalette;
}

void Button::Press() {
    PutEvent(Event::Command(command_, static_cast<View*>(this)));
}

// A button without the default flag is the default one while it has the focus; the button with
// the flag gives way meanwhile.
void Button::MakeDefault(bool enable) {
    if ((flags_ & kButtonDefault) != 0) {
        return;
    }
    Message(Owner(), EventKind::Broadcast, enable ? kCmdGrabDefault : kCmdReleaseDefault, this);
    isDefault_ = enable;
    DrawView();
}

}  // namespace tk
