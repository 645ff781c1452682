// The three-row push button of the program's dialogs, boxed in interface glyphs.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/button.h"

namespace korvelin {

// A push button drawn as a box around its title. It is placed so that its last row lies on the
// dialog's bottom frame row, where its bottom edge joins the frame's line; it behaves as the
// toolkit's button (Space presses it, Enter presses the default one).
class BoxButton : public tk::Button {
  public:
    BoxButton(tk::Rect bounds, std::string title, std::uint16_t command, std::uint8_t flags);

    void Draw() override;
};

}  // namespace korvelin
