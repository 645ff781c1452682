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

// SDL's queue after a look at the X server: SDL's poll looks at the server only when it has
// handed out everything of its last look, and Xlib reads the server's events into a queue of its
// own whenever it sends requests (every picture), where the socket no longer shows them. So
// every wait starts with a look of its own, or an event read while the picture went out would
// wait with it for the next one.
bool TakeArrived(SDL_Event& event) {
    SDL_PumpEvents();
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

timespec TimespecOf(std::chrono::nanoseconds duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    return {.tv_sec = static_cast<time_t>(seconds.count()),
            .tv_nsec = static_cast<long>((duration - seconds).count())};
}

}  // namespace

EventWait::EventWait(SDL_Window* window) : connection_(XConnection(window)) {}

bool EventWait::Next(SDL_Event& event, std::optional<int> milliseconds) const {
    if (!connection_) {
        return milliseconds ? SDL_WaitEventTimeout(&event, *milliseconds) != 0
                            : SDL_WaitEvent(&event) != 0;
    }
    std::optional<Clock::time_point> deadline;
    if (milliseconds) {
        deadline = Clock::now() + std::chrono::milliseconds(*milliseconds);
    }
    return WaitOnConnection(event, deadline);
}

bool EventWait::WaitOnConnection(SDL_Event& event,
                                 std::optional<Clock::time_point> deadline) const {
    const HeldSignals held;
    while (!TakeArrived(event)) {
        std::optional<timespec> timeout;
        if (deadline) {
            const Clock::duration left = *deadline - Clock::now();
            if (left <= Clock::duration::zero()) {
                return false;
            }
            timeout = TimespecOf(left);
        }
        pollfd socket{.fd = *connection_, .events = POLLIN, .revents = 0};
        if (ppoll(&socket, 1, timeout ? &*timeout : nullptr, held.WhileWaiting()) <= 0) {
            return false;
        }
    }
    return true;
}

}  // namespace sdlfe
