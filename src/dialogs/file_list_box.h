// The file dialog's list of the browsed directory, in three columns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/dir_entry_list.h"
#include "platform/toolkit/list_box.h"

namespace korvelin {

// Broadcast to the dialog whenever the list focuses an entry; the information is the focused
// entry as a `const DirEntry*`, valid until the list is replaced.
inline constexpr std::uint16_t CmdEntryFocused = 806;

// Shows the entries with a "\" after each directory's name, a name wider than its column cut and
// ended with a mark, and tells the dialog of every entry it focuses. It holds no data of the
// dialog's record: the dialog fills it.
class FileListBox : public tk::ListBox {
  public:
    explicit FileListBox(tk::Rect bounds);

    // Replaces the entries shown and focuses the first.
    void ShowEntries(std::unique_ptr<DirEntryList> entries);
    const DirEntryList* Entries() const { return entries_; }

    std::string GetText(int item, std::size_t maxLength) const override;
    void FocusItem(int item) override;
    // Taking the focus tells the dialog of the focused entry too, so that Enter in the list
    // always takes the entry the name line shows.
    void SetState(tk::ViewState flag, bool enable) override;
    // The list takes no field of the record: the dialog fills it after the record is set.
    std::size_t DataSize() const override;
    void GetData(tk::DataWriter& out) override;
    void SetData(tk::DataReader& in) override;

  private:
    void TellFocusedEntry();

    const DirEntryList* entries_ = nullptr;  // owned by the list box
};

}  // namespace korvelin
