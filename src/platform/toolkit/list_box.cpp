/*
 * Connects an owned collection to the list viewer, which keeps the range, the focus and the
 * scrolling and asks back through GetText for each item it draws.
 */
#include "platform/toolkit/list_box.h"

#include <utility>

namespace tk {

ListBox::ListBox(Rect bounds, int columns) : ListViewer(bounds, columns) {}

void ListBox::NewList(std::unique_ptr<Collection> list) {
    // The new list must be in place before SetRange and the redraw, since drawing fetches its
    // texts from list_.
    list_ = std::move(list);
    SetRange(list_ != nullptr ? static_cast<int>(list_->Count()) : 0);
    if (Range() > 0) {
        FocusItem(0);
    }
    DrawView();
}

std::string ListBox::GetText(int item, std::size_t maxLength) const {
    if (list_ == nullptr || item < 0) {
        return {};
    }
    return list_->ItemText(static_cast<std::size_t>(item)).substr(0, maxLength);
}

std::size_t ListBox::DataSize() const {
    return sizeof(ListBoxData::focused);
}

void ListBox::GetData(DataWriter& out) {
    out.Next(ListBoxData{static_cast<std::int16_t>(FocusedItem())});
}

void ListBox::SetData(DataReader& in) {
    // FocusItemNum brings a stored index into the range: 12 in a list of 5 items focuses item 4.
    FocusItemNum(in.Next<ListBoxData>().focused);
    DrawView();
}

}  // namespace tk
