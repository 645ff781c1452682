// SIGHUP taken as SIGTERM while the window is open: a close request, not the end of unsaved work.
#pragma once

#include <signal.h>

namespace sdlfe {

// While it lives, SIGHUP (the terminal that started the window has closed) raises SIGTERM, which
// SDL turns into a quit request: the program asks about unsaved work instead of dying with it. A
// SIGHUP that was ignored when the window opened (nohup) stays ignored. Made after the video
// subsystem has started, since SDL installs its SIGTERM handler there; the old action comes back
// when it goes.
class HangupAsTermination {
  public:
    HangupAsTermination();
    ~HangupAsTermination();
    HangupAsTermination(const HangupAsTermination&) = delete;
    HangupAsTermination& operator=(const HangupAsTermination&) = delete;

  private:
    struct sigaction previous_ {};
    bool installed_ = false;
};

}  // namespace sdlfe
