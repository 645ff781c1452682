// Waiting for the window's next event without SDL's wake-up messages to itself.
#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

namespace sdlfe {

// SDL's own wait, woken by an event from the X server, sends itself a wake-up message through a
// second connection to the server, which comes back as one more event to read: every key costs
// two more trips through the X server and a second wake-up. On X11 the window waits on its
// connection itself and lets SDL only take what has arrived; on any other video driver it uses
// SDL's wait.
class EventWait {
  public:
    explicit EventWait(SDL_Window* window);

    // The next event: one already queued, or else the first to come within `milliseconds`
    // (without end when there is none). False when none came, or when a signal cut the wait
    // short, so that the caller looks at SDL's queue again: SDL turns a termination signal into
    // a quit event there. A signal that comes while the queue is looked at ends the wait at once.
    // What the server sends that makes no event of SDL's (its answer to SDL's own change of a
    // window property after every key press, say) only goes on with the wait.
    bool Next(SDL_Event& event, std::optional<int> milliseconds) const;

  private:
    using Clock = std::chrono::steady_clock;

    bool WaitOnConnection(SDL_Event& event, std::optional<Clock::time_point> deadline) const;

    // The X server connection's socket, on X11.
    std::optional<int> connection_;
};

}  // namespace sdlfe
