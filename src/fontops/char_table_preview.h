// The extraction dialog's table of all 256 codes, drawn from bank 0, where the candidate font is.
#pragma once

#include "platform/toolkit/view.h"

namespace korvelin {

// A frame around 8 rows of 32 codes (36 x 10 cells): the codes in a colour that draws from bank
// 0, so the table shows whatever font bank 0 holds, the frame from the interface bank.
class CharTablePreview : public tk::View {
  public:
    explicit CharTablePreview(tk::Rect bounds);

    void Draw() override;
    tk::Palette GetPalette() const override;
};

}  // namespace korvelin
