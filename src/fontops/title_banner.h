// The three-row band at the top of the editor that names the program and its version.
#pragma once

#include "platform/toolkit/view.h"

namespace korvelin {

class TitleBanner : public tk::View {
  public:
    explicit TitleBanner(tk::Rect bounds);
    void Draw() override;
    tk::Palette GetPalette() const override;
};

}  // namespace korvelin
