/*
 * Shows the entry FileListBox announces, except while this line is selected, so that the user's
 * typing is not replaced.
 */
#include "dialogs/name_line.h"

#include <any>

#include "dialogs/dir_entry_list.h"
#include "dialogs/file_list_box.h"
#include "platform/dos/dos.h"

namespace korvelin {

NameLine::NameLine(tk::Rect bounds, const std::string& wildcard)
    : tk::InputLine(bounds, dos::kMaxLongPath), wildcard_(wildcard) {
    SetEventMask(GetEventMask() | tk::kBroadcastEvents);
}

bool NameLine::HandleEvent(tk::Event& event) {
    const bool acted = tk::InputLine::HandleEvent(event);
    if (!event.IsBroadcast(CmdEntryFocused) || GetState(tk::ViewState::Selected)) {
        return acted;
    }
    if (const auto* entry = std::any_cast<const DirEntry*>(&event.info)) {
        const DirEntry& focused = **entry;
        // With the wildcard "*.PSF" a directory FONTS becomes "FONTS\*.PSF", a text that names
        // both where to browse and what to list.
        SetText(focused.IsDirectory() ? focused.name + "\\" + wildcard_ : focused.name);
        DrawView();
    }
    return acted;
}

}  // namespace korvelin
