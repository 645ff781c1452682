/*
 * Checks the scaler that enlarges or shrinks an image of dots to a picture in a window. Along each
 * axis SharpScaler::Taps gives one tap per window pixel: two dots and the weight of the second.
 * The tests first check the taps alone, then use them to work out each pixel independently and
 * compare it with what Draw wrote, and finally derive from them the area AreaShowing must return.
 * A scaler is given its geometry before it draws or answers, and the picture passed to Draw is
 * placed in window coordinates.
 */
#include "platform/sdl/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/screen/geometry_printing.h"

namespace sdlfe {
namespace {

// Splits each 0xRRGGBB colour into the red, green and blue bytes the image stores. The caller
// gives width times height colours, row by row; the count is not checked.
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
            // With weight 0 the second dot adds nothing, and it is expected to equal the first. At
            // factor 3, window pixel 7 shows dot 7 / 3 = 2 alone.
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
    // The sizes include one pixel less than twice the image (400 to 799) and one more (720 to
    // 1441), next to the whole multiples where no blending is needed.
    for (const Case c : {Case{720, 1067}, Case{400, 800 - 1}, Case{400, 1080}, Case{720, 1441},
                         Case{350, 1080}, Case{720, 800}}) {
        SCOPED_TRACE(::testing::Message() << c.image << " -> " << c.window);
        const std::vector<SharpScaler::Tap> taps = SharpScaler::Taps(c.image, c.window);
        std::vector<int> seamPixels(c.image, 0);
        std::vector<bool> shown(c.image, false);
        for (std::size_t d = 0; d < taps.size(); ++d) {
            const SharpScaler::Tap& tap = taps[d];
            shown[tap.first] = true;
            // A seam is counted under its left or upper dot. With weight 0 the second dot does not
            // show, so it must not count as shown.
            if (tap.weight != 0) {
                EXPECT_EQ(tap.second, tap.first + 1) << d;
                ++seamPixels[tap.first];
                shown[tap.second] = true;
            }
            if (d > 0) {
                // The taps never step back, so the picture is not mirrored or shuffled along the
                // axis.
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
    // Two dots over three pixels give each dot one and a half, so the middle pixel takes half of
    // both: (0 * 128 + 255 * 128 + 128) >> 8 = 128, which is 0x80. The single image row fills both
    // picture rows. The last argument is the canvas's pitch in pixels, and the frame of untouched
    // pixels around the picture shows any write outside it.
    scaler.Draw(image, {1, 1, 3, 2}, canvas, 5);
    const std::uint32_t x = 0xDEADBEEF;
    const std::vector<std::uint32_t> expected = {
        x, x,        x,        x,        x,  //
        x, 0x000000, 0x808080, 0xFFFFFF, x,  //
        x, 0x000000, 0x808080, 0xFFFFFF, x,  //
        x, x,        x,        x,        x,
    };
    EXPECT_EQ(canvas, expected);
}

// Dots of every colour, so that a pixel taken from the wrong dot or channel shows.
pc::RgbImage NoisyImage(int width, int height) {
    pc::RgbImage image{width, height, std::vector<std::uint8_t>(width * height * 3u)};
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : image.pixels) {
        // The unsigned arithmetic wraps at 32 bits, as this kind of generator needs. The byte is
        // taken from bits 16 to 23, because the lowest bits repeat after a few steps.
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return image;
}

// A window pixel by the scaler's definition: the image row's two dots blended across, then the
// two rows blended down, each channel rounded at each step.
std::uint32_t DefinedPixel(const pc::RgbImage& image, const SharpScaler::Tap& row,
                           const SharpScaler::Tap& column) {
    auto channel = [&](int imageRow, int dot, int c) {
        return int{image.pixels[(static_cast<std::size_t>(imageRow) * image.width + dot) * 3 + c]};
    };
    auto mix = [](int a, int b, int weight) {
        // The weight counts in 256ths and adding 128 rounds to the nearest value. Weight 0 gives
        // back a unchanged, since (a * 256 + 128) >> 8 is a.
        return (a * (256 - weight) + b * weight + 128) >> 8;
    };
    std::uint32_t pixel = 0;
    for (int c = 0; c < 3; ++c) {
        // Blending across before down is part of the definition, because each step rounds. With
        // both weights 128, an upper pair 0, 1 and a lower pair 2, 1 give 1 and 2 across, then 2;
        // blending down first would give 1 and 1, then 1.
        const int upper = mix(channel(row.first, column.first, c),
                              channel(row.first, column.second, c), column.weight);
        const int lower = mix(channel(row.second, column.first, c),
                              channel(row.second, column.second, c), column.weight);
        // Red goes in first and ends up in bits 16 to 23, with the top byte zero.
        pixel = pixel << 8 | static_cast<std::uint32_t>(mix(upper, lower, row.weight));
    }
    return pixel;
}

struct Geometry {
    screen::Size image;
    screen::Size window;
};

// Lets a failure name its geometry, both through PrintToString and when streamed into a trace
// message.
std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << ::testing::PrintToString(g.image) << " in " << ::testing::PrintToString(g.window);
}

// Windows of every kind: seams across and down (921 x 691, the start size 1066 x 800), twice
// across and seams down (full screen at 1440 x 1080), whole multiples, smaller than the image,
// the smallest window; the 350-line modes' image too.
const std::vector<Geometry> kGeometries = {
    {{720, 400}, {921, 691}},  {{720, 400}, {1066, 800}}, {{720, 400}, {1440, 1080}},
    {{720, 400}, {1440, 800}}, {{720, 400}, {720, 540}},  {{720, 400}, {640, 480}},
    {{720, 400}, {320, 240}},  {{720, 344}, {1200, 900}}, {{720, 400}, {2000, 1000}},
};

// Every pixel of the picture is the defined one, and nothing outside the picture is touched.
TEST(SharpScaler, DrawsEveryPixelAsDefined) {
    for (const Geometry& g : kGeometries) {
        SCOPED_TRACE(::testing::PrintToString(g));
        const pc::RgbImage image = NoisyImage(g.image.width, g.image.height);
        const screen::Rect picture = screen::LetterboxRect(g.window);
        SharpScaler scaler;
        scaler.SetGeometry(g.image, picture);
        // A defined pixel has a zero top byte, so this value cannot be mistaken for a drawn one.
        constexpr std::uint32_t kUntouched = 0xDEADBEEF;
        std::vector<std::uint32_t> canvas(
            static_cast<std::size_t>(g.window.width) * g.window.height, kUntouched);
        scaler.Draw(image, picture, canvas, g.window.width);

        const std::vector<SharpScaler::Tap> rows =
            SharpScaler::Taps(g.image.height, picture.height);
        const std::vector<SharpScaler::Tap> columns =
            SharpScaler::Taps(g.image.width, picture.width);
        int wrong = 0;
        for (int y = 0; y < g.window.height; ++y) {
            for (int x = 0; x < g.window.width; ++x) {
                const bool inside = x >= picture.x && x < picture.x + picture.width &&
                                    y >= picture.y && y < picture.y + picture.height;
                // The taps count from the picture's corner, not the window's, so the picture's
                // offset is taken off before the lookup.
                const std::uint32_t expected =
                    inside ? DefinedPixel(image, rows[y - picture.y], columns[x - picture.x])
                           : kUntouched;
                const std::uint32_t actual =
                    canvas[static_cast<std::size_t>(y) * g.window.width + x];
                if (actual != expected && ++wrong <= 3) {
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << actual
                                  << " instead of " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A part drawn alone is drawn as in the whole picture, and only that part is.
TEST(SharpScaler, DrawsAnAreaAsInTheWholePicture) {
    for (const Geometry& g : kGeometries) {
        SCOPED_TRACE(::testing::PrintToString(g));
        const pc::RgbImage image = NoisyImage(g.image.width, g.image.height);
        const screen::Rect picture = screen::LetterboxRect(g.window);
        SharpScaler scaler;
        scaler.SetGeometry(g.image, picture);
        const auto pixels = static_cast<std::size_t>(g.window.width) * g.window.height;
        std::vector<std::uint32_t> whole(pixels, 0);
        scaler.Draw(image, picture, whole, g.window.width);

        // The area starts a third across and halfway down, away from the picture's corner, so that
        // a Draw which began its taps at the area instead of the picture would give other pixels.
        const screen::Rect area{picture.x + picture.width / 3, picture.y + picture.height / 2,
                                picture.width / 4, 7};
        std::vector<std::uint32_t> part(pixels, 0);
        scaler.Draw(image, area, part, g.window.width);
        for (int y = 0; y < g.window.height; ++y) {
            for (int x = 0; x < g.window.width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * g.window.width + x;
                const bool inside = x >= area.x && x < area.x + area.width && y >= area.y &&
                                    y < area.y + area.height;
                ASSERT_EQ(part[at], inside ? whole[at] : 0u) << x << "," << y;
            }
        }
    }
}

// The window pixels along one axis whose taps reach the dots first..last, by the definition.
std::vector<int> PixelsShowing(const std::vector<SharpScaler::Tap>& taps, int first, int last) {
    std::vector<int> pixels;
    for (int d = 0; d < static_cast<int>(taps.size()); ++d) {
        const SharpScaler::Tap& tap = taps[d];
        // The second dot counts only when its weight is not zero; otherwise the pixel does not
        // depend on it.
        if ((tap.first >= first && tap.first <= last) ||
            (tap.weight != 0 && tap.second >= first && tap.second <= last)) {
            pixels.push_back(d);
        }
    }
    return pixels;
}

// Exactly the window pixels that depend on the dots, which lie in one rectangle.
TEST(SharpScaler, AreaShowingIsWhereTheDotsShow) {
    for (const Geometry& g : kGeometries) {
        const int w = g.image.width;
        const int h = g.image.height;
        // Cells at the corners and inside, the whole image, its last row and column, one dot.
        const std::vector<screen::Rect> dotAreas = {
            {0, 0, 9, 16},    {w - 9, h - 8, 9, 8}, {9 * 37, 16 * 11, 9, 16}, {0, 0, w, h},
            {0, h - 1, w, 1}, {w - 1, 0, 1, h},     {100, 100, 1, 1},
        };
        // The picture keeps its letterboxed size but is moved to 7, 3, so that a missing or
        // swapped offset in the answer shows.
        const screen::Rect picture{7, 3, screen::LetterboxRect(g.window).width,
                                   screen::LetterboxRect(g.window).height};
        SharpScaler scaler;
        scaler.SetGeometry(g.image, picture);
        const std::vector<SharpScaler::Tap> rows =
            SharpScaler::Taps(g.image.height, picture.height);
        const std::vector<SharpScaler::Tap> columns =
            SharpScaler::Taps(g.image.width, picture.width);
        for (const screen::Rect& dots : dotAreas) {
            SCOPED_TRACE(::testing::Message() << g << ", dots " << dots.x << "," << dots.y << " "
                                              << dots.width << "x" << dots.height);
            const std::vector<int> ys = PixelsShowing(rows, dots.y, dots.y + dots.height - 1);
            const std::vector<int> xs = PixelsShowing(columns, dots.x, dots.x + dots.width - 1);
            // Guards the calls of front and back below, which need at least one pixel.
            ASSERT_FALSE(ys.empty());
            ASSERT_FALSE(xs.empty());
            // Pixels 4, 5, 6 give 6 - 4 + 1 = 3, their count; a gap would make the left side
            // larger. Without this a rectangle could not describe them.
            EXPECT_EQ(ys.back() - ys.front() + 1, static_cast<int>(ys.size())) << "in one piece";
            EXPECT_EQ(xs.back() - xs.front() + 1, static_cast<int>(xs.size())) << "in one piece";
            const screen::Rect expected{picture.x + xs.front(), picture.y + ys.front(),
                                        static_cast<int>(xs.size()), static_cast<int>(ys.size())};
            EXPECT_EQ(scaler.AreaShowing(dots), expected);
        }
    }
    SharpScaler scaler;
    scaler.SetGeometry({720, 400}, {0, 0, 1066, 800});
    // An area without width holds no dots even though its height is 3, and must give the empty
    // rectangle, not a seam's pixel.
    EXPECT_EQ(scaler.AreaShowing({5, 5, 0, 3}), screen::Rect{}) << "no dots";
}

}  // namespace
}  // namespace sdlfe
