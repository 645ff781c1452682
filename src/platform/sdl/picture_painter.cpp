/*
 * Scales a frame into the canvas and reports which window rectangles were written. A full paint
 * fixes the picture's place and the scaler's geometry; later partial paints depend on both, so one
 * full paint must come first. Changed areas arrive in frame dots and leave in window pixels.
 */
#include "platform/sdl/picture_painter.h"

#include <algorithm>

namespace sdlfe {

namespace {

// Nothing is clipped: the area must lie inside the canvas.
void Fill(PicturePainter::Canvas canvas, screen::Rect area, std::uint32_t colour) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::uint32_t* row = canvas.pixels.data() + static_cast<std::size_t>(y) * canvas.pitch;
        std::fill(row + area.x, row + area.x + area.width, colour);
    }
}

}  // namespace

std::vector<screen::Rect> PicturePainter::Paint(const pc::RgbImage& frame,
                                                std::span<const screen::Rect> changed,
                                                Canvas canvas) {
    const screen::Size frameSize{frame.width, frame.height};
    if (!painted_ || canvas.size != window_ || frameSize != frame_) {
        PaintAll(frame, canvas);
        // The bars were written too, so the whole window is reported, not just the picture.
        return {screen::Rect{0, 0, canvas.size.width, canvas.size.height}};
    }
    std::vector<screen::Rect> painted;
    for (const screen::Rect& dots : changed) {
        const screen::Rect area = scaler_.AreaShowing(dots);
        // Dots outside the frame give an empty area, which is neither drawn nor reported.
        if (area.width > 0 && area.height > 0) {
            scaler_.Draw(frame, area, canvas.pixels, canvas.pitch);
            painted.push_back(area);
        }
    }
    return painted;
}

// The bars are filled around the picture, not under it, so that every pixel is written once.
void PicturePainter::PaintAll(const pc::RgbImage& frame, Canvas canvas) {
    window_ = canvas.size;
    frame_ = {frame.width, frame.height};
    picture_ = screen::LetterboxRect(canvas.size);
    scaler_.SetGeometry(frame_, picture_);
    constexpr std::uint32_t kBlack = 0;
    const screen::Rect& p = picture_;
    Fill(canvas, {0, 0, window_.width, p.y}, kBlack);
    Fill(canvas, {0, p.y + p.height, window_.width, window_.height - p.y - p.height}, kBlack);
    // With an 800 x 600 picture at x = 100 in a 1000 x 600 window, the side bars cover columns
    // 0-99 and 900-999, and the bars above and below have no rows.
    Fill(canvas, {0, p.y, p.x, p.height}, kBlack);
    Fill(canvas, {p.x + p.width, p.y, window_.width - p.x - p.width, p.height}, kBlack);
    scaler_.Draw(frame, picture_, canvas.pixels, canvas.pitch);
    painted_ = true;
}

}  // namespace sdlfe
