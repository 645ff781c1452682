// The window's pixels in memory shared with the X server, handed over without waiting for it.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/sdl/window_pixels.h"

namespace sdlfe {

// SDL's own hand-over of the window surface on X11 waits for the server's answer after every
// picture (a trip to the server and back, and one more wake-up of the process for every blink of
// the cursor). These pixels are an image in a shared memory segment that the server reads from
// itself: a picture costs one request per area and one flush, and no answer is waited for.
//
// For `window` on X11, when the server shares memory with this process (MIT-SHM on the same
// machine) and the window's visual holds 32-bit 00RRGGBBh pixels; none otherwise (another video
// driver, a remote display), and SDL's surface serves.
std::unique_ptr<WindowPixels> SharedMemoryPixelsFor(SDL_Window* window);

}  // namespace sdlfe
