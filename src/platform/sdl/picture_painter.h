// Paints the emulated screen's frame into the window's pixels: the 4:3 picture between black bars.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/pc/renderer.h"
#include "platform/screen/letterbox.h"
#include "platform/sdl/sharp_scaler.h"

namespace sdlfe {

// Everything is painted when the window or the frame changed size, or the pixels were lost;
// otherwise only the window areas that show the frame's changed areas.
class PicturePainter {
  public:
    // The window's pixels, 32-bit 00RRGGBBh, `pitch` pixels from one row to the next.
    struct Canvas {
        std::span<std::uint32_t> pixels;
        int pitch = 0;
        screen::Size size;
    };

    // Paints the areas `changed` (in dots) of `frame`, or all of it with the bars; returns the
    // window areas painted.
    std::vector<screen::Rect> Paint(const pc::RgbImage& frame,
                                    std::span<const screen::Rect> changed, Canvas canvas);

    // The canvas no longer holds what was painted into it: the next Paint paints everything.
    void Forget() { painted_ = false; }

  private:
    void PaintAll(const pc::RgbImage& frame, Canvas canvas);

    SharpScaler scaler_;
    screen::Size window_;
    screen::Size frame_;
    screen::Rect picture_;
    bool painted_ = false;
};

}  // namespace sdlfe
