#include "platform/sdl/event_wait.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>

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

// The signals that SDL turns into a quit event (SIGHUP raises SIGTERM while the window is open).
sigset_t QuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

// Holds the quit signals back from the look at SDL's queue to the start of the wait, which lets
// them in again: one that comes in between cuts the wait short at once instead of waiting with
// it, maybe without end, for the next event.
class HeldSignals {
  public:
    HeldSignals() {
        const sigset_t signals = QuitSignals();
        pthread_sigmask(SIG_BLOCK, &signals, &before_);
    }
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    // The mask to wait with: the one before, which lets them in.
    const sigset_t* WhileWaiting() const { return &before_; }

  private:
    sigset_t before_{};
};

}  // namespace

EventWait::EventWait(SDL_Window* window) : connection_(XConnection(window)) {}

bool EventWait::Next(SDL_Event& event, std::optional<int> milliseconds) const {
    if (!connection_) {
        return milliseconds ? SDL_WaitEventTimeout(&event, *milliseconds) != 0
                            : SDL_WaitEvent(&event) != 0;
    }
    {
        const HeldSignals held;
        // Polling reads everything the server has sent into SDL's queue, so that nothing the
        // socket could announce is left waiting in Xlib's own queue.
        if (SDL_PollEvent(&event) != 0) {
            return true;
        }
        pollfd socket{.fd = *connection_, .events = POLLIN, .revents = 0};
        timespec timeout{};
        if (milliseconds) {
            timeout.tv_sec = *milliseconds / 1000;
            timeout.tv_nsec = static_cast<long>(*milliseconds % 1000) * 1000000;
        }
        if (ppoll(&socket, 1, milliseconds ? &timeout : nullptr, held.WhileWaiting()) <= 0) {
            return false;
        }
    }
    return SDL_PollEvent(&event) != 0;
}

}  // namespace sdlfe
