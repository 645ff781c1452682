/* Preloaded into the window by window_close_test.sh: SDL's wake-up events (ClientMessage
 * _SDL_WAKEUP, sent to the window on SDL's second X connection) are held back in that
 * connection's buffer until it closes, after the window is gone, so the X server answers them
 * with BadWindow every time instead of only when a loaded machine delays them. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <string.h>

static Display* held;

static int IsWakeup(Display* display, const XEvent* event) {
    if (event->type != ClientMessage) {
        return 0;
    }
    char* name = XGetAtomName(display, event->xclient.message_type);
    const int wakeup = name != NULL && strcmp(name, "_SDL_WAKEUP") == 0;
    XFree(name);
    return wakeup;
}

Status XSendEvent(Display* display, Window window, Bool propagate, long mask, XEvent* event) {
    Status (*real)(Display*, Window, Bool, long, XEvent*) = dlsym(RTLD_NEXT, "XSendEvent");
    if (held == NULL && IsWakeup(display, event)) {
        held = display;
    }
    return real(display, window, propagate, mask, event);
}

int XFlush(Display* display) {
    int (*real)(Display*) = dlsym(RTLD_NEXT, "XFlush");
    return display == held ? 1 : real(display);
}
