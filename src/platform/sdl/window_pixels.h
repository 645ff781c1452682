// Where the window's picture is painted, and how the painted areas reach the screen.
#pragma once

#include <optional>
#include <span>

#include "platform/screen/letterbox.h"
#include "platform/sdl/picture_painter.h"

namespace sdlfe {

// The pixels of the window at its present size, and the hand-over of areas of them to the window
// system.
class WindowPixels {
  public:
    // What Paint gets: the pixels, and whether they are new (they hold nothing painted before, so
    // everything must be painted).
    struct Target {
        PicturePainter::Canvas canvas;
        bool fresh = false;
    };

    virtual ~WindowPixels() = default;

    // The pixels for the window's size as it stands, or none when there can be none (a window of
    // no size, or the window system refused them).
    virtual std::optional<Target> Pixels() = 0;
    // Hands the areas `painted` (in window pixels) of the last Pixels to the window system, all of
    // them as one picture.
    virtual void Send(std::span<const screen::Rect> painted) = 0;
};

}  // namespace sdlfe
