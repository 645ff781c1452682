#include "platform/sdl/event_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

namespace sdlfe {

namespace {

std::optional<int> XConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return ConnectionNumber(info.info.x11.display);
}

}  // namespace

EventWait::EventWait(SDL_Window* window) : connection_(XConnection(window)) {}

bool EventWait::Next(SDL_Event& event, std::optional<int> milliseconds) const {
    if (!connection_) {
        return milliseconds ? SDL_WaitEventTimeout(&event, *milliseconds) != 0
                            : SDL_WaitEvent(&event) != 0;
    }
    // Polling reads everything the server has sent into SDL's queue, so that nothing the socket
    // could announce is left waiting in Xlib's own queue.
    if (SDL_PollEvent(&event) != 0) {
        return true;
    }
    pollfd socket{.fd = *connection_, .events = POLLIN, .revents = 0};
    if (poll(&socket, 1, milliseconds.value_or(-1)) <= 0) {
        return false;
    }
    return SDL_PollEvent(&event) != 0;
}

}  // namespace sdlfe
