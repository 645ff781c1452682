// The window's pixels in SDL's window surface, on any video driver.
#pragma once

#include <optional>
#include <span>

#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_pixels.h"

namespace sdlfe {

// Paints straight into the window's surface when it holds 32-bit 00RRGGBBh pixels, else into a
// canvas of that format that is copied over; SDL hands the areas over and waits for the window
// system to take them.
class SurfacePixels final : public WindowPixels {
  public:
    explicit SurfacePixels(SDL_Window* window) : window_(window) {}

    std::optional<Target> Pixels() override;
    void Send(std::span<const screen::Rect> painted) override;

  private:
    bool PaintsDirectly(const SDL_Surface* surface) const;
    SDL_Surface* CanvasFor(SDL_Surface* surface, bool& fresh);

    SDL_Window* window_;
    SurfaceHandle canvas_;
    const SDL_Surface* surface_ = nullptr;
};

}  // namespace sdlfe
