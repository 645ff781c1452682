/*
 * Checks that attribute bit 3 selects the right font for each colour pair on an emulated VGA text
 * screen. The fixture loads a checkerboard font and the interface font into separate banks, and
 * paints a reference row of solid colours. The test puts one character per case in the top row,
 * renders the screen once, then turns both the drawn cell and the expected font bytes into text
 * pictures and compares them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "platform/pc/rom_fonts.h"
#include "video/application_palette.h"
#include "video/dac_colours.h"
#include "video/interface_glyphs.h"

namespace korvelin {
namespace {

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 16;
// Last row of the 25-row screen, clear of row 0 where the cases are drawn.
constexpr int kReferenceRow = 24;

enum class Font { Edited, Interface };

// A font unlike any glyph of the interface: every character a checkerboard.
std::array<std::uint8_t, 256 * kCellHeight> CheckerFont() {
    std::array<std::uint8_t, 256 * kCellHeight> font{};
    for (std::size_t i = 0; i < font.size(); ++i) {
        // The cell height is even, so every glyph starts with 0xAA and all 256 look the same.
        font[i] = i % 2 == 0 ? 0xAA : 0x55;
    }
    return font;
}

// The adapter as the editor runs it: the edited font in bank 0, the interface font in bank 1,
// attribute bit 3 choosing between them, 16 backgrounds, the program's colours.
class TwoBankScreen : public testing::Test {
  protected:
    TwoBankScreen() {
        pc::VideoBios& video = machine_.Video();
        video.SetMode(3);
        video.LoadUserFont(editedFont_, 0, kCellHeight, 0, 256);
        // The whole ROM font goes in first; the interface glyphs then replace only their own range
        // of bank 1. Swapping the two loads would erase them.
        video.LoadUserFont(pc::kRomFont8x16, 1, kCellHeight, 0, 256);
        video.LoadUserFont(kInterfaceGlyphs, 1, kInterfaceGlyphHeight, kFirstInterfaceGlyph,
                           kInterfaceGlyphCount);
        // Bits 2 and 3 hold the bank used when attribute bit 3 is set, so 0x04 picks bank 1 for
        // bright foregrounds and leaves bank 0 for dark ones.
        video.SetCharacterMapSelect(0x04);
        video.SetBlinkMode(0);
        for (std::uint8_t i = 0; i < 16; ++i) {
            // Mode 3 does not map attribute colours straight to DAC entries 0 to 15, so an
            // identity palette is set.
            video.SetPaletteRegister(i, i);
        }
        video.SetDacBlock(0, kDacColourCount, kDacColours);
        // One cell of every colour, foreground and background alike, to tell the dots apart by.
        for (int index = 0; index < 16; ++index) {
            // Equal foreground and background make the glyph irrelevant: index 5 gives attribute
            // 0x55, a solid cell.
            machine_.Vga().text.Put(kReferenceRow, index,
                                    {'#', static_cast<std::uint8_t>(index << 4 | index)});
        }
    }

    std::span<const std::uint8_t> ExpectedRows(std::uint8_t code, Font font) const {
        if (font == Font::Edited) {
            return std::span(editedFont_).subspan(code * kCellHeight, kCellHeight);
        }
        // The interface table starts at kFirstInterfaceGlyph, so an Interface case must use a code
        // inside that table.
        const int glyph = code - kFirstInterfaceGlyph;
        return std::span(kInterfaceGlyphs).subspan(glyph * kInterfaceGlyphHeight, kCellHeight);
    }

    // Declared before machine_, so it is already filled when the constructor body loads it.
    const std::array<std::uint8_t, 256 * kCellHeight> editedFont_ = CheckerFont();
    pc::Machine machine_;
};

const std::uint8_t* Dot(const pc::RgbImage& image, int row, int column, int line, int x) {
    const std::size_t offset = (static_cast<std::size_t>(row * kCellHeight + line) * image.width +
                                column * kCellWidth + x) *
                               3;
    return image.pixels.data() + offset;
}

bool SameColour(const std::uint8_t* a, const std::uint8_t* b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// The eight glyph dots of every line of a cell: '#' foreground, '.' background, '?' neither.
std::string DrawnPicture(const pc::RgbImage& image, int column, std::uint8_t attribute) {
    // The reference column equals the colour number: attribute 0x1F takes its foreground from
    // column 15 and its background from column 1.
    const std::uint8_t* foreground = Dot(image, kReferenceRow, attribute & 0x0F, 0, 0);
    const std::uint8_t* background = Dot(image, kReferenceRow, attribute >> 4, 0, 0);
    std::string picture;
    for (int line = 0; line < kCellHeight; ++line) {
        // The ninth dot of the cell is left out because the font bytes hold only eight.
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t* dot = Dot(image, 0, column, line, x);
            picture += SameColour(dot, foreground) ? '#' : SameColour(dot, background) ? '.' : '?';
        }
        picture += '\n';
    }
    return picture;
}

std::string GlyphPicture(std::span<const std::uint8_t> rows) {
    std::string picture;
    for (const std::uint8_t row : rows) {
        for (int x = 0; x < 8; ++x) {
            // Bit 7 is the leftmost dot, so 0xAA becomes "#.#.#.#.".
            picture += (row >> (7 - x)) & 1 ? '#' : '.';
        }
        picture += '\n';
    }
    return picture;
}

TEST_F(TwoBankScreen, BrightForegroundsDrawTheInterfaceGlyphsAndDarkOnesTheEditedFont) {
    struct Case {
        const char* what;
        std::uint8_t code;
        std::uint8_t attribute;
        Font font;
    };
    // The expected font follows bit 3 of the attribute: 0x1F has it set, 0x17 does not.
    const Case cases[] = {
        {"frame corner, white on grey", 196, 0x1F, Font::Interface},
        {"frame corner, white on grey as a dark colour", 196, 0x17, Font::Edited},
        {"frame side, white on dark blue", 192, 0x3F, Font::Interface},
        {"frame side, black on light grey", 193, 0x2E, Font::Interface},
        {"frame side, black on light grey as a dark colour", 193, 0x20, Font::Edited},
        {"panel box end, dark blue on grey", 213, 0x1D, Font::Interface},
        {"block bracket, blue on grey", 221, 0x15, Font::Edited},
        {"dark grey on black", 196, 0x09, Font::Interface},
        {"dark grey on light grey", 222, 0x29, Font::Interface},
        {"dark grey on white", 209, 0x79, Font::Interface},
        {"light blue on black", 191, 0x0C, Font::Interface},
        {"light blue on dark blue", 216, 0x3C, Font::Interface},
        {"light blue on white", 217, 0x7C, Font::Interface},
        {"pale green on dark blue", 219, 0x36, Font::Edited},
        {"glyph editor pixel clear", 209, kApplicationPalette[43 - 1], Font::Interface},
        {"glyph editor pixel set", 191, kApplicationPalette[44 - 1], Font::Interface},
        {"glyph editor cursor", 209, kApplicationPalette[45 - 1], Font::Interface},
        {"character table character", 200, kApplicationPalette[46 - 1], Font::Edited},
        {"character table bracket, selected", 221, kApplicationPalette[49 - 1], Font::Interface},
        {"character table character, selected", 200, kApplicationPalette[48 - 1], Font::Edited},
    };
    for (int column = 0; column < static_cast<int>(std::size(cases)); ++column) {
        machine_.Vga().text.Put(0, column, {cases[column].code, cases[column].attribute});
    }
    pc::RgbImage image;
    pc::RenderText(machine_.Vga(), {}, false, image);

    for (int column = 0; column < static_cast<int>(std::size(cases)); ++column) {
        const Case& c = cases[column];
        // The int conversions print numbers; a std::uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << c.what << ": character " << int{c.code} << ", attribute "
                                        << std::hex << int{c.attribute});
        EXPECT_EQ(DrawnPicture(image, column, c.attribute),
                  GlyphPicture(ExpectedRows(c.code, c.font)));
    }
}

}  // namespace
}  // namespace korvelin
