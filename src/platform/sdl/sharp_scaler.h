// Enlarges the emulated screen's image into the window's picture area, keeping its dots crisp.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/pc/renderer.h"
#include "platform/sdl/letterbox.h"

namespace sdlfe {

// At a whole multiple of the image size every dot becomes a block of equal pixels. At any other
// size only the seams between neighbouring dots are blended, over less than one window pixel, so
// the pixels of a glyph look even without the uneven widths that plain repetition gives.
class SharpScaler {
  public:
    void SetGeometry(Size image, Rect destination);

    // The window rows [top, bottom) whose colours depend on the image rows firstRow..lastRow.
    struct Rows {
        int top = 0;
        int bottom = 0;
    };
    Rows RowsShowing(int firstRow, int lastRow) const;

    // Draws the window rows [rows.top, rows.bottom) of the picture into `canvas`, 32-bit pixels
    // 00RRGGBBh with `pitch` pixels from one row to the next.
    void Draw(const pc::RgbImage& image, Rows rows, std::span<std::uint32_t> canvas,
              int pitch) const;

    // The image dots that one window pixel is blended from, along one axis: `second` counts
    // `weight` / 256.
    struct Tap {
        int first = 0;
        int second = 0;
        int weight = 0;
        friend bool operator==(const Tap&, const Tap&) = default;
    };
    static std::vector<Tap> Taps(int imageLength, int destinationLength);

  private:
    Rect destination_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
};

}  // namespace sdlfe
