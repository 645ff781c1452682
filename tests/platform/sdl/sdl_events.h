// SDL key and text events built by hand, as the window would deliver them.
#pragma once

#include <SDL.h>

#include <cstring>

namespace sdlfe::test {

// The event starts zeroed, so fields not set here, such as the key symbol and the window, read as
// zero.
inline SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint16 mod, bool repeat) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    return event;
}

inline SDL_Event Down(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    return Key(SDL_KEYDOWN, scancode, mod, false);
}
inline SDL_Event Repeat(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    // SDL reports a held key as further key-down events with the repeat field set.
    return Key(SDL_KEYDOWN, scancode, mod, true);
}
inline SDL_Event Up(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    return Key(SDL_KEYUP, scancode, mod, false);
}
inline SDL_Event Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.type = SDL_TEXTINPUT;
    // Copying one byte less than the array holds keeps the zeroed last byte as terminator; longer
    // text is cut.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

}  // namespace sdlfe::test
