/*
 * Shows a range of numbered items in columns and turns keys and mouse into a new focused item.
 * Input computes a wished index, FocusItemNum clamps it, the virtual FocusItem stores it, and
 * ScrollTo moves the top item; the caller then redraws. Drawing and mouse hits use the same
 * layout, so item numbers must be worked out alike in both. The texts come from GetText, which a
 * derived class overrides.
 */
#include "platform/toolkit/list_viewer.h"

#include <algorithm>

#include "platform/toolkit/key_codes.h"

namespace tk {

namespace {

// Colour indices of the list viewer's palette.
constexpr std::uint8_t kActive = 1;
constexpr std::uint8_t kInactive = 2;
constexpr std::uint8_t kFocused = 3;
constexpr std::uint8_t kSelected = 4;
constexpr std::uint8_t kDivider = 5;

constexpr std::uint8_t kVerticalLine = 0xB3;
constexpr std::string_view kEmptyList = "<empty>";

}  // namespace

// At least one column is kept, because the column width divides by the number of columns.
ListViewer::ListViewer(Rect bounds, int columns) : View(bounds), columns_(std::max(columns, 1)) {
    SetOption(ViewOption::Selectable, true);
    SetEventMask(GetEventMask() | kMouseDownEvents | kMouseWheelEvents);
}

std::string ListViewer::GetText(int, std::size_t) const {
    return {};
}

void ListViewer::DrawRow(int row, DrawBuffer& buffer) const {
    const bool active = GetState(ViewState::Selected) && GetState(ViewState::Active);
    const std::uint8_t normal = MapColor(active ? kActive : kInactive);
    const int columnWidth = ColumnWidth();
    for (int column = 0; column < columns_; ++column) {
        // With height 5 and top item 10, row 2 of column 1 shows item 1 * 5 + 2 + 10 = 17.
        const int item = column * Height() + row + topItem_;
        const int at = column * columnWidth;
        std::uint8_t color = normal;
        // The focused colour needs an active view. In an inactive one the focused item falls
        // through to the selected colour, as IsSelected by default means the focused item.
        if (active && item == focused_ && range_ > 0) {
            color = MapColor(kFocused);
        } else if (item < range_ && IsSelected(item)) {
            color = MapColor(kSelected);
        }
        buffer.FillCells(at, ' ', color, columnWidth);
        if (item < range_) {
            // One cell goes to the blank before the text and one to the divider; GetText's result
            // is cut again in case an override returns more.
            const auto room = static_cast<std::size_t>(std::max(columnWidth - 2, 0));
            buffer.PutText(at + 1, GetText(item, room).substr(0, room), color);
        } else if (item == 0) {
            // Item 0 lies outside the range only when the list is empty.
            buffer.PutText(at + 1, kEmptyList, MapColor(kActive));
        }
        // Column widths are rounded up past the even share, so the last divider falls outside the
        // view: at width 30 with 2 columns each takes 16 cells, and the second divider is at 31.
        buffer.FillCells(at + columnWidth - 1, kVerticalLine, MapColor(kDivider), 1);
    }
}

void ListViewer::Draw() {
    DrawBuffer buffer;
    for (int row = 0; row < Height(); ++row) {
        // The columns together cover more than the width, so each row overwrites what the previous
        // one left in the buffer.
        DrawRow(row, buffer);
        WriteLine(0, row, Width(), 1, buffer);
    }
}

// A press focuses the item under the pointer, and a drag follows the pointer over the items;
// a double click then is Enter, as the list's owner takes it from the keyboard. The wheel moves
// the focus a line at a time, a column at a time in a list of several columns.
bool ListViewer::HandleMouse(Event& event) {
    if (event.what == EventKind::MouseWheel) {
        FocusItemNum(focused_ + event.mouse.wheel * (columns_ == 1 ? 1 : Height()));
        DrawView();
        event.Clear();
        return true;
    }
    const bool doubleClick = event.mouse.doubleClick;
    Event tracked = event;
    do {
        const Point local = MakeLocal(tracked.mouse.where);
        if (GetExtent().Contains(local)) {
            // The inverse of the sum in DrawRow: with columns 16 wide, height 5 and top item 10, a
            // press at x 20, y 2 gives 10 + 1 * 5 + 2 = 17.
            const int item = topItem_ + local.x / ColumnWidth() * Height() + local.y;
            if (item < range_) {
                FocusItemNum(item);
                DrawView();
            }
        }
    } while (MouseEvent(tracked, kMouseMoveEvents));
    event.Clear();
    if (doubleClick && range_ > 0) {
        // Posted after the tracking loop, when the focus has already moved to the item pressed.
        PutEvent(Event::KeyDown(kKeyEnter));
    }
    return true;
}

bool ListViewer::HandleEvent(Event& event) {
    if (event.what == EventKind::MouseDown || event.what == EventKind::MouseWheel) {
        return HandleMouse(event);
    }
    if (event.what != EventKind::KeyDown) {
        return false;
    }
    // The cases below may leave the range on either side; FocusItemNum corrects that, so Up on
    // item 0 gives -1 and stays at 0.
    int item = focused_;
    switch (event.keyCode) {
        case kKeyUp:
            item = focused_ - 1;
            break;
        case kKeyDown:
            item = focused_ + 1;
            break;
        case kKeyRight:
        case kKeyLeft:
            if (columns_ == 1) {
                // The event stays uncleared, so that Left and Right remain free for others when
                // there is one column.
                return false;
            }
            item = event.keyCode == kKeyRight ? focused_ + Height() : focused_ - Height();
            break;
        case kKeyPgDn:
            item = focused_ + PageSize();
            break;
        case kKeyPgUp:
            item = focused_ - PageSize();
            break;
        case kKeyHome:
            item = topItem_;
            break;
        case kKeyEnd:
            // With top item 10, height 5 and 2 columns the page ends at 10 + 10 - 1 = 19.
            item = topItem_ + PageSize() - 1;
            break;
        case kKeyCtrlPgDn:
            item = range_ - 1;
            break;
        case kKeyCtrlPgUp:
            item = 0;
            break;
        default:
            return false;
    }
    FocusItemNum(item);
    DrawView();
    event.Clear();
    return true;
}

void ListViewer::FocusItemNum(int item) {
    if (range_ == 0) {
        return;
    }
    // Goes through the virtual FocusItem, so that an override sees the change.
    FocusItem(std::clamp(item, 0, range_ - 1));
}

void ListViewer::FocusItem(int item) {
    focused_ = item;
    ScrollTo(item);
}

// With several columns the list scrolls by whole columns, so that an item keeps its row.
void ListViewer::ScrollTo(int item) {
    // Keeps the remainders below from dividing by zero in a view without height.
    const int rows = std::max(Height(), 1);
    if (item < topItem_) {
        topItem_ = columns_ == 1 ? item : item - item % rows;
    } else if (item >= topItem_ + PageSize()) {
        // Puts the item in the last column: with 5 rows, 2 columns and top item 0, item 13 gives
        // 13 - 3 - 5 = 5, so items 5 to 14 show. One column puts it on the last row.
        topItem_ = columns_ == 1 ? item - rows + 1 : item - item % rows - rows * (columns_ - 1);
    }
}

void ListViewer::SetRange(int range) {
    range_ = std::max(range, 0);
    if (focused_ >= range_) {
        // Set directly, not through FocusItem, so overrides are not told; nor is the view redrawn
        // here.
        focused_ = std::max(range_ - 1, 0);
    }
    ScrollTo(focused_);
}

void ListViewer::SetState(ViewState flag, bool enable) {
    // The base class goes first, so that the redraw sees the new state when it picks colours.
    View::SetState(flag, enable);
    if (flag == ViewState::Selected || flag == ViewState::Active || flag == ViewState::Focused) {
        DrawView();
    }
}

Palette ListViewer::GetPalette() const {
    return kListViewerPalette;
}

}  // namespace tk
