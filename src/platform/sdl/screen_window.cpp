#include "platform/sdl/screen_window.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/sdl/changed_rows.h"

namespace sdlfe {

namespace {

constexpr Size kMinimumWindow{320, 240};

// SDL's own signal handlers stay: an interrupt or termination signal from outside becomes a quit
// request, which the program hears as a closed window, so it asks about unsaved work instead of
// dying with it. And the screen saver may start while the editor sits idle for hours.
void SetHints() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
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

Size StartSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return StartWindowSize({});
    }
    return StartWindowSize({usable.w, usable.h});
}

void CopyToWindow(SDL_Surface* canvas, SDL_Surface* surface, SDL_Rect area) {
    SDL_Rect target = area;
    SDL_BlitSurface(canvas, &area, surface, &target);
}

}  // namespace

ScreenWindow::Opened ScreenWindow::Open() {
    SetHints();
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
    const Size size = StartSize();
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
    return {.window = std::unique_ptr<ScreenWindow>(
                new ScreenWindow(std::move(video), std::move(window)))};
}

ScreenWindow::ScreenWindow(std::unique_ptr<VideoSubsystem> video, WindowHandle window)
    : video_(std::move(video)), window_(std::move(window)) {}

void ScreenWindow::Show(const pc::RgbImage& image) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr || image.width <= 0 || image.height <= 0) {
        return;
    }
    const bool sameLayout = upToDate_ && canvas_ && canvas_->w == surface->w &&
                            canvas_->h == surface->h && image.width == shown_.width &&
                            image.height == shown_.height;
    if (sameLayout) {
        const std::optional<RowSpan> changed = ChangedRows(shown_, image);
        if (!changed) {
            return;
        }
        DrawRows(image, surface, changed->first, changed->last);
    } else if (!DrawAll(image, surface)) {
        return;
    }
    shown_ = image;
    upToDate_ = true;
}

void ScreenWindow::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    upToDate_ = false;
}

bool ScreenWindow::DrawAll(const pc::RgbImage& image, SDL_Surface* surface) {
    if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) {
        canvas_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
        if (!canvas_) {
            return false;
        }
    }
    SDL_FillRect(canvas_.get(), nullptr, 0);
    picture_ = LetterboxRect({surface->w, surface->h});
    scaler_.SetGeometry({image.width, image.height}, picture_);
    DrawCanvasRows(image, {picture_.y, picture_.y + picture_.height});
    CopyToWindow(canvas_.get(), surface, {0, 0, surface->w, surface->h});
    SDL_UpdateWindowSurface(window_.get());
    return true;
}

void ScreenWindow::DrawRows(const pc::RgbImage& image, SDL_Surface* surface, int firstRow,
                            int lastRow) {
    const SharpScaler::Rows rows = scaler_.RowsShowing(firstRow, lastRow);
    DrawCanvasRows(image, rows);
    const SDL_Rect band{picture_.x, rows.top, picture_.width, rows.bottom - rows.top};
    CopyToWindow(canvas_.get(), surface, band);
    SDL_UpdateWindowSurfaceRects(window_.get(), &band, 1);
}

void ScreenWindow::DrawCanvasRows(const pc::RgbImage& image, SharpScaler::Rows rows) {
    const int pitch = canvas_->pitch / 4;
    const std::span<std::uint32_t> pixels(static_cast<std::uint32_t*>(canvas_->pixels),
                                          static_cast<std::size_t>(pitch) * canvas_->h);
    scaler_.Draw(image, rows, pixels, pitch);
}

}  // namespace sdlfe
