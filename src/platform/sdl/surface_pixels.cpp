/*
 * Provides 32-bit pixels to paint the window in and passes the painted areas on to SDL. Pixels
 * picks the window's own surface or a separate canvas and remembers the surface it saw. Send
 * relies on that choice, so it does nothing until Pixels has found a surface.
 */
#include "platform/sdl/surface_pixels.h"

#include <cstdint>
#include <vector>

namespace sdlfe {

std::optional<WindowPixels::Target> SurfacePixels::Pixels() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return std::nullopt;
    }
    bool fresh = surface != surface_;
    surface_ = surface;
    if (PaintsDirectly(surface)) {
        // Send takes a held canvas as the sign to copy, so none may remain when painting goes
        // straight to the surface.
        canvas_.reset();
    }
    SDL_Surface* target = PaintsDirectly(surface) ? surface : CanvasFor(surface, fresh);
    if (target == nullptr) {
        return std::nullopt;
    }
    // SDL counts the pitch in bytes, the canvas in pixels: 2560 bytes become 640.
    const int pitch = target->pitch / 4;
    return Target{.canvas = {.pixels = {static_cast<std::uint32_t*>(target->pixels),
                                        static_cast<std::size_t>(pitch) * target->h},
                             .pitch = pitch,
                             .size = {target->w, target->h}},
                  .fresh = fresh};
}

void SurfacePixels::Send(std::span<const screen::Rect> painted) {
    if (painted.empty() || surface_ == nullptr) {
        return;
    }
    std::vector<SDL_Rect> areas;
    areas.reserve(painted.size());
    for (const screen::Rect& r : painted) {
        areas.push_back({r.x, r.y, r.width, r.height});
    }
    if (canvas_) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        for (SDL_Rect area : areas) {
            // The blit writes the clipped rectangle back into its destination argument; a copy
            // keeps `areas` intact for the update below.
            SDL_Rect to = area;
            SDL_BlitSurface(canvas_.get(), &area, surface, &to);
        }
    }
    SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

bool SurfacePixels::PaintsDirectly(const SDL_Surface* surface) const {
    return surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch % 4 == 0;
}

SDL_Surface* SurfacePixels::CanvasFor(SDL_Surface* surface, bool& fresh) {
    if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) {
        canvas_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
        // A new canvas holds no earlier painting, even when the window's surface is unchanged.
        fresh = true;
    }
    return canvas_.get();
}

}  // namespace sdlfe
