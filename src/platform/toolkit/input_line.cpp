/*
 * Edits one line of text that may be longer than the view is wide. The text, the cursor position_,
 * the first shown character first_ and the half-open selection from selectFirst_ to selectLast_
 * are the shared state. A key or click changes position and text, then Scroll moves first_ to keep
 * the cursor in view, and only then is the line drawn. Loading or selecting the line goes through
 * SelectAll, which sets all the indexes anew.
 */
#include "platform/toolkit/input_line.h"

#include <algorithm>
#include <utility>

#include "platform/toolkit/key_codes.h"

namespace tk {

namespace {

// Colour indices of the input line's palette.
constexpr std::uint8_t kPassive = 1;
constexpr std::uint8_t kActive = 2;
constexpr std::uint8_t kSelection = 3;
constexpr std::uint8_t kArrows = 4;

constexpr std::uint8_t kLeftArrow = 0x11;
constexpr std::uint8_t kRightArrow = 0x10;

// The text leaves the first and the last column to the arrows.
constexpr int kMargins = 2;

}  // namespace

InputLine::InputLine(Rect bounds, std::size_t maxLength) : View(bounds), maxLength_(maxLength) {
    SetOption(ViewOption::Selectable, true);
    SetCursor(1, 0);
    ShowCursor();
    // Without this bit in the mask a group would not deliver mouse presses to the line.
    SetEventMask(GetEventMask() | kMouseDownEvents);
}

// Cuts the text to maxLength_; SelectAll then resets every index, so none is left pointing past
// the new text.
void InputLine::SetText(std::string text) {
    text_ = std::move(text);
    if (text_.size() > maxLength_) {
        text_.resize(maxLength_);
    }
    SelectAll(true);
}

// In a view 10 wide, 8 characters fit: 8 + 2 is not above 10, but a ninth gives 11 and shows the
// arrow.
bool InputLine::CanScrollRight() const {
    return static_cast<int>(text_.size() - first_) + kMargins > Width();
}

void InputLine::Draw() {
    const int width = Width();
    const int shown = std::max(width - kMargins, 0);
    const std::uint8_t color = MapColor(GetState(ViewState::Focused) ? kActive : kPassive);
    DrawBuffer buffer;
    buffer.FillCells(0, ' ', color, width);
    // The start is clamped because substr throws when it lies past the end of the text.
    buffer.PutText(1,
                   std::string_view(text_).substr(std::min(first_, text_.size()),
                                                  static_cast<std::size_t>(shown)),
                   color);
    if (CanScrollRight()) {
        buffer.FillCells(width - 1, kRightArrow, MapColor(kArrows), 1);
    }
    if (GetState(ViewState::Selected)) {
        if (CanScrollLeft()) {
            buffer.FillCells(0, kLeftArrow, MapColor(kArrows), 1);
        }
        // Clips the selection to the shown part, in int because the difference may be negative.
        // With first_ 5, a selection from 3 to 9 and 8 shown, left is 0 and right is 4, so columns
        // 1 to 4 are coloured.
        const int left = std::max(static_cast<int>(selectFirst_) - static_cast<int>(first_), 0);
        const int right = std::min(static_cast<int>(selectLast_) - static_cast<int>(first_), shown);
        if (left < right) {
            buffer.FillAttribute(left + 1, MapColor(kSelection), right - left);
        }
    }
    WriteLine(0, 0, width, Height(), buffer);
    SetCursor(static_cast<int>(position_ - first_) + 1, 0);
}

// A click puts the cursor before the character clicked (after the text when past its end) and
// drops the selection; a click on an arrow scrolls the text by one.
void InputLine::PlaceCursorAt(Point local) {
    const int column = local.x - 1;
    const int shown = static_cast<int>(text_.size() - std::min(first_, text_.size()));
    position_ = first_ + static_cast<std::size_t>(std::clamp(column, 0, shown));
    // The cursor goes just before the first shown character, and the Scroll that follows in
    // HandleEvent pulls first_ down to it.
    if (column < 0 && CanScrollLeft()) {
        position_ = first_ - 1;
    }
    selectFirst_ = 0;
    selectLast_ = 0;
}

bool InputLine::HandleEvent(Event& event) {
    if (event.what == EventKind::MouseDown) {
        PlaceCursorAt(MakeLocal(event.mouse.where));
        Scroll();
        DrawView();
        event.Clear();
        return true;
    }
    // EditWithKey is tested last because it already changes the text. A key it does not use leaves
    // the event uncleared for other views.
    if (event.what != EventKind::KeyDown || !GetState(ViewState::Selected) || !EditWithKey(event)) {
        return false;
    }
    Scroll();
    DrawView();
    event.Clear();
    return true;
}

bool InputLine::EditWithKey(const Event& event) {
    switch (event.keyCode) {
        case kKeyLeft:
            position_ = position_ > 0 ? position_ - 1 : 0;
            break;
        case kKeyRight:
            position_ = std::min(position_ + 1, text_.size());
            break;
        case kKeyHome:
            position_ = 0;
            break;
        case kKeyEnd:
            position_ = text_.size();
            break;
        case kKeyBackspace:
            // With nothing selected, the character before the cursor becomes the selection: in
            // "abc" with the cursor at 2, the range 1 to 2 goes, leaving "ac" and the cursor at 1.
            // At the start nothing is deleted, yet the key counts as used.
            if (selectFirst_ == selectLast_ && position_ > 0) {
                selectFirst_ = position_ - 1;
                selectLast_ = position_;
            }
            DeleteSelection();
            break;
        case kKeyDel:
            if (selectFirst_ == selectLast_ && position_ < text_.size()) {
                selectFirst_ = position_;
                selectLast_ = position_ + 1;
            }
            DeleteSelection();
            break;
        case kKeyIns:
            SetState(ViewState::CursorInsert, !Overwriting());
            break;
        default:
            if (event.CharCode() >= ' ') {
                Type(static_cast<char>(event.CharCode()));
            } else if (event.CharCode() == kCharCtrlY) {
                text_.clear();
                position_ = 0;
            } else {
                return false;
            }
            break;
    }
    // Every key used here ends the selection, so after the whole text was selected a cursor key
    // keeps it while a typed character replaces it.
    selectFirst_ = 0;
    selectLast_ = 0;
    return true;
}

// The selection and the overwritten character go before the length is tested, so a full line can
// still be changed: with a limit of 3, overwriting at 1 turns "abc" into "aXc". Inserting into a
// full line drops the character.
void InputLine::Type(char character) {
    DeleteSelection();
    if (Overwriting() && position_ < text_.size()) {
        text_.erase(position_, 1);
    }
    if (text_.size() < maxLength_) {
        text_.insert(position_, 1, character);
        ++position_;
    }
}

void InputLine::DeleteSelection() {
    if (selectFirst_ < selectLast_) {
        text_.erase(selectFirst_, selectLast_ - selectFirst_);
        position_ = selectFirst_;
    }
    selectFirst_ = 0;
    selectLast_ = 0;
}

// Keeps position_ - first_ between 0 and the width less 2. At width 10 with the cursor at 12,
// first_ becomes at least 4, which puts the cursor in column 9, the last one.
void InputLine::Scroll() {
    first_ = std::min(first_, position_);
    const int lastVisible = static_cast<int>(position_) - Width() + kMargins;
    if (static_cast<int>(first_) < lastVisible) {
        first_ = static_cast<std::size_t>(lastVisible);
    }
}

// Selecting puts the cursor at the end of the text; deselecting returns the cursor and the
// scrolling to the start.
void InputLine::SelectAll(bool enable) {
    selectFirst_ = 0;
    selectLast_ = enable ? text_.size() : 0;
    position_ = selectLast_;
    first_ =
        static_cast<std::size_t>(std::max(static_cast<int>(position_) - Width() + kMargins, 0));
    DrawView();
}

// Selecting the line, or activating the dialog it is selected in, selects its whole text.
void InputLine::SetState(ViewState flag, bool enable) {
    View::SetState(flag, enable);
    if (flag == ViewState::Selected ||
        (flag == ViewState::Active && GetState(ViewState::Selected))) {
        SelectAll(enable);
    } else if (flag == ViewState::Focused) {
        DrawView();
    }
}

Palette InputLine::GetPalette() const {
    return kInputLinePalette;
}

std::size_t InputLine::DataSize() const {
    return maxLength_ + 1;
}

void InputLine::GetData(DataWriter& out) {
    out.Next(text_);
}

void InputLine::SetData(DataReader& in) {
    // Going through SetText cuts loaded text that is too long and selects it whole.
    SetText(in.Next<std::string>());
}

}  // namespace tk
