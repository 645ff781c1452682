// The help request: F1 anywhere opens the help window on the topic of the current context.
#pragma once

namespace tk {
class View;
}

namespace korvelin {

// Opens the help window for the help context of the modal view running now (a dialog, a message
// box, or the application with its focused panel), or for `caller`'s own when nothing runs, and
// returns when the window is closed. A request while the help window is open does nothing.
void OpenHelp(tk::View& caller);

}  // namespace korvelin
