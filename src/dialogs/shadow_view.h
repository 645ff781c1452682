// The shadow that a dialog or a notice casts: the screen cells under it, taken once, in dim
// colours.
#pragma once

#include <vector>

#include "platform/pc/text_memory.h"
#include "platform/toolkit/view.h"

namespace tk {
class Program;
}

namespace korvelin {

// Built on a rectangle of the desktop, whose coordinates are the screen's, it keeps the cells
// that the screen shows there at that moment, each with its character and its font bank, and
// draws them in the shadow's colours from then on; the store is never refreshed. Cells beyond
// the screen are never read.
class ShadowView : public tk::View {
  public:
    // `program` shows the screen whose cells the shadow takes.
    ShadowView(tk::Rect bounds, const tk::Program& program);

    void Draw() override;

  private:
    std::vector<pc::Cell> store_;
};

}  // namespace korvelin
