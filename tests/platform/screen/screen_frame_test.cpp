/*
 * Checks that a ScreenFrame, updated step by step, holds the same image as a full render and
 * reports the areas that changed. SetUpScreen fills a machine with known text, colours, blinking
 * cells and a cursor. The tests then change the machine, call Update with a blink phase, and
 * compare the image with one made by pc::RenderText. Covers checks the reported areas against the
 * dots that really differ. The first Update of a frame has nothing to compare with, so it must
 * come before the change under test.
 */
#include "platform/screen/screen_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/screen/geometry_printing.h"

namespace screen {
namespace {

// The first member is the cursor's phase and the second that of the blinking cells.
constexpr pc::BlinkPhase kBothOn{true, true};
constexpr pc::BlinkPhase kCursorOff{false, true};
constexpr pc::BlinkPhase kBothOff{false, false};

// A screen of every code in many colours, the cursor at row 3, column 5, and three cells with
// attribute bit 7, blinking: two on row 1, one on row 4.
void SetUpScreen(pc::Machine& machine) {
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            // The number of the cell serves as its character code and wraps at 256, so 2000 cells
            // show each code at least seven times. The mask 0x7F keeps bit 7 clear, so that no
            // cell blinks except those set below.
            const int n = row * 80 + column;
            machine.Vga().text.Put(row, column,
                                   pc::Cell{static_cast<std::uint8_t>(n),
                                            static_cast<std::uint8_t>((n * 5 + row) & 0x7F)});
        }
    }
    for (const auto& [row, column] : {std::pair{1, 2}, std::pair{1, 7}, std::pair{4, 0}}) {
        machine.Vga().text.Put(row, column, pc::Cell{'B', 0x9E});
    }
    // Attribute bit 7 means blinking only in this mode. A case below switches it off to show that
    // the same cells then stay still.
    machine.Video().SetBlinkMode(1);
    machine.Video().SetCursorPosition(0, 3, 5);
}

class ScreenFrameTest : public testing::Test {
  protected:
    void SetUp() override { SetUpScreen(machine); }

    // Renders the fixture's screen from scratch into a new image, as the reference for what the
    // frame should hold.
    pc::RgbImage Rendered(pc::BlinkPhase phase) {
        pc::RgbImage image;
        pc::RenderText(vga, phase, true, image);
        return image;
    }

    pc::Machine machine;
    // Refers into machine, so machine must be declared before it: members are initialised in the
    // order of their declaration.
    pc::VgaAdapter& vga = machine.Vga();
    ScreenFrame frame;
};

// Whether every dot that differs between the two images lies in one of the areas.
bool Covers(const std::vector<Rect>& areas, const pc::RgbImage& before, const pc::RgbImage& after) {
    // Checks one direction only: an area may also hold dots that did not change. Both images must
    // have the same size, since the offsets are worked out from the size of the second.
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            // Three bytes to a dot, row after row: x = 2, y = 1 in an image 720 wide is at (720 +
            // 2) * 3 = 2166.
            const std::size_t at = (static_cast<std::size_t>(y) * after.width + x) * 3;
            const bool differs = before.pixels[at] != after.pixels[at] ||
                                 before.pixels[at + 1] != after.pixels[at + 1] ||
                                 before.pixels[at + 2] != after.pixels[at + 2];
            const bool covered = std::any_of(areas.begin(), areas.end(), [&](const Rect& r) {
                return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            });
            if (differs && !covered) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(ScreenFrameTest, TheFirstUpdateRendersTheWholeFrame) {
    EXPECT_EQ(frame.Update(vga, kBothOn), (std::vector<Rect>{{0, 0, 720, 400}}));
    EXPECT_EQ(frame.Image(), Rendered(kBothOn));
}

// After each change the frame is the one a full render gives, and the areas returned hold every
// dot that changed; where only the blink phase moved, they are exactly the cells that blink.
TEST_F(ScreenFrameTest, EachChangeRendersAndReportsWhatItChanged) {
    using Change = std::function<void(pc::Machine&)>;
    // One change between two updates. The second update uses the given phase, so a case can change
    // the machine, the phase or both.
    struct Case {
        std::string what;
        Change setup;  // before the frame is brought up to date in phase kBothOn
        Change change;
        pc::BlinkPhase phase;
        std::vector<Rect> areas;  // checked when not empty
        // Set where Update must report no areas. An empty list above cannot say this, as it only
        // means that the exact areas are not checked.
        bool nothingChanged = false;
    };
    const Change none = [](pc::Machine&) {};
    // Areas are in pixels, with cells of 9 x 16: the cursor at row 3, column 5 is at x = 45, y =
    // 48. The blinking cells in columns 2 and 7 of row 1 are too far apart to join, so they stay
    // two areas.
    const std::vector<Case> cases = {
        {"nothing", none, none, kBothOn, {}, true},
        {"the cursor's phase", none, none, kCursorOff, {{5 * 9, 3 * 16, 9, 16}}},
        {"both phases: the cursor and the blinking cells, row by row",
         none,
         none,
         kBothOff,
         {{2 * 9, 16, 9, 16}, {7 * 9, 16, 9, 16}, {5 * 9, 3 * 16, 9, 16}, {0, 4 * 16, 9, 16}}},
        {"both phases with blinking off: the cursor only",
         [](pc::Machine& m) { m.Video().SetBlinkMode(0); },
         none,
         kBothOff,
         {{5 * 9, 3 * 16, 9, 16}}},
        {"the cursor's phase with the cursor hidden",
         [](pc::Machine& m) { m.Video().SetCursorShape(0x2000); },
         none,
         kCursorOff,
         {},
         true},
        {"a cell's background: that cell",
         none,
         [](pc::Machine& m) { m.Vga().text.PutAttribute(10, 4, 0x47); },
         kBothOn,
         {{4 * 9, 10 * 16, 9, 16}}},
        {"a character and the cursor moved along: one area",
         none,
         [](pc::Machine& m) {
             // The cursor leaves column 5 and appears in column 6, so both cells change and join
             // into one area 18 pixels wide.
             m.Vga().text.PutCharacter(3, 5, 'q');
             m.Video().SetCursorPosition(0, 3, 6);
         },
         kBothOn,
         {{5 * 9, 3 * 16, 2 * 9, 16}}},
        {"a glyph of the font in use",
         none,
         [](pc::Machine& m) {
             // Changes the glyph and no cell, so a comparison of the text alone would miss it.
             // Every cell that shows 'C' has to be drawn again.
             auto slot = m.Vga().generator.Slot(0, 'C');
             std::fill(slot.begin(), slot.end(), std::uint8_t{0xFF});
         },
         kBothOn,
         {}},
        {"a glyph of a bank not shown",
         none,
         [](pc::Machine& m) { m.Vga().generator.Slot(5, 'A')[3] = 0xFF; },
         kBothOn,
         {},
         true},
        {"a DAC register",
         none,
         [](pc::Machine& m) {
             // Cells keep their attributes here and only the colour behind them changes, so this
             // too must be noticed without any change in the text.
             m.Vga().dac.SetRegister(1, {63, 0, 0});
         },
         kBothOn,
         {}},
        {"the cursor moved, and its phase",
         none,
         [](pc::Machine& m) { m.Video().SetCursorPosition(0, 7, 70); },
         kCursorOff,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a machine and a frame of its own, because setup and change alter them for
        // good.
        pc::Machine fresh;
        SetUpScreen(fresh);
        c.setup(fresh);
        ScreenFrame tracked;
        tracked.Update(fresh.Vga(), kBothOn);
        // A copy, because the next Update changes the frame's image and Covers needs the old one.
        const pc::RgbImage before = tracked.Image();

        c.change(fresh);
        const std::vector<Rect> areas = tracked.Update(fresh.Vga(), c.phase);
        pc::RgbImage after;
        pc::RenderText(fresh.Vga(), c.phase, true, after);
        EXPECT_EQ(tracked.Image(), after);
        EXPECT_TRUE(Covers(areas, before, after));
        EXPECT_EQ(areas.empty(), c.nothingChanged) << ::testing::PrintToString(areas);
        if (!c.areas.empty()) {
            EXPECT_EQ(areas, c.areas);
        }
        // An update must also remember what it has drawn. Otherwise the same change would be
        // reported again on each later call.
        EXPECT_EQ(tracked.Update(fresh.Vga(), c.phase), std::vector<Rect>{})
            << "and nothing more the next time";
    }
}

TEST_F(ScreenFrameTest, ANewScreenSizeRendersTheWholeFrame) {
    frame.Update(vga, kBothOn);
    pc::Machine shorter(pc::StartState{43, pc::kColourTextMode});
    // Makes sure that the height really differs from the 400 lines of the first screen, as the
    // test would prove nothing with equal sizes.
    ASSERT_NE(shorter.Vga().crtc.Rows() * shorter.Vga().crtc.CharacterHeight(), 400);
    const int height = shorter.Vga().crtc.Rows() * shorter.Vga().crtc.CharacterHeight();
    EXPECT_EQ(frame.Update(shorter.Vga(), kBothOn), (std::vector<Rect>{{0, 0, 720, height}}));
    pc::RgbImage expected;
    pc::RenderText(shorter.Vga(), kBothOn, true, expected);
    EXPECT_EQ(frame.Image(), expected);
}

}  // namespace
}  // namespace screen
