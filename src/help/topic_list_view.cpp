/*
 * Shows the help index as a scrolling list whose selection is moved by keys, wheel and mouse.
 * SetData must supply the catalog first; until then the list counts as empty. Changes of selection
 * go through SelectTopicItem, which also scrolls the selected row into view. A choice is announced
 * to the owner as CmdOk, while the chosen entry itself leaves through GetData.
 */
#include "help/topic_list_view.h"

#include <algorithm>
#include <string_view>

#include "dialogs/frame_glyphs.h"
#include "help/help_dialog.h"
#include "platform/toolkit/key_codes.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

constexpr std::uint8_t kSeparatorLine = 0xD6;  // interface glyph: a thin line at mid height
constexpr std::uint8_t kSpaceCharacter = ' ';

}  // namespace

TopicListView::TopicListView(tk::Rect bounds) : tk::View(bounds) {
    SetOption(tk::ViewOption::Selectable, true);
    SetEventMask(GetEventMask() | tk::kMouseDownEvents | tk::kMouseWheelEvents);
}

// A click on a topic opens it, as Space does; a click on a separator or below the list does
// nothing, and the wheel moves the choice.
bool TopicListView::HandleMouse(tk::Event& event) {
    if (event.what == tk::EventKind::MouseWheel) {
        SelectTopicItem(selected_ + event.mouse.wheel);
        DrawView();
    } else {
        const int entry = topItem_ + MakeLocal(event.mouse.where).y;
        // The range is tested first because IsSeparator does not check it. With topItem_ at 10, a
        // click on row 3 means entry 13.
        if (entry >= 0 && entry < EntryCount() && !IsSeparator(entry)) {
            // The selection must change before CmdOk is sent, so that GetData reports the clicked
            // entry and not the earlier one.
            SelectTopicItem(entry);
            DrawView();
            tk::Message(Owner(), tk::EventKind::Command, CmdOk);
        }
    }
    event.Clear();
    return true;
}

void TopicListView::SetData(tk::DataReader& in) {
    const TopicListData& data = in.Next<TopicListData>();
    catalog_ = data.catalog;
    SelectTopicItem(data.entry);
}

void TopicListView::GetData(tk::DataWriter& out) {
    out.Next(TopicListData{catalog_, static_cast<std::uint16_t>(selected_)});
}

int TopicListView::EntryCount() const {
    return catalog_ != nullptr ? static_cast<int>(catalog_->EntryCount()) : 0;
}

// Needs a catalog and an entry inside the index; callers compare with EntryCount beforehand.
bool TopicListView::IsSeparator(int entry) const {
    return catalog_->EntryAt(static_cast<std::size_t>(entry)).separator;
}

void TopicListView::SelectTopicItem(int entry) {
    const int count = EntryCount();
    if (count == 0) {
        return;
    }
    entry = std::clamp(entry, 0, count - 1);
    // The side of selected_ on which the separator lies gives the direction. From entry 20 with 13
    // rows, Page Up aims at 8; if that is a separator, 7 is selected.
    if (entry != selected_ && IsSeparator(entry)) {
        entry += entry > selected_ ? 1 : -1;
        // A separator at an end of the index, or next to another, keeps the selection.
        if (entry < 0 || entry >= count || IsSeparator(entry)) {
            return;
        }
    }
    if (entry < topItem_) {
        topItem_ = entry;
    } else if (entry >= topItem_ + Height()) {
        // Puts the entry on the bottom row: with 13 rows and topItem_ at 0, selecting entry 13
        // moves topItem_ to 1.
        topItem_ = entry - Height() + 1;
    }
    selected_ = entry;
}

void TopicListView::Draw() {
    // This view covers the window's side columns, so it draws the frame's sides itself. They take
    // the frame's foreground from the low four bits and the row's background from the high four,
    // which lets the selection bar run through them.
    const std::uint8_t sideForeground = MapColor(help_color::kFrameLines) & 0x0F;
    for (int row = 0; row < Height(); ++row) {
        const int entry = topItem_ + row;
        const bool isEntry = entry < EntryCount();
        const std::uint8_t rowColor =
            MapColor(isEntry && entry == selected_ ? help_color::kSelected : help_color::kText);
        const auto sideColor = static_cast<std::uint8_t>((rowColor & 0xF0) | sideForeground);
        tk::DrawBuffer buffer;
        buffer.FillCells(0, ' ', rowColor, Width());
        buffer.FillCells(0, FrameGlyph(4), sideColor, 1);
        buffer.FillCells(Width() - 1, FrameGlyph(6), sideColor, 1);
        if (isEntry) {
            const CatalogEntry& item = catalog_->EntryAt(static_cast<std::size_t>(entry));
            if (item.separator) {
                buffer.FillCells(1, kSeparatorLine, rowColor, Width() - 2);
            } else {
                const std::string_view title = item.title;
                // The title is cut to the inner width because the right frame glyph is already in
                // the buffer and a longer title would overwrite it.
                buffer.PutText(1, title.substr(0, static_cast<std::size_t>(Width() - 2)), rowColor);
            }
        }
        WriteLine(0, row, Width(), 1, buffer);
    }
}

bool TopicListView::HandleEvent(tk::Event& event) {
    if (event.what == tk::EventKind::MouseDown || event.what == tk::EventKind::MouseWheel) {
        // With an empty list the mouse event is left uncleared and reported as not handled.
        return EntryCount() > 0 && HandleMouse(event);
    }
    if (tk::View::HandleEvent(event) || event.what != tk::EventKind::KeyDown) {
        return false;
    }
    if (event.CharCode() == kSpaceCharacter) {
        tk::Message(Owner(), tk::EventKind::Command, CmdOk);
        event.Clear();
        return true;
    }
    switch (event.keyCode) {
        case tk::kKeyUp:
            SelectTopicItem(selected_ - 1);
            break;
        case tk::kKeyDown:
            SelectTopicItem(selected_ + 1);
            break;
        case tk::kKeyPgUp:
            // Moves one row less than a full page; SelectTopicItem clamps a target outside the
            // index to its first or last entry.
            SelectTopicItem(selected_ - Height() + 1);
            break;
        case tk::kKeyPgDn:
            SelectTopicItem(selected_ + Height() - 1);
            break;
        case tk::kKeyCtrlPgUp:
            SelectTopicItem(0);
            break;
        case tk::kKeyCtrlPgDn:
            // An empty index gives -1 here, which does no harm because SelectTopicItem returns
            // before using the entry when the count is 0.
            SelectTopicItem(EntryCount() - 1);
            break;
        default:
            return false;
    }
    DrawView();
    return true;
}

}  // namespace korvelin
