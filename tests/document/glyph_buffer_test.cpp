// The buffer's rule for the rows below the height, which only a font of another height reaches:
// the buffer keeps all 32 rows of what it copied, a copy takes rows up to the height and clears the
// rest, the bitwise modes leave the rest alone.
#include "document/glyph_buffer.h"
#include "support/busy_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace korvelin {
namespace {

using testsupport::BusyFont;

struct RowsCase {
    OverlayMode mode;
    std::string name;
};

constexpr CharHeight kHeight = 8;

TEST(GlyphBuffer, RowsFromTheHeightOnAreClearedByACopyAndKeptByTheOtherModes) {
    const FontImage source = BusyFont(1);
    const FontImage target = BusyFont(90);
    GlyphBuffer buffer;
    buffer.CopyFrom(source, 10, 11);
    for (const RowsCase& c : std::vector<RowsCase>{{OverlayMode::Copy, "copy"},
                                                   {OverlayMode::Or, "OR"},
                                                   {OverlayMode::And, "AND"},
                                                   {OverlayMode::Xor, "XOR"},
                                                   {OverlayMode::Not, "NOT"}}) {
        SCOPED_TRACE(c.name);
        FontImage font = target;
        buffer.LayOver(font, 40, 41, kHeight, c.mode);
        for (std::size_t code = 40; code <= 41; ++code) {
            for (std::size_t row = kHeight; row < 32; ++row) {
                const std::uint8_t expected = c.mode == OverlayMode::Copy ? 0 : target[code][row];
                EXPECT_EQ(font[code][row], expected) << "code " << code << ", row " << row;
            }
        }
        font[40] = target[40];
        font[41] = target[41];
        EXPECT_TRUE(font == target) << "a slot outside the block changed";
    }
}

// The buffer itself keeps whole slots until a cut: a paste at 16 after one at 8 is whole again.
TEST(GlyphBuffer, KeepsAllRowsUntilClipped) {
    const FontImage source = BusyFont(1);
    GlyphBuffer buffer;
    buffer.CopyFrom(source, 10, 10);
    FontImage font;
    buffer.LayOver(font, 0, 0, kHeight, OverlayMode::Copy);
    buffer.LayOver(font, 0, 0, 32, OverlayMode::Copy);
    EXPECT_EQ(font[0], source[10]);

    buffer.ClipRows(kHeight);
    buffer.LayOver(font, 0, 0, 32, OverlayMode::Copy);
    GlyphSlot clipped = source[10];
    std::fill(clipped.begin() + kHeight, clipped.end(), 0);
    EXPECT_EQ(font[0], clipped);
}

}  // namespace
}  // namespace korvelin
