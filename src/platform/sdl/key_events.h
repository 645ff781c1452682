// The window's SDL key and text events, told in the PC's terms for the key translator.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/screen/key_event.h"

namespace sdlfe {

// The modifiers of SDL's modifier state. SDL updates that state before it reports a key, so a
// modifier key's own press or release already shows in its event; KMOD_MODE (AltGr) is no Alt.
screen::KeyModifiers ModifiersOf(std::uint16_t mod);

// The key press, key release or text input that `event` is; nothing for any other event.
std::optional<screen::KeyEvent> KeyEventOf(const SDL_Event& event);

}  // namespace sdlfe
