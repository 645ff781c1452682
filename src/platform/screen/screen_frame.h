// The emulated screen's picture as a front-end holds it, and what of it a new look at the adapter
// changes.
#pragma once

#include <memory>
#include <vector>

#include "platform/pc/renderer.h"
#include "platform/screen/letterbox.h"

namespace screen {

// An idle editor changes nothing but the blink phase: then only the cursor's cell (and the
// blinking characters) are rendered again, and nothing at all when the phase stayed. Any other
// change renders the frame whole and tells the rows that differ from the last one.
class ScreenFrame {
  public:
    ScreenFrame();

    // Brings the frame up to date with the adapter in the blink phase `phase` (the cursor is
    // drawn), and returns the areas of the frame, in dots, that changed: the whole frame the
    // first time and when its size changed, nothing when nothing did.
    std::vector<Rect> Update(const pc::VgaAdapter& vga, pc::BlinkPhase phase);

    const pc::RgbImage& Image() const { return frame_; }

  private:
    std::vector<Rect> UpdateBlink(const pc::VgaAdapter& vga, pc::BlinkPhase phase);
    std::vector<Rect> RenderWhole(const pc::VgaAdapter& vga, pc::BlinkPhase phase);

    pc::RgbImage frame_;
    pc::RgbImage next_;
    // Held on the heap: two frames' worth of text memory and font banks.
    std::unique_ptr<pc::RenderInputs> inputs_;
    std::unique_ptr<pc::RenderInputs> captured_;
    pc::BlinkPhase phase_;
    bool rendered_ = false;
};

}  // namespace screen
