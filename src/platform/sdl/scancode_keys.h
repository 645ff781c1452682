// Which key of the PC keyboard a physical key reported by SDL is.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/pc/bios_keys.h"

namespace sdlfe {

// The PC key at the same place on the keyboard, whatever layout the host uses; nothing for the
// shift keys, the locks and keys the PC keyboard lacks. Pause stands for Break, which it is with
// Ctrl.
std::optional<pc::Key> KeyOfScancode(SDL_Scancode scancode);

}  // namespace sdlfe
