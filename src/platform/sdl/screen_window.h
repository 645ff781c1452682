// The window that shows the emulated screen: the adapter's picture in 4:3, between black bars.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/pc/renderer.h"
#include "platform/screen/letterbox.h"
#include "platform/sdl/event_wait.h"
#include "platform/sdl/hangup_signal.h"
#include "platform/sdl/picture_painter.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_pixels.h"

namespace sdlfe {

// The picture is scaled on the CPU straight into the window's pixels (memory shared with the X
// server on X11, else SDL's window surface) and handed to the window system area by area: a
// blinking cursor costs one cell, not a whole frame, so an idle editor keeps the machine idle
// even without a graphics card.
class ScreenWindow {
  public:
    struct Opened;
    // Opens the window titled "KORVELIN", resizable, at a start size that suits the desktop.
    static Opened Open();

    // Puts the frame on screen: the areas `changed` (in dots), or all of it when the window
    // changed size; and the whole picture again after an exposure.
    void Show(const pc::RgbImage& frame, std::span<const screen::Rect> changed);
    // The window was uncovered: the next Show sends the picture again, as it is already scaled.
    void Expose() { exposed_ = true; }
    // The window's size changed: the next Show scales the picture again.
    void Resized() { painter_.Forget(); }
    void ToggleFullScreen();
    // The next event, waited for up to `milliseconds` (without end when there is none); see
    // EventWait.
    bool NextEvent(SDL_Event& event, std::optional<int> milliseconds) const {
        return wait_.Next(event, milliseconds);
    }
    // Where the picture lies in the window, in the window's coordinates (those of its mouse
    // events).
    screen::Rect Picture() const;

  private:
    ScreenWindow(std::unique_ptr<VideoSubsystem> video, WindowHandle window,
                 std::unique_ptr<WindowPixels> pixels, bool sharesMemory);

    // The pixels to paint into; SDL's surface from now on when the shared ones are refused (at a
    // new window size, say).
    std::optional<WindowPixels::Target> Pixels();

    std::unique_ptr<VideoSubsystem> video_;
    HangupAsTermination hangup_;
    WindowHandle window_;
    EventWait wait_;
    std::unique_ptr<WindowPixels> pixels_;
    bool sharesMemory_ = false;
    PicturePainter painter_;
    bool exposed_ = false;
};

// The window, or SDL's reason why there is none (no display, for instance).
struct ScreenWindow::Opened {
    std::unique_ptr<ScreenWindow> window{};
    std::string error{};
};

}  // namespace sdlfe
