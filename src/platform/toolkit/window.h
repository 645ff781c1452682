// A window: a framed group with a title that casts a shadow; Tab moves through its views.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/toolkit/frame.h"
#include "platform/toolkit/group.h"

namespace tk {

class Window : public Group {
  public:
    // Builds the frame for the window's extent; the window inserts it behind all its views.
    using FrameFactory = std::function<std::unique_ptr<Frame>(Rect extent)>;

    Window(Rect bounds, std::string title, const FrameFactory& initFrame = &Window::InitFrame);

    // The toolkit's own frame.
    static std::unique_ptr<Frame> InitFrame(Rect extent);

    const std::string& Title() const { return title_; }
    // Replaces the title and redraws the frame that shows it.
    void SetTitle(std::string title);
    Frame* GetFrame() const { return frame_; }

    // Windows take the dialog colours of the application palette.
    Palette GetPalette() const override;
    // After the views had their turn, Tab and Shift-Tab move the focus to the next and the
    // previous selectable view.
    bool HandleEvent(Event& event) override;
    // A selected window is the active one, and so are all its views.
    void SetState(ViewState flag, bool enable) override;

  private:
    std::string title_;
    Frame* frame_ = nullptr;
};

}  // namespace tk
