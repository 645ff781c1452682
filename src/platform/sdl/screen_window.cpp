#include "platform/sdl/screen_window.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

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

SDL_Rect ToSdl(const screen::Rect& r) {
    return {r.x, r.y, r.width, r.height};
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
    if (SDL_GetWindowSurface(window.get()) == nullptr) {
        return {.error = SDL_GetError()};
    }
    SDL_SetWindowMinimumSize(window.get(), kMinimumWindow.width, kMinimumWindow.height);
    SDL_StartTextInput();
    // The window's first picture covers the exposure and sizes of its opening.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    return {.window = std::unique_ptr<ScreenWindow>(
                new ScreenWindow(std::move(video), std::move(window)))};
}

ScreenWindow::ScreenWindow(std::unique_ptr<VideoSubsystem> video, WindowHandle window)
    : video_(std::move(video)), window_(std::move(window)), wait_(window_.get()) {}

void ScreenWindow::Show(const pc::RgbImage& frame, std::span<const screen::Rect> changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr || frame.width <= 0 || frame.height <= 0) {
        return;
    }
    if (surface != surface_) {
        painter_.Forget();
        surface_ = surface;
    }
    SDL_Surface* target = PaintsDirectly(surface) ? surface : CanvasFor(surface);
    if (target == nullptr) {
        return;
    }
    const int pitch = target->pitch / 4;
    const PicturePainter::Canvas canvas{.pixels = {static_cast<std::uint32_t*>(target->pixels),
                                                   static_cast<std::size_t>(pitch) * target->h},
                                        .pitch = pitch,
                                        .size = {target->w, target->h}};
    std::vector<SDL_Rect> painted;
    for (const screen::Rect& area : painter_.Paint(frame, changed, canvas)) {
        painted.push_back(ToSdl(area));
    }
    if (target != surface) {
        for (SDL_Rect area : painted) {
            SDL_Rect to = area;
            SDL_BlitSurface(target, &area, surface, &to);
        }
    }
    if (exposed_) {
        SDL_UpdateWindowSurface(window_.get());
        exposed_ = false;
    } else if (!painted.empty()) {
        SDL_UpdateWindowSurfaceRects(window_.get(), painted.data(),
                                     static_cast<int>(painted.size()));
    }
}

void ScreenWindow::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    painter_.Forget();
}

bool ScreenWindow::PaintsDirectly(const SDL_Surface* surface) const {
    return surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch % 4 == 0;
}

SDL_Surface* ScreenWindow::CanvasFor(SDL_Surface* surface) {
    if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) {
        canvas_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
        painter_.Forget();
    }
    return canvas_.get();
}

screen::Rect ScreenWindow::Picture() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return screen::LetterboxRect({width, height});
}

}  // namespace sdlfe
