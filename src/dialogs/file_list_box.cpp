/*
 * Keeps a raw pointer to the entries while the base list box owns them, and uses it both to draw
 * names and to announce the focused entry. Focus moves and selection both end in TellFocusedEntry,
 * whose broadcast NameLine picks up.
 */
#include "dialogs/file_list_box.h"

#include <utility>

#include "model/file_names.h"
#include "platform/toolkit/group.h"

namespace korvelin {

namespace {

constexpr int kColumns = 3;

}  // namespace

FileListBox::FileListBox(tk::Rect bounds) : tk::ListBox(bounds, kColumns) {}

void FileListBox::ShowEntries(std::unique_ptr<DirEntryList> entries) {
    // Set first: the list box focuses the first entry, which reads it.
    entries_ = entries.get();
    NewList(std::move(entries));
}

std::string FileListBox::GetText(int item, std::size_t maxLength) const {
    if (entries_ == nullptr || item < 0 || static_cast<std::size_t>(item) >= entries_->Count()) {
        return {};
    }
    const DirEntry& entry = entries_->At(static_cast<std::size_t>(item));
    std::string text = entry.IsDirectory() ? entry.name + "\\" : entry.name;
    // The backslash counts towards the width: a directory of 12 letters needs 13 columns to stay
    // uncut.
    return FitToWidth(text, maxLength);
}

void FileListBox::FocusItem(int item) {
    tk::ListBox::FocusItem(item);
    TellFocusedEntry();
}

void FileListBox::SetState(tk::ViewState flag, bool enable) {
    tk::ListBox::SetState(flag, enable);
    if (flag == tk::ViewState::Selected && enable) {
        TellFocusedEntry();
    }
}

void FileListBox::TellFocusedEntry() {
    const int item = FocusedItem();
    // An empty list has no index below Count(), so it broadcasts nothing.
    if (entries_ != nullptr && item >= 0 && static_cast<std::size_t>(item) < entries_->Count()) {
        const DirEntry* entry = &entries_->At(static_cast<std::size_t>(item));
        // The pointer must stay a `const DirEntry*`: NameLine's any_cast matches that exact type
        // and ignores others.
        tk::Message(Owner(), tk::EventKind::Broadcast, CmdEntryFocused, entry);
    }
}

std::size_t FileListBox::DataSize() const {
    return 0;
}

void FileListBox::GetData(tk::DataWriter&) {}

void FileListBox::SetData(tk::DataReader&) {}

}  // namespace korvelin
