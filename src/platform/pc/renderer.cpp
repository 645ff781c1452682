// How a VGA draws a text screen, and how this file does the same.
//
// Each character cell is 9 dots wide and CharacterHeight() lines high. For every scan line of a
// cell the adapter fetches the character and attribute bytes from text memory, picks a font
// block through the character map select (attribute bit 3 clear: map A, set: map B), and reads
// the glyph byte for that line from the slot in plane 2; bit 7 is the leftmost dot. The ninth dot
// is blank, except for codes C0h..DFh, where it repeats the eighth so that line and block
// characters join their neighbours. A set dot shows the foreground index (attribute bits 0-3), a
// clear dot the background index (bits 4-7, or 4-6 with blinking on, when bit 7 instead makes the
// foreground blink). Each index goes through its palette register to a DAC register, whose three
// 6-bit levels drive the monitor. The hardware cursor replaces lines start..end of its cell with
// the cell's foreground colour, in the cursor's blink phase.
//
// The renderer resolves the 16 indices to 8-bit RGB once per frame, so that the inner loop does
// no palette lookups: it only chooses between two ready colours per dot.
#include "platform/pc/renderer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pc {

namespace {

constexpr int kCellWidth = 9;
constexpr int kBytesPerDot = 3;
constexpr std::uint8_t kLineGraphicsFirst = 0xC0;
constexpr std::uint8_t kLineGraphicsLast = 0xDF;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

using ColourTable = std::array<Rgb, 16>;

// Six bits become eight by repeating the top two bits below them: 0 stays 0 and 63 becomes 255,
// every level in between lands within one step of v * 255 / 63.
std::uint8_t ScaleLevel(std::uint8_t level) {
    return static_cast<std::uint8_t>(level << 2 | level >> 4);
}

ColourTable ResolveColours(const VgaAdapter& vga) {
    ColourTable colours{};
    for (int index = 0; index < 16; ++index) {
        const DacColour dac = vga.dac.Register(vga.attributes.PaletteRegister(index));
        colours[index] = Rgb{ScaleLevel(dac.red), ScaleLevel(dac.green), ScaleLevel(dac.blue)};
    }
    return colours;
}

// The nine dots of one glyph line, bit 8 the leftmost.
unsigned NineDots(std::uint8_t code, std::uint8_t line) {
    const bool repeatsEighth = code >= kLineGraphicsFirst && code <= kLineGraphicsLast;
    return static_cast<unsigned>(line) << 1 | (repeatsEighth ? (line & 1u) : 0u);
}

// The two colours of a cell, background first, each padded to four bytes so that a dot is one
// four-byte copy chosen by its bit, without a branch.
struct CellColours {
    std::array<std::uint8_t, 8> bytes;

    CellColours(const Rgb& foreground, const Rgb& background)
        : bytes{background.red, background.green, background.blue, 0,
                foreground.red, foreground.green, foreground.blue, 0} {}
};

CellColours ColoursOf(std::uint8_t attribute, const ColourTable& colours, bool blinkEnabled,
                      bool characterOn) {
    const int foreground = attribute & 0x0F;
    int background = attribute >> 4;
    bool foregroundHidden = false;
    if (blinkEnabled) {
        foregroundHidden = (background & 0x08) != 0 && !characterOn;
        background &= 0x07;
    }
    const Rgb& back = colours[background];
    return CellColours(foregroundHidden ? back : colours[foreground], back);
}

// The first eight dots are written four bytes at a time, each copy overlapping the next; the
// ninth exactly, so that nothing spills into the following cell or image line.
void PutDots(std::uint8_t* out, unsigned dots, const CellColours& cell) {
    for (int x = 0; x < kCellWidth - 1; ++x) {
        const unsigned bit = (dots >> (kCellWidth - 1 - x)) & 1u;
        std::memcpy(out + x * kBytesPerDot, cell.bytes.data() + 4 * bit, 4);
    }
    std::memcpy(out + (kCellWidth - 1) * kBytesPerDot, cell.bytes.data() + 4 * (dots & 1u),
                kBytesPerDot);
}

void DrawCursor(const VgaAdapter& vga, const ColourTable& colours, RgbImage& image) {
    const Crtc& crtc = vga.crtc;
    const int row = crtc.CursorRow();
    const int column = crtc.CursorColumn();
    if (row < 0 || row >= crtc.Rows() || column < 0 || column >= crtc.Columns()) {
        return;
    }
    const int height = crtc.CharacterHeight();
    const int last = std::min(crtc.CursorEnd(), height - 1);
    const Rgb& c = colours[vga.text.At(row, column).attribute & 0x0F];
    for (int line = crtc.CursorStart(); line <= last; ++line) {
        std::uint8_t* out =
            image.pixels.data() +
            (static_cast<std::size_t>(row * height + line) * image.width + column * kCellWidth) *
                kBytesPerDot;
        for (int x = 0; x < kCellWidth; ++x, out += kBytesPerDot) {
            out[0] = c.red;
            out[1] = c.green;
            out[2] = c.blue;
        }
    }
}

}  // namespace

void RenderText(const VgaAdapter& vga, BlinkPhase phase, bool drawCursor, RgbImage& image) {
    const Crtc& crtc = vga.crtc;
    const int columns = crtc.Columns();
    const int rows = crtc.Rows();
    const int height = crtc.CharacterHeight();
    image.width = columns * kCellWidth;
    image.height = rows * height;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * kBytesPerDot);

    const ColourTable colours = ResolveColours(vga);
    const bool blinkEnabled = vga.attributes.BlinkEnabled();
    const std::size_t lineBytes = static_cast<std::size_t>(image.width) * kBytesPerDot;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Cell cell = vga.text.At(row, column);
            const int bank = (cell.attribute & 0x08) != 0 ? vga.sequencer.BankForBit3Set()
                                                          : vga.sequencer.BankForBit3Clear();
            const auto glyph = vga.generator.Slot(bank, cell.character);
            const CellColours cellColours =
                ColoursOf(cell.attribute, colours, blinkEnabled, phase.characterOn);
            std::uint8_t* out = image.pixels.data() +
                                static_cast<std::size_t>(row * height) * lineBytes +
                                static_cast<std::size_t>(column) * kCellWidth * kBytesPerDot;
            for (int line = 0; line < height; ++line, out += lineBytes) {
                PutDots(out, NineDots(cell.character, glyph[line]), cellColours);
            }
        }
    }
    if (drawCursor && crtc.CursorVisible() && phase.cursorOn) {
        DrawCursor(vga, colours, image);
    }
}

}  // namespace pc
