// Draws the adapter's text screen as a VGA monitor shows it: 9-dot cells, two banks, DAC colours.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pc/vga_adapter.h"

namespace pc {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // red, green, blue per dot, row after row
    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

struct BlinkPhase {
    bool cursorOn = true;     // the hardware cursor is drawn in this phase
    bool characterOn = true;  // blinking characters show their foreground in this phase
};

// Renders into `image` (resized to 720 x rows * character height). The cursor is drawn only when
// `drawCursor` is set and the adapter shows it.
void RenderText(const VgaAdapter& vga, BlinkPhase phase, bool drawCursor, RgbImage& image);

}  // namespace pc
