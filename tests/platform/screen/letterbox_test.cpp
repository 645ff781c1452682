/*
 * Checks two size calculations: where a 4:3 picture sits in an output of a given size, and how
 * large the window is at the start for a given desktop. Both tests run tables chosen for rounding,
 * for spare room on one axis and for empty sizes.
 */
#include "platform/screen/letterbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace screen {
namespace {

TEST(Letterbox, CentresTheLargestFourByThreePicture) {
    struct Case {
        Size output;
        Rect picture;
    };
    // Sizes round to the nearest pixel: 800 * 4 / 3 = 1066.67 gives 1067. An odd spare pixel goes
    // to the right or the bottom, so 1068 wide still has x = 0.
    const std::vector<Case> cases = {
        {{1067, 800}, {0, 0, 1067, 800}},
        {{800, 600}, {0, 0, 800, 600}},
        {{1920, 1080}, {240, 0, 1440, 1080}},
        {{1000, 1000}, {0, 125, 1000, 750}},
        {{1066, 800}, {0, 0, 1066, 800}},
        {{1068, 800}, {0, 0, 1067, 800}},
        {{321, 240}, {0, 0, 320, 240}},
        {{320, 241}, {0, 0, 320, 240}},
        {{1, 1}, {0, 0, 1, 1}},
        {{0, 0}, {0, 0, 0, 0}},
        {{640, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.output.width << " x " << c.output.height);
        const Rect picture = LetterboxRect(c.output);
        EXPECT_EQ(picture.x, c.picture.x);
        EXPECT_EQ(picture.y, c.picture.y);
        EXPECT_EQ(picture.width, c.picture.width);
        EXPECT_EQ(picture.height, c.picture.height);
        // Rounding up must not push the picture past the edge of the output.
        EXPECT_LE(picture.x + picture.width, c.output.width);
        EXPECT_LE(picture.y + picture.height, c.output.height);
    }
}

TEST(Letterbox, StartSizeIsTwiceTheTextLinesWhenTheDesktopHasRoom) {
    struct Case {
        Size desktop;
        Size window;
    };
    // The smaller results fit nine tenths of the desktop: 738 * 0.9 = 664.2 gives height 664 and
    // width 885, and 800 * 0.9 = 720 gives height 540. An empty desktop size gives the full 1067 x
    // 800.
    const std::vector<Case> cases = {
        {{1920, 1050}, {1067, 800}}, {{1280, 1024}, {1067, 800}}, {{1024, 738}, {885, 664}},
        {{800, 1200}, {720, 540}},   {{0, 0}, {1067, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.desktop.width << " x " << c.desktop.height);
        const Size window = StartWindowSize(c.desktop);
        EXPECT_EQ(window.width, c.window.width);
        EXPECT_EQ(window.height, c.window.height);
    }
}

}  // namespace
}  // namespace screen
