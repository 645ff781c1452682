#include "platform/sdl/screen_window.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdl/shared_memory_pixels.h"
#include "platform/sdl/surface_pixels.h"
#include "platform/sdl/x_error_filter.h"

namespace sdlfe {

namespace {

constexpr screen::Size kMinimumWindow{320, 240};

// SDL's own signal handlers stay: an interrupt or termination signal from outside (and a hangup,
// made one) becomes a quit request, which the program hears as a closed window, so it asks about
// unsaved work instead of dying with it. And the screen saver may start while the editor sits
// idle for hours.
void SetHints() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// The editor takes one code page 866 character per key, as the keyboard layout types it, and
// Alt with the keypad digits reaches any other code: it needs neither compose sequences nor an
// input method. Left to itself, SDL's start parses the locale's compose table (half a megabyte
// of text) for X's input method, and asks the session bus for IBus or Fcitx, launching a bus
// for the question when none runs. An empty compose table and a bus address that opens nothing
// leave the keyboard layout as it is and spare both. (Only this process sees the change.)
void KeepInputToTheLayout() {
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// Without a display SDL falls back to drivers whose windows nobody sees; the program would wait
// for keys that can never come.
bool ShowsWindows(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy";
}

// On X11 the window surface is shared memory that takes updates of single bands; through a
// texture SDL would upload and draw the whole window for every one of them.
void PreferNativeSurface(std::string_view driver) {
    if (driver == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

screen::Size StartSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return screen::StartWindowSize({});
    }
    return screen::StartWindowSize({usable.w, usable.h});
}

}  // namespace

ScreenWindow::Opened ScreenWindow::Open() {
    SetHints();
    KeepInputToTheLayout();
    IgnoreSendEventsToDestroyedWindows();
    auto video = std::make_unique<VideoSubsystem>();
    if (!video->Started()) {
        return {.error = SDL_GetError()};
    }
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string_view driver = driverName != nullptr ? driverName : "";
    if (!ShowsWindows(driver)) {
        return {.error = "there is no display"};
    }
    PreferNativeSurface(driver);
    const screen::Size size = StartSize();
    WindowHandle window(SDL_CreateWindow("KORVELIN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.width, size.height, SDL_WINDOW_RESIZABLE));
    if (!window) {
        return {.error = SDL_GetError()};
    }
    std::unique_ptr<WindowPixels> pixels = SharedMemoryPixelsFor(window.get());
    const bool sharesMemory = pixels != nullptr;
    if (!sharesMemory) {
        if (SDL_GetWindowSurface(window.get()) == nullptr) {
            return {.error = SDL_GetError()};
        }
        pixels = std::make_unique<SurfacePixels>(window.get());
    }
    SDL_SetWindowMinimumSize(window.get(), kMinimumWindow.width, kMinimumWindow.height);
    SDL_StartTextInput();
    // The window's first picture covers the exposure and sizes of its opening.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    return {.window = std::unique_ptr<ScreenWindow>(new ScreenWindow(
                std::move(video), std::move(window), std::move(pixels), sharesMemory))};
}

ScreenWindow::ScreenWindow(std::unique_ptr<VideoSubsystem> video, WindowHandle window,
                           std::unique_ptr<WindowPixels> pixels, bool sharesMemory)
    : video_(std::move(video)),
      window_(std::move(window)),
      wait_(window_.get()),
      pixels_(std::move(pixels)),
      sharesMemory_(sharesMemory) {}

void ScreenWindow::Show(const pc::RgbImage& frame, std::span<const screen::Rect> changed) {
    if (frame.width <= 0 || frame.height <= 0) {
        return;
    }
    const std::optional<WindowPixels::Target> target = Pixels();
    if (!target) {
        return;
    }
    if (target->fresh) {
        painter_.Forget();
    }
    const std::vector<screen::Rect> painted = painter_.Paint(frame, changed, target->canvas);
    if (exposed_) {
        const screen::Rect whole{0, 0, target->canvas.size.width, target->canvas.size.height};
        pixels_->Send({&whole, 1});
        exposed_ = false;
    } else {
        pixels_->Send(painted);
    }
}

std::optional<WindowPixels::Target> ScreenWindow::Pixels() {
    std::optional<WindowPixels::Target> target = pixels_->Pixels();
    if (!target && sharesMemory_) {
        pixels_ = std::make_unique<SurfacePixels>(window_.get());
        sharesMemory_ = false;
        target = pixels_->Pixels();
    }
    return target;
}

void ScreenWindow::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    painter_.Forget();
}

screen::Rect ScreenWindow::Picture() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return screen::LetterboxRect({width, height});
}

}  // namespace sdlfe
