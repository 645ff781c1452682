// A list viewer: items shown in one or more columns, one of them focused, moved by the keys.
#pragma once

#include <cstddef>
#include <string>

#include "platform/toolkit/view.h"

namespace tk {

// Items run down each column and flow into the next, columns divided by a vertical line. Keys:
// Up, Down; Left and Right by a column (with more than one column); PgUp and PgDn by a page;
// Home and End to the first and the last item on the page; Ctrl-PgUp and Ctrl-PgDn to the first
// and the last item.
class ListViewer : public View {
  public:
    ListViewer(Rect bounds, int columns);

    int Range() const { return range_; }
    int FocusedItem() const { return focused_; }
    int TopItem() const { return topItem_; }
    int Columns() const { return columns_; }

    void Draw() override;
    bool HandleEvent(Event& event) override;
    void SetState(ViewState flag, bool enable) override;
    Palette GetPalette() const override;

    // The item's text, at most `maxLength` characters; the plain viewer has none.
    virtual std::string GetText(int item, std::size_t maxLength) const;
    // Makes `item` the focused one and scrolls it into view.
    virtual void FocusItem(int item);
    virtual bool IsSelected(int item) const { return item == focused_; }

    // Focuses the item, brought into the range first; nothing happens in an empty list.
    void FocusItemNum(int item);
    // A shorter range keeps the focused item in view; an empty list shows from its top.
    void SetRange(int range);

  private:
    int PageSize() const { return Height() * columns_; }
    bool HandleMouse(Event& event);
    int ColumnWidth() const { return Width() / columns_ + 1; }
    // Moves the top item so that `item` is on the page.
    void ScrollTo(int item);
    void DrawRow(int row, DrawBuffer& buffer) const;

    int columns_;
    int range_ = 0;
    int focused_ = 0;
    int topItem_ = 0;
};

}  // namespace tk
