#include "platform/sdl/hangup_signal.h"

namespace sdlfe {
namespace {

// raise() is safe in a signal handler; SDL's own SIGTERM handler only marks the quit as pending.
void RaiseTermination(int) {
    ::raise(SIGTERM);
}

}  // namespace

HangupAsTermination::HangupAsTermination() {
    if (::sigaction(SIGHUP, nullptr, &previous_) != 0 || previous_.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = RaiseTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = ::sigaction(SIGHUP, &action, nullptr) == 0;
}

HangupAsTermination::~HangupAsTermination() {
    if (installed_) {
        ::sigaction(SIGHUP, &previous_, nullptr);
    }
}

}  // namespace sdlfe
