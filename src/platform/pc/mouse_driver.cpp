#include "platform/pc/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace pc {

namespace {

constexpr int kButtonCount = 3;

// A cell as the 16-bit word the masks apply to: the attribute high, the character low.
std::uint16_t CellWord(Cell cell) {
    return static_cast<std::uint16_t>(cell.attribute << 8 | cell.character);
}

Cell WordCell(std::uint16_t word) {
    return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

}  // namespace

int MouseDriver::ButtonIndex(std::uint8_t button) {
    switch (button) {
        case kLeftButton:
            return 0;
        case kRightButton:
            return 1;
        case kMiddleButton:
            return 2;
        default:
            return -1;
    }
}

void MouseDriver::MoveToCell(int column, int row) {
    const int x = column * kMousePointsPerCell;
    const int y = row * kMousePointsPerCell;
    const bool moved = x != x_ || y != y_;
    moved_ = true;
    MoveTo(x, y);
    DrawCursor();
    if (moved) {
        Report(kMouseMoved);
    }
}

void MouseDriver::Press(std::uint8_t button, bool doubleClick) {
    const int index = ButtonIndex(button);
    if (index < 0 || (buttons_ & button) != 0) {
        return;
    }
    buttons_ |= button;
    ButtonCounts& counts = counts_[static_cast<std::size_t>(index)];
    ++counts.presses;
    counts.pressX = x_;
    counts.pressY = y_;
    Report(static_cast<std::uint16_t>(kLeftPressed << (2 * index)), 0, doubleClick);
}

void MouseDriver::Release(std::uint8_t button) {
    const int index = ButtonIndex(button);
    if (index < 0 || (buttons_ & button) == 0) {
        return;
    }
    buttons_ &= static_cast<std::uint8_t>(~button);
    ButtonCounts& counts = counts_[static_cast<std::size_t>(index)];
    ++counts.releases;
    counts.releaseX = x_;
    counts.releaseY = y_;
    Report(static_cast<std::uint16_t>(kLeftReleased << (2 * index)));
}

void MouseDriver::Scroll(int lines) {
    if (lines == 0) {
        return;
    }
    wheel_ += lines;
    Report(kWheelMoved, lines);
}

// The handler is called as the driver's interrupt would call it, with what happened now.
void MouseDriver::Report(std::uint16_t conditions, int wheel, bool doubleClick) {
    if (handler_ && (conditions & handlerMask_) != 0) {
        handler_({static_cast<std::uint16_t>(conditions & handlerMask_), buttons_, x_, y_, wheel,
                  doubleClick});
    }
}

int MouseDriver::Reset() {
    EraseCursor();
    hideCount_ = -1;
    screenMask_ = 0x77FF;
    cursorMask_ = 0x7700;
    minX_ = 0;
    maxX_ = kTextColumns * kMousePointsPerCell - 1;
    minY_ = 0;
    maxY_ = 25 * kMousePointsPerCell - 1;
    counts_ = {};
    wheel_ = 0;
    // The pointer goes to the middle of the screen, as the classic drivers put it.
    x_ = kTextColumns / 2 * kMousePointsPerCell;
    y_ = 12 * kMousePointsPerCell;
    handlerMask_ = 0;
    handler_ = nullptr;
    return connected_ ? kButtonCount : 0;
}

void MouseDriver::ShowCursor() {
    if (hideCount_ < 0 && ++hideCount_ == 0) {
        DrawCursor();
    }
}

void MouseDriver::HideCursor() {
    if (hideCount_-- == 0) {
        EraseCursor();
    }
}

MouseStatus MouseDriver::Status() {
    return {buttons_, x_, y_, std::exchange(wheel_, 0)};
}

void MouseDriver::SetPosition(int x, int y) {
    MoveTo(x, y);
}

MouseButtonInfo MouseDriver::PressInfo(std::uint8_t button) {
    const int index = ButtonIndex(button);
    if (index < 0) {
        return {buttons_, 0, x_, y_};
    }
    ButtonCounts& counts = counts_[static_cast<std::size_t>(index)];
    return {buttons_, std::exchange(counts.presses, 0), counts.pressX, counts.pressY};
}

MouseButtonInfo MouseDriver::ReleaseInfo(std::uint8_t button) {
    const int index = ButtonIndex(button);
    if (index < 0) {
        return {buttons_, 0, x_, y_};
    }
    ButtonCounts& counts = counts_[static_cast<std::size_t>(index)];
    return {buttons_, std::exchange(counts.releases, 0), counts.releaseX, counts.releaseY};
}

void MouseDriver::SetHorizontalRange(int minimum, int maximum) {
    minX_ = std::min(minimum, maximum);
    maxX_ = std::max(minimum, maximum);
    MoveTo(x_, y_);
}

void MouseDriver::SetVerticalRange(int minimum, int maximum) {
    minY_ = std::min(minimum, maximum);
    maxY_ = std::max(minimum, maximum);
    MoveTo(x_, y_);
}

void MouseDriver::SetTextCursor(std::uint16_t screenMask, std::uint16_t cursorMask) {
    EraseCursor();
    screenMask_ = screenMask;
    cursorMask_ = cursorMask;
    if (CursorShown()) {
        DrawCursor();
    }
}

void MouseDriver::SetEventHandler(std::uint16_t mask, Handler handler) {
    handlerMask_ = mask;
    handler_ = std::move(handler);
}

// The position stays inside the ranges, and the cursor follows it from cell to cell.
void MouseDriver::MoveTo(int x, int y) {
    x_ = std::clamp(x, minX_, maxX_);
    y_ = std::clamp(y, minY_, maxY_);
    if (drawn_ && (Row() != drawnRow_ || Column() != drawnColumn_)) {
        EraseCursor();
        DrawCursor();
    }
}

// The cell under the pointer is kept and shown as (cell AND screen mask) XOR cursor mask.
void MouseDriver::DrawCursor() {
    if (!connected_ || !moved_ || !CursorShown() || drawn_) {
        return;
    }
    drawnRow_ = std::clamp(Row(), 0, kMaxTextRows - 1);
    drawnColumn_ = std::clamp(Column(), 0, kTextColumns - 1);
    under_ = text_.At(drawnRow_, drawnColumn_);
    shown_ = WordCell(static_cast<std::uint16_t>((CellWord(under_) & screenMask_) ^ cursorMask_));
    text_.Put(drawnRow_, drawnColumn_, shown_);
    drawn_ = true;
}

// A cell the program has written over since the cursor was drawn keeps what the program wrote:
// giving back the old cell would undo the program's drawing.
void MouseDriver::EraseCursor() {
    if (!drawn_) {
        return;
    }
    if (text_.At(drawnRow_, drawnColumn_) == shown_) {
        text_.Put(drawnRow_, drawnColumn_, under_);
    }
    drawn_ = false;
}

}  // namespace pc
