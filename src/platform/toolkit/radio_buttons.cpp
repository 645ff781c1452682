/*
 * Lays out, draws and operates a cluster in which one number, the value, is both the chosen item
 * and the place the keyboard moves from. Presses, arrow keys and loaded data all go through
 * SetValue, which moves the cursor and redraws. Drawing, hit testing and cursor placement take
 * their columns from ColumnOf, so they agree on the layout.
 */
#include "platform/toolkit/radio_buttons.h"

#include <algorithm>
#include <utility>

#include "platform/toolkit/key_codes.h"

namespace tk {

namespace {

// Each item is drawn as " ( ) " with the marker in the middle, then its text.
constexpr std::string_view kButtonFace = " ( ) ";
constexpr int kMarkerColumn = 2;
constexpr int kTextColumn = 5;
// Five cells for the button face and one blank after the column's longest text.
constexpr int kColumnGap = 6;
constexpr std::uint8_t kMarker = 0x07;

// Colour indices of the cluster's palette.
constexpr std::uint8_t kNormalText = 1;
constexpr std::uint8_t kSelectedText = 2;
constexpr std::uint8_t kNormalShortcut = 3;
constexpr std::uint8_t kSelectedShortcut = 4;

// Right goes to the next column in the same row; past the last one it wraps to the first column of
// the next row. Left undoes exactly what Right does.
int RightOf(int item, int rows, int count) {
    if (item + rows < count) {
        return item + rows;
    }
    const int next = (item + 1) % rows;
    return next < count ? next : 0;
}

int LeftOf(int item, int rows, int count) {
    if (item >= rows) {
        return item - rows;
    }
    const int previousRow = (item + rows - 1) % rows;
    // Starts in the last column and steps back one if that row is empty there: with 8 items in 3
    // rows, item 0 tries 8 and settles on 5. A negative result means that the whole row is empty,
    // so the last item is taken.
    int candidate = (count - 1) / rows * rows + previousRow;
    if (candidate >= count) {
        candidate -= rows;
    }
    return candidate >= 0 ? candidate : count - 1;
}

}  // namespace

RadioButtons::RadioButtons(Rect bounds, std::vector<std::string> items)
    : View(bounds), items_(std::move(items)) {
    SetOption(ViewOption::Selectable, true);
    SetCursor(kMarkerColumn, 0);
    ShowCursor();
    SetEventMask(GetEventMask() | kMouseDownEvents);
}

void RadioButtons::SetValue(std::uint16_t value) {
    value_ = value;
    SetCursor(ColumnOf(value_) + kMarkerColumn, value_ % Rows());
    DrawView();
}

int RadioButtons::ColumnOf(int item) const {
    int column = 0;
    int width = 0;
    // Only columns completed before the item add to the result. The bound lets Draw ask for an
    // index past the last item.
    for (int i = 0; i < std::min(item, ItemCount()); ++i) {
        width = std::max(width,
                         static_cast<int>(HighlightedLength(items_[static_cast<std::size_t>(i)])));
        if ((i + 1) % Rows() == 0) {
            column += width + kColumnGap;
            width = 0;
        }
    }
    return column;
}

void RadioButtons::Draw() {
    const bool showSelection = GetState(ViewState::Selected);
    const std::uint8_t normal = MapColor(kNormalText);
    const std::uint8_t normalShortcut = MapColor(kNormalShortcut);
    const std::uint8_t selected = MapColor(kSelectedText);
    const std::uint8_t selectedShortcut = MapColor(kSelectedShortcut);
    DrawBuffer buffer;
    for (int row = 0; row < Height(); ++row) {
        // The buffer is reused for each row, so the previous row's cells must be blanked first.
        buffer.FillCells(0, ' ', normal, Width());
        for (int item = row; item < ItemCount(); item += Rows()) {
            const bool chosen = item == value_;
            const bool highlight = chosen && showSelection;
            const std::uint8_t color = highlight ? selected : normal;
            const int column = ColumnOf(item);
            buffer.FillCells(column, ' ', color, ColumnOf(item + Rows()) - column);
            buffer.PutText(column, kButtonFace, color);
            // The marker goes in after the face, whose middle blank would overwrite it.
            if (chosen) {
                buffer.PutCharacter(column + kMarkerColumn, kMarker);
            }
            buffer.PutHighlightedText(column + kTextColumn, items_[static_cast<std::size_t>(item)],
                                      color, highlight ? selectedShortcut : normalShortcut);
        }
        WriteLine(0, row, Width(), 1, buffer);
    }
}

// The item in the cell, if any: items run down each column, each as wide as up to the next
// column.
std::optional<int> RadioButtons::ItemAt(Point local) const {
    std::optional<int> found;
    for (int item = 0; item < ItemCount(); ++item) {
        if (item % Rows() == local.y && ColumnOf(item) <= local.x) {
            // Later matches replace earlier ones, so the rightmost item starting at or before the
            // point wins. A press beyond the last column picks the last item of its row.
            found = item;
        }
    }
    return found;
}

bool RadioButtons::HandleEvent(Event& event) {
    if (event.what == EventKind::MouseDown) {
        if (const std::optional<int> item = ItemAt(MakeLocal(event.mouse.where))) {
            SetValue(static_cast<std::uint16_t>(*item));
        }
        // A press is used up even where it hits no item.
        event.Clear();
        return true;
    }
    // Without items, Up would compute -1 and store it as 65535.
    if (event.what != EventKind::KeyDown || !GetState(ViewState::Focused) || ItemCount() == 0) {
        return false;
    }
    const int count = ItemCount();
    const int rows = Rows();
    const int at = value_;
    int next = at;
    switch (event.keyCode) {
        case kKeyUp:
            next = at > 0 ? at - 1 : count - 1;
            break;
        case kKeyDown:
            next = at + 1 < count ? at + 1 : 0;
            break;
        case kKeyRight:
            next = RightOf(at, rows, count);
            break;
        case kKeyLeft:
            next = LeftOf(at, rows, count);
            break;
        default:
            return false;
    }
    SetValue(static_cast<std::uint16_t>(next));
    event.Clear();
    return true;
}

void RadioButtons::SetState(ViewState flag, bool enable) {
    // The base class must change the flag first, because Draw reads it to choose the highlight.
    View::SetState(flag, enable);
    if (flag == ViewState::Selected) {
        DrawView();
    }
}

Palette RadioButtons::GetPalette() const {
    return kRadioButtonsPalette;
}

std::size_t RadioButtons::DataSize() const {
    return sizeof(std::uint16_t);
}

void RadioButtons::GetData(DataWriter& out) {
    out.Next(value_);
}

void RadioButtons::SetData(DataReader& in) {
    // Going through SetValue keeps the cursor and the drawing in step with the loaded value.
    SetValue(in.Next<std::uint16_t>());
}

}  // namespace tk
