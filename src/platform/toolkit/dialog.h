// A dialog: a window that runs modally and ends on its standard answers.
#pragma once

#include "platform/toolkit/window.h"

namespace tk {

class Dialog : public Window {
  public:
    Dialog(Rect bounds, std::string title, const FrameFactory& initFrame = &Window::InitFrame);

    // After the window's own handling: Esc answers kCmdCancel; Enter, which no view took, presses
    // the default button; while the dialog runs modally, the commands kCmdOk, kCmdCancel, kCmdYes
    // and kCmdNo end its loop (when its validity query accepts them).
    bool HandleEvent(Event& event) override;
    // Cancelling is always valid; any other command when every view agrees.
    bool Valid(std::uint16_t command) override;
};

}  // namespace tk
