/*
 * Checks that repainting just what changed leaves the same window as painting the whole frame. A
 * machine's video state goes through ScreenFrame::Update, which returns the rectangles of dots
 * that changed; the painter scales these onto a canvas and returns the window areas it painted.
 * The tests compare the pixels with those of a fresh painter, and the areas with what a
 * SharpScaler of the same geometry gives. Frame, painter and window keep their state between
 * steps, so each update has to reach the window before the next one.
 */
#include "platform/sdl/picture_painter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/screen/geometry_printing.h"
#include "platform/screen/screen_frame.h"

namespace sdlfe {
namespace {

// The first flag stands for the cursor, the second for the blinking characters, as the steps below
// use them.
constexpr pc::BlinkPhase kBothOn{true, true};
constexpr pc::BlinkPhase kCursorOff{false, true};
constexpr pc::BlinkPhase kBothOff{false, false};

// A window's pixels with room to spare on the right of every row, as a surface's pitch leaves.
struct Window {
    // The fill colour is not the black of the bars, so both a bar left unpainted and a write into
    // the three spare pixels of a row show up.
    explicit Window(screen::Size size) : size(size), pitch(size.width + 3) {
        pixels.assign(static_cast<std::size_t>(pitch) * size.height, 0x00ABCDEF);
    }
    PicturePainter::Canvas Canvas() { return {pixels, pitch, size}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * pitch + x]; }

    screen::Size size;
    int pitch;
    std::vector<std::uint32_t> pixels;
};

// The window as a painter that never painted it before paints the frame.
Window PaintedAfresh(const pc::RgbImage& frame, screen::Size size) {
    Window window(size);
    PicturePainter painter;
    painter.Paint(frame, {}, window.Canvas());
    return window;
}

void ExpectSamePicture(const Window& actual, const Window& expected) {
    int wrong = 0;
    for (int y = 0; y < actual.size.height; ++y) {
        for (int x = 0; x < actual.size.width; ++x) {
            // Each differing pixel is counted but just the first three are reported, so that a
            // shifted picture does not flood the output.
            if (actual.At(x, y) != expected.At(x, y) && ++wrong <= 3) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << actual.At(x, y)
                              << " instead of " << expected.At(x, y);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

const std::vector<screen::Size> kWindows = {{921, 691},  {1066, 800}, {1440, 1080},
                                            {1200, 600}, {640, 900},  {320, 240}};

TEST(PicturePainter, PaintsTheWholeWindowFirstWithBlackBars) {
    pc::Machine machine;
    screen::ScreenFrame frame;
    frame.Update(machine.Vga(), kBothOn);
    for (const screen::Size size : kWindows) {
        SCOPED_TRACE(::testing::PrintToString(size));
        Window window(size);
        PicturePainter painter;
        EXPECT_EQ(painter.Paint(frame.Image(), {}, window.Canvas()),
                  (std::vector<screen::Rect>{{0, 0, size.width, size.height}}));
        const screen::Rect picture = screen::LetterboxRect(size);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const bool inside = x >= picture.x && x < picture.x + picture.width &&
                                    y >= picture.y && y < picture.y + picture.height;
                if (!inside) {
                    ASSERT_EQ(window.At(x, y), 0u) << "bar pixel " << x << "," << y;
                }
            }
            // The first spare pixel of the row must still have the fill colour: at 921 wide the
            // pitch is 924, so row 1 is checked at index 924 + 921 = 1845.
            ASSERT_EQ(window.pixels[static_cast<std::size_t>(y) * window.pitch + size.width],
                      0x00ABCDEFu)
                << "past the end of row " << y;
        }
    }
}

// Blink ticks, typing and a font change, each painted as only what changed: the window ends up
// as a full redraw of the same frame paints it, and a blink tick paints no more than the cells.
TEST(PicturePainter, PaintingWhatChangedGivesTheFullRedrawsPixels) {
    struct Step {
        std::string what;
        std::function<void(pc::Machine&)> change;
        pc::BlinkPhase phase;
        bool blinkOnly;
    };
    // With the machine left alone, a step differs from the one before it in the blink phase alone,
    // so the order of the steps matters.
    const auto none = [](pc::Machine&) {};
    const std::vector<Step> steps = {
        {"the cursor off", none, kCursorOff, true},
        {"the cursor and the blinking characters off", none, kBothOff, true},
        {"all on again", none, kBothOn, true},
        {"a character typed", [](pc::Machine& m) { m.Vga().text.PutCharacter(12, 40, 'X'); },
         kBothOn, false},
        {"a glyph changed", [](pc::Machine& m) { m.Vga().generator.Slot(0, 'X')[5] = 0x81; },
         kCursorOff, false},
        {"the cursor moved", [](pc::Machine& m) { m.Video().SetCursorPosition(0, 24, 79); },
         kBothOn, false},
        {"the cursor off in the corner", none, kCursorOff, true},
    };
    for (const screen::Size size : kWindows) {
        SCOPED_TRACE(::testing::PrintToString(size));
        pc::Machine machine;
        // Attribute 0x9C has the blink bit 0x80 set. Columns 0, 3 and so on up to 78 get the
        // character, so column 40, typed into later, and the cursor's column 41 start without it.
        for (int column = 0; column < 80; column += 3) {
            machine.Vga().text.Put(12, column, pc::Cell{'X', 0x9C});
        }
        machine.Video().SetCursorPosition(0, 12, 41);
        screen::ScreenFrame frame;
        frame.Update(machine.Vga(), kBothOn);
        Window window(size);
        PicturePainter painter;
        painter.Paint(frame.Image(), {}, window.Canvas());
        // The test's own scaler gives the window areas to expect, so it needs the painter's
        // geometry: 720 x 400 dots in the letterboxed picture.
        SharpScaler scaler;
        scaler.SetGeometry({720, 400}, screen::LetterboxRect(size));

        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.change(machine);
            const std::vector<screen::Rect> changed = frame.Update(machine.Vga(), step.phase);
            const std::vector<screen::Rect> painted =
                painter.Paint(frame.Image(), changed, window.Canvas());
            ExpectSamePicture(window, PaintedAfresh(frame.Image(), size));
            ASSERT_EQ(painted.size(), changed.size());
            for (std::size_t i = 0; i < changed.size(); ++i) {
                EXPECT_EQ(painted[i], scaler.AreaShowing(changed[i]));
            }
            if (step.blinkOnly) {
                for (const screen::Rect& area : changed) {
                    EXPECT_EQ(area.height, 16) << "one text row";
                }
            }
        }
    }
}

TEST(PicturePainter, PaintsEverythingAgainForANewSizeOrWhenItForgot) {
    pc::Machine machine;
    screen::ScreenFrame frame;
    frame.Update(machine.Vga(), kBothOn);
    const std::vector<screen::Rect> nothing;
    Window small({800, 600});
    Window large({1066, 800});
    PicturePainter painter;
    painter.Paint(frame.Image(), nothing, small.Canvas());
    // The canvas has the size painted before and no change is listed, so nothing is painted and
    // the returned list is empty.
    EXPECT_EQ(painter.Paint(frame.Image(), nothing, small.Canvas()), nothing);
    EXPECT_EQ(painter.Paint(frame.Image(), nothing, large.Canvas()),
              (std::vector<screen::Rect>{{0, 0, 1066, 800}}));
    ExpectSamePicture(large, PaintedAfresh(frame.Image(), large.size));
    painter.Forget();
    EXPECT_EQ(painter.Paint(frame.Image(), nothing, large.Canvas()),
              (std::vector<screen::Rect>{{0, 0, 1066, 800}}));

    // The window keeps its size here and the list of changes is still empty, so the new size of
    // the image alone must cause the full repaint.
    pc::Machine shorter(pc::StartState{43, pc::kColourTextMode});
    frame.Update(shorter.Vga(), kBothOn);
    EXPECT_EQ(painter.Paint(frame.Image(), nothing, large.Canvas()),
              (std::vector<screen::Rect>{{0, 0, 1066, 800}}))
        << "a frame of another size";
    ExpectSamePicture(large, PaintedAfresh(frame.Image(), large.size));
}

}  // namespace
}  // namespace sdlfe
