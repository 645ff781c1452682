#include "platform/sdl/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sdlfe {
namespace {

pc::RgbImage Image(int width, int height, const std::vector<std::uint32_t>& colours) {
    pc::RgbImage image{width, height, {}};
    for (const std::uint32_t c : colours) {
        image.pixels.push_back(static_cast<std::uint8_t>(c >> 16));
        image.pixels.push_back(static_cast<std::uint8_t>(c >> 8));
        image.pixels.push_back(static_cast<std::uint8_t>(c));
    }
    return image;
}

TEST(SharpScaler, WholeMultiplesRepeatEveryDotUnblended) {
    for (const int factor : {1, 2, 3}) {
        SCOPED_TRACE(factor);
        const std::vector<SharpScaler::Tap> taps = SharpScaler::Taps(720, 720 * factor);
        ASSERT_EQ(taps.size(), 720u * factor);
        for (int d = 0; d < 720 * factor; ++d) {
            EXPECT_EQ(taps[d], (SharpScaler::Tap{d / factor, d / factor, 0})) << d;
        }
    }
}

// Between whole multiples a window pixel blends at most two neighbouring dots, each seam between
// two dots is blended in one window pixel at most (plain linear filtering smears it over more),
// and no dot is lost.
TEST(SharpScaler, OtherSizesBlendEachSeamInOnePixelAtMost) {
    struct Case {
        int image;
        int window;
    };
    for (const Case c : {Case{720, 1067}, Case{400, 800 - 1}, Case{400, 1080}, Case{720, 1441},
                         Case{350, 1080}, Case{720, 800}}) {
        SCOPED_TRACE(::testing::Message() << c.image << " -> " << c.window);
        const std::vector<SharpScaler::Tap> taps = SharpScaler::Taps(c.image, c.window);
        std::vector<int> seamPixels(c.image, 0);
        std::vector<bool> shown(c.image, false);
        for (std::size_t d = 0; d < taps.size(); ++d) {
            const SharpScaler::Tap& tap = taps[d];
            shown[tap.first] = true;
            if (tap.weight != 0) {
                EXPECT_EQ(tap.second, tap.first + 1) << d;
                ++seamPixels[tap.first];
                shown[tap.second] = true;
            }
            if (d > 0) {
                EXPECT_GE(tap.first, taps[d - 1].first) << d;
            }
        }
        EXPECT_LE(*std::max_element(seamPixels.begin(), seamPixels.end()), 1);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), false), 0);
    }
}

TEST(SharpScaler, DrawsThePictureAreaOnlyAndBlendsASeamHalfway) {
    const pc::RgbImage image = Image(2, 1, {0x000000, 0xFFFFFF});
    SharpScaler scaler;
    scaler.SetGeometry({2, 1}, {1, 1, 3, 2});
    std::vector<std::uint32_t> canvas(5 * 4, 0xDEADBEEF);
    scaler.Draw(image, {1, 3}, canvas, 5);
    const std::uint32_t x = 0xDEADBEEF;
    const std::vector<std::uint32_t> expected = {
        x, x,        x,        x,        x,  //
        x, 0x000000, 0x808080, 0xFFFFFF, x,  //
        x, 0x000000, 0x808080, 0xFFFFFF, x,  //
        x, x,        x,        x,        x,
    };
    EXPECT_EQ(canvas, expected);
}

TEST(SharpScaler, RowsShowingCoverEveryWindowRowOfChangedImageRows) {
    SharpScaler scaler;
    scaler.SetGeometry({720, 400}, {0, 10, 1067, 800});
    EXPECT_EQ(scaler.RowsShowing(0, 0).top, 10);
    EXPECT_EQ(scaler.RowsShowing(0, 0).bottom, 12);
    EXPECT_EQ(scaler.RowsShowing(399, 399).top, 808);
    EXPECT_EQ(scaler.RowsShowing(399, 399).bottom, 810);
    EXPECT_EQ(scaler.RowsShowing(0, 399).top, 10);
    EXPECT_EQ(scaler.RowsShowing(0, 399).bottom, 810);

    scaler.SetGeometry({720, 400}, {0, 0, 1067, 1000});
    const SharpScaler::Rows rows = scaler.RowsShowing(16, 31);
    const std::vector<SharpScaler::Tap> taps = SharpScaler::Taps(400, 1000);
    for (int y = 0; y < 1000; ++y) {
        const SharpScaler::Tap& tap = taps[y];
        const bool shows = (tap.first >= 16 && tap.first <= 31) ||
                           (tap.weight != 0 && tap.second >= 16 && tap.second <= 31);
        EXPECT_EQ(shows, y >= rows.top && y < rows.bottom) << y;
    }
}

}  // namespace
}  // namespace sdlfe
