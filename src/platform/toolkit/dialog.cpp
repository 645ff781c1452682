/*
 * Adds modal answers to a window: keys become a command or a broadcast, and an answering command
 * ends the modal loop.
 */
#include "platform/toolkit/dialog.h"

#include <utility>

#include "platform/toolkit/commands.h"
#include "platform/toolkit/key_codes.h"

namespace tk {

Dialog::Dialog(Rect bounds, std::string title, const FrameFactory& initFrame)
    : Window(bounds, std::move(title), initFrame) {}

bool Dialog::HandleEvent(Event& event) {
    // The window goes first, so a view inside can take Esc or Enter before the dialog does.
    if (Window::HandleEvent(event)) {
        return true;
    }
    if (event.IsKey(kKeyEsc)) {
        PutEvent(Event::Command(kCmdCancel));
        event.Clear();
        return true;
    }
    if (event.IsKey(kKeyEnter)) {
        Message(this, EventKind::Broadcast, kCmdDefault);
        event.Clear();
        return true;
    }
    // When the dialog is not modal, the command stays uncleared for others to handle.
    if (event.what == EventKind::Command && IsDialogAnswer(event.command) &&
        GetState(ViewState::Modal)) {
        EndModal(event.command);
        event.Clear();
        return true;
    }
    return false;
}

bool Dialog::Valid(std::uint16_t command) {
    return command == kCmdCancel || Window::Valid(command);
}

}  // namespace tk
