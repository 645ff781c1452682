// The emulated screen's picture as a front-end holds it, and what of it a new look at the adapter
// changes.
#pragma once

#include <memory>
#include <vector>

#include "platform/pc/renderer.h"
#include "platform/pc/shown_screen.h"
#include "platform/screen/letterbox.h"

namespace screen {

// Only the cells that look different are rendered again: those whose character, attribute or
// glyph changed, those the cursor left and reached, and those the blink phase changes; nothing at
// all when none did. A change of the screen's geometry, colours or blink switch renders the frame
// whole and tells the rows that differ from the last one; so does the first look.
class ScreenFrame {
  public:
    // Brings the frame up to date with the adapter in the blink phase `phase` (the cursor is
    // drawn), and returns the areas of the frame, in dots, that changed: the whole frame the
    // first time and when its size changed, nothing when nothing did.
    std::vector<Rect> Update(const pc::VgaAdapter& vga, pc::BlinkPhase phase);

    const pc::RgbImage& Image() const { return frame_; }

  private:
    std::vector<Rect> RenderChangedCells(const pc::VgaAdapter& vga, pc::BlinkPhase phase);
    std::vector<Rect> RenderWhole(const pc::VgaAdapter& vga, pc::BlinkPhase phase);

    pc::RgbImage frame_;
    pc::RgbImage next_;
    // Held on the heap: a frame's worth of text memory and glyph lines.
    std::unique_ptr<pc::ShownScreen> shown_ = std::make_unique<pc::ShownScreen>();
    // The cells of the look being drawn, kept so that a key allocates none.
    std::vector<pc::CellPosition> cells_;
    pc::BlinkPhase phase_;
    bool rendered_ = false;
};

}  // namespace screen
