// Keeps one harmless X error, raised by SDL's own wake-up event at close, from ending the program.
#pragma once

namespace sdlfe {

// SDL wakes its event wait by sending an event to the window on a second X connection. When the
// window is destroyed on the first connection before the server has taken that event, the server
// answers BadWindow on the second one, which Xlib reads when the connection closes, and its
// default handler ends the process with status 1. Installs, once for the process, an Xlib error
// handler that ignores BadWindow for X_SendEvent and hands every other error to the handler it
// replaced. Called before the video subsystem starts: SDL installs its own handler over it and
// puts back the one it found (this one) just before it closes its connections, which is when the
// error is read.
void IgnoreSendEventsToDestroyedWindows();

}  // namespace sdlfe
