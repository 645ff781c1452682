#include "platform/sdl/x_error_filter.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>

namespace sdlfe {
namespace {

// Xlib's error handler takes no user data, so the handler it replaced is kept here, set once.
std::atomic<XErrorHandler> replacedHandler{nullptr};

int FilterError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    const XErrorHandler next = replacedHandler.load();
    return next != nullptr ? next(display, error) : 0;
}

}  // namespace

void IgnoreSendEventsToDestroyedWindows() {
    const XErrorHandler previous = XSetErrorHandler(FilterError);
    if (previous != FilterError) {
        replacedHandler.store(previous);
    }
}

}  // namespace sdlfe
