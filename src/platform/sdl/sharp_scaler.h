// Enlarges the emulated screen's image into the window's picture area, keeping its dots crisp.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pc/renderer.h"
#include "platform/screen/letterbox.h"

namespace sdlfe {

// At a whole multiple of the image size every dot becomes a block of equal pixels. At any other
// size only the seams between neighbouring dots are blended, over less than one window pixel, so
// the pixels of a glyph look even without the uneven widths that plain repetition gives.
//
// Each image row is scaled across once; a window row is then a copy of one scaled row, or, at a
// seam between two image rows, a blend of two.
class SharpScaler {
  public:
    void SetGeometry(screen::Size image, screen::Rect destination);

    // The window area whose pixels depend on the image dots in `dots`; empty when none do.
    screen::Rect AreaShowing(screen::Rect dots) const;

    // Draws the part `area` of the picture (window coordinates, within the destination) into
    // `canvas`, 32-bit pixels 00RRGGBBh with `pitch` pixels from one row to the next.
    void Draw(const pc::RgbImage& image, screen::Rect area, std::span<std::uint32_t> canvas,
              int pitch);

    // The image dots that one window pixel is blended from, along one axis: `second` counts
    // `weight` / 256.
    struct Tap {
        int first = 0;
        int second = 0;
        int weight = 0;
        friend bool operator==(const Tap&, const Tap&) = default;
    };
    static std::vector<Tap> Taps(int imageLength, int destinationLength);

    // For each image dot along one axis, where the window pixels showing it begin and end.
    struct Reach {
        std::vector<int> begin;
        std::vector<int> end;
    };

  private:
    // One image row scaled across the columns of the area being drawn: in the window row it was
    // drawn into, or in its own room when a window row blends it with another.
    struct ScaledRow {
        int imageRow = -1;
        const std::uint32_t* pixels = nullptr;
        std::vector<std::uint32_t> room;
    };
    // The image row scaled, drawn into `into` (or the row's own room, when null) unless it is kept.
    const std::uint32_t* Across(const pc::RgbImage& image, int imageRow, int left, int width,
                                std::uint32_t* into);

    screen::Rect destination_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    Reach columnReach_;
    Reach rowReach_;
    // Window rows ask for image rows in rising order and blend neighbours only, so an image row
    // kept in the slot of its parity is never overwritten while it is still needed.
    std::array<ScaledRow, 2> scaled_;
    // The columns' taps, field by field.
    std::vector<std::uint32_t> columnWeights_;
    std::vector<int> columnFirst_;
    std::vector<int> columnSecond_;
    // For each image dot, the first window column (from the destination's left) whose taps reach
    // a later dot: a run of like dots ending at that dot fills the columns up to it.
    std::vector<int> runColumnsEnd_;
    // Room for Across: an image row's dots packed, and after them a pixel that no dot has.
    std::vector<std::uint32_t> packed_;
};

}  // namespace sdlfe
