// The frame of the program's dialogs: a title bar above a box of interface glyphs.
#pragma once

#include "platform/toolkit/frame.h"

namespace korvelin {

// Row 0 is the title bar with the upper-cased title ending two columns from the right; the box
// below it is drawn from the frame glyphs of the interface font. No close or zoom icons.
class DialogFrame : public tk::Frame {
  public:
    explicit DialogFrame(tk::Rect bounds);

    void Draw() override;
    // Frame colours 1 to 4 are the owner's colours 1 to 4.
    tk::Palette GetPalette() const override;
};

}  // namespace korvelin
