// The window's mouse: SDL's pointer and button events handed to the emulated mouse driver as
// cells of the screen.
#pragma once

#include <SDL.h>

#include "platform/pc/machine.h"
#include "platform/screen/letterbox.h"

namespace sdlfe {

// Hands a motion, button or wheel event over the picture to the machine's mouse and shows the
// system pointer only over the black bars, where the driver's cursor cannot be; true for any
// mouse event, which is then the window's own.
bool FeedMouseEvent(const SDL_Event& event, screen::Rect picture, pc::Machine& machine);

}  // namespace sdlfe
