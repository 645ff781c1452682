// The window that shows the emulated screen: the adapter's picture in 4:3, between black bars.
#pragma once

#include <memory>
#include <string>

#include "platform/pc/renderer.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sharp_scaler.h"

namespace sdlfe {

// The picture is scaled on the CPU into a canvas the size of the window and handed to the
// window's surface row band by row band: a blinking cursor costs a strip of one text row, not a
// whole frame, so an idle editor keeps the machine idle even without a graphics card.
class ScreenWindow {
  public:
    struct Opened;
    // Opens the window titled "KORVELIN", resizable, at a start size that suits the desktop.
    static Opened Open();

    // Puts the image on screen, redrawing only the rows that differ from what the window shows.
    void Show(const pc::RgbImage& image);
    // The window was uncovered or resized: the next Show draws everything again.
    void Invalidate() { upToDate_ = false; }
    void ToggleFullScreen();

  private:
    ScreenWindow(std::unique_ptr<VideoSubsystem> video, WindowHandle window);

    bool DrawAll(const pc::RgbImage& image, SDL_Surface* surface);
    void DrawRows(const pc::RgbImage& image, SDL_Surface* surface, int firstRow, int lastRow);
    void DrawCanvasRows(const pc::RgbImage& image, SharpScaler::Rows rows);

    std::unique_ptr<VideoSubsystem> video_;
    WindowHandle window_;
    SurfaceHandle canvas_;
    Rect picture_;
    SharpScaler scaler_;
    pc::RgbImage shown_;
    bool upToDate_ = false;
};

// The window, or SDL's reason why there is none (no display, for instance).
struct ScreenWindow::Opened {
    std::unique_ptr<ScreenWindow> window{};
    std::string error{};
};

}  // namespace sdlfe
