// A window's frame: the view behind all others of a window that draws its border and title.
#pragma once

#include <string_view>

#include "platform/toolkit/view.h"

namespace tk {

class Frame : public View {
  public:
    explicit Frame(Rect bounds);

    // A single line while the window is passive, a double one while it is active, with the
    // window's title centred in the top line.
    void Draw() override;
    Palette GetPalette() const override;
    void SetState(ViewState flag, bool enable) override;

  protected:
    // The title of the window that holds the frame; empty outside a window.
    std::string_view WindowTitle() const;
};

}  // namespace tk
