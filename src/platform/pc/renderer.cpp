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
// no palette lookups, and each cell's two colours into the look of every three dots, so that a
// glyph line is three copies chosen by its bits.
//
// A front-end that redraws only what changed renders single cells into a frame it keeps
// (RenderCells). Between two frames of the same adapter state only the blink phase can have
// moved, and then only the cursor's cell and the blinking characters look different.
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
static_assert(sizeof(ColourTable) == 16 * 3);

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

// The two colours of a cell, as every pattern of three neighbouring dots looks in them (bit 2
// the leftmost dot), padded to 16 bytes so that three dots are one copy chosen by their bits.
struct CellColours {
    static constexpr int kDotsPerPattern = 3;
    std::array<std::array<std::uint8_t, 16>, 8> patterns{};

    void Set(const Rgb& foreground, const Rgb& background) {
        for (std::size_t pattern = 0; pattern < patterns.size(); ++pattern) {
            for (int dot = 0; dot < kDotsPerPattern; ++dot) {
                const bool set = ((pattern >> (kDotsPerPattern - 1 - dot)) & 1u) != 0;
                const Rgb& colour = set ? foreground : background;
                std::uint8_t* out = patterns[pattern].data() + dot * kBytesPerDot;
                out[0] = colour.red;
                out[1] = colour.green;
                out[2] = colour.blue;
            }
        }
    }
};

// A cell's two colours, as its attribute, the blink switch and the characters' phase give them.
struct ForeAndBack {
    Rgb foreground;
    Rgb background;
};

ForeAndBack ColoursOf(std::uint8_t attribute, const ColourTable& colours, bool blinkEnabled,
                      bool characterOn) {
    const int foreground = attribute & 0x0F;
    int background = attribute >> 4;
    bool foregroundHidden = false;
    if (blinkEnabled) {
        foregroundHidden = (background & 0x08) != 0 && !characterOn;
        background &= 0x07;
    }
    const Rgb& back = colours[background];
    return {foregroundHidden ? back : colours[foreground], back};
}

// The nine dots are written three at a time; the first two copies spill into the dots that the
// next one overwrites, the last is exact, so that nothing lands in the following cell or line.
void PutDots(std::uint8_t* out, unsigned dots, const CellColours& cell) {
    constexpr std::size_t kPatternBytes = CellColours::kDotsPerPattern * kBytesPerDot;
    std::memcpy(out, cell.patterns[(dots >> 6) & 7u].data(), 16);
    std::memcpy(out + kPatternBytes, cell.patterns[(dots >> 3) & 7u].data(), 16);
    std::memcpy(out + 2 * kPatternBytes, cell.patterns[dots & 7u].data(), kPatternBytes);
}

bool InScreen(const Crtc& crtc, int row, int column) {
    return row >= 0 && row < crtc.Rows() && column >= 0 && column < crtc.Columns();
}

bool ShowsCursor(const VgaAdapter& vga, BlinkPhase phase, bool drawCursor) {
    return drawCursor && vga.crtc.CursorVisible() && phase.cursorOn;
}

// What every cell of one frame shares: the resolved colours, the blink switch and phase, and
// where the cells go in the image.
class FramePainter {
  public:
    FramePainter(const VgaAdapter& vga, BlinkPhase phase, RgbImage& image)
        : vga_(vga),
          image_(image),
          colours_(ResolveColours(vga)),
          blinkEnabled_(vga.attributes.BlinkEnabled()),
          characterOn_(phase.characterOn),
          height_(vga.crtc.CharacterHeight()),
          lineBytes_(static_cast<std::size_t>(image.width) * kBytesPerDot) {}

    void Cell(int row, int column) {
        const pc::Cell cell = vga_.text.At(row, column);
        const int bank = (cell.attribute & 0x08) != 0 ? vga_.sequencer.BankForBit3Set()
                                                      : vga_.sequencer.BankForBit3Clear();
        const auto glyph = vga_.generator.Slot(bank, cell.character);
        const CellColours& cellColours = ColoursFor(cell.attribute);
        std::uint8_t* out = CellStart(row, column);
        for (int line = 0; line < height_; ++line, out += lineBytes_) {
            PutDots(out, NineDots(cell.character, glyph[line]), cellColours);
        }
    }

    // The cursor replaces lines start..end of its cell with the cell's foreground colour.
    void Cursor() {
        const Crtc& crtc = vga_.crtc;
        const int row = crtc.CursorRow();
        const int column = crtc.CursorColumn();
        if (!InScreen(crtc, row, column)) {
            return;
        }
        const int last = std::min(crtc.CursorEnd(), height_ - 1);
        const Rgb& c = colours_[vga_.text.At(row, column).attribute & 0x0F];
        for (int line = crtc.CursorStart(); line <= last; ++line) {
            std::uint8_t* out =
                CellStart(row, column) + static_cast<std::size_t>(line) * lineBytes_;
            for (int x = 0; x < kCellWidth; ++x, out += kBytesPerDot) {
                out[0] = c.red;
                out[1] = c.green;
                out[2] = c.blue;
            }
        }
    }

  private:
    // The cells of a frame, and still more those a key changes, mostly take turns between a few
    // attributes (the glyph editor's set and clear dots, a panel's text and its highlight); the
    // colours of the last few are kept, since working them out costs about as much as painting
    // a cell's glyph.
    const CellColours& ColoursFor(std::uint8_t attribute) {
        for (std::size_t kept = 0; kept < keptAttributes_.size(); ++kept) {
            if (keptAttributes_[kept] == attribute) {
                return keptColours_[kept];
            }
        }
        const std::size_t kept = nextKept_;
        nextKept_ = (nextKept_ + 1) % keptAttributes_.size();
        const ForeAndBack colours = ColoursOf(attribute, colours_, blinkEnabled_, characterOn_);
        keptColours_[kept].Set(colours.foreground, colours.background);
        keptAttributes_[kept] = attribute;
        return keptColours_[kept];
    }

    std::uint8_t* CellStart(int row, int column) {
        return image_.pixels.data() + static_cast<std::size_t>(row * height_) * lineBytes_ +
               static_cast<std::size_t>(column) * kCellWidth * kBytesPerDot;
    }

    const VgaAdapter& vga_;
    RgbImage& image_;
    const ColourTable colours_;
    const bool blinkEnabled_;
    const bool characterOn_;
    const int height_;
    const std::size_t lineBytes_;
    // The attributes whose colours are kept, -1 where none is yet, and the place the next one
    // takes, the oldest.
    std::array<int, 4> keptAttributes_{-1, -1, -1, -1};
    std::array<CellColours, 4> keptColours_{};
    std::size_t nextKept_ = 0;
};

}  // namespace

void RenderText(const VgaAdapter& vga, BlinkPhase phase, bool drawCursor, RgbImage& image) {
    const Crtc& crtc = vga.crtc;
    image.width = crtc.Columns() * kCellWidth;
    image.height = crtc.Rows() * crtc.CharacterHeight();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * kBytesPerDot);

    FramePainter painter(vga, phase, image);
    for (int row = 0; row < crtc.Rows(); ++row) {
        for (int column = 0; column < crtc.Columns(); ++column) {
            painter.Cell(row, column);
        }
    }
    if (ShowsCursor(vga, phase, drawCursor)) {
        painter.Cursor();
    }
}

void RenderCells(const VgaAdapter& vga, BlinkPhase phase, bool drawCursor,
                 std::span<const CellPosition> cells, RgbImage& image) {
    const Crtc& crtc = vga.crtc;
    if (image.width != crtc.Columns() * kCellWidth ||
        image.height != crtc.Rows() * crtc.CharacterHeight()) {
        RenderText(vga, phase, drawCursor, image);
        return;
    }
    FramePainter painter(vga, phase, image);
    bool cursorCell = false;
    for (const CellPosition& cell : cells) {
        if (InScreen(crtc, cell.row, cell.column)) {
            painter.Cell(cell.row, cell.column);
            cursorCell =
                cursorCell || (cell.row == crtc.CursorRow() && cell.column == crtc.CursorColumn());
        }
    }
    if (cursorCell && ShowsCursor(vga, phase, drawCursor)) {
        painter.Cursor();
    }
}

std::array<std::uint8_t, 16 * 3> TextColours(const VgaAdapter& vga) {
    const ColourTable colours = ResolveColours(vga);
    std::array<std::uint8_t, 16 * 3> levels{};
    std::memcpy(levels.data(), colours.data(), levels.size());
    return levels;
}

std::vector<CellPosition> CellsChangedByBlink(const VgaAdapter& vga, bool drawCursor,
                                              BlinkPhase from, BlinkPhase to) {
    const Crtc& crtc = vga.crtc;
    const CellPosition cursor{crtc.CursorRow(), crtc.CursorColumn()};
    const bool cursorChanged = drawCursor && crtc.CursorVisible() && from.cursorOn != to.cursorOn &&
                               InScreen(crtc, cursor.row, cursor.column);
    const bool charactersChanged =
        vga.attributes.BlinkEnabled() && from.characterOn != to.characterOn;
    std::vector<CellPosition> cells;
    if (!charactersChanged) {
        if (cursorChanged) {
            cells.push_back(cursor);
        }
        return cells;
    }
    for (int row = 0; row < crtc.Rows(); ++row) {
        for (int column = 0; column < crtc.Columns(); ++column) {
            const CellPosition cell{row, column};
            if ((cursorChanged && cell == cursor) ||
                (vga.text.At(row, column).attribute & 0x80) != 0) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

Blinking WhatBlinks(const VgaAdapter& vga, bool drawCursor) {
    const Crtc& crtc = vga.crtc;
    const bool cursorLines =
        crtc.CursorStart() <= std::min(crtc.CursorEnd(), crtc.CharacterHeight() - 1);
    Blinking blinking;
    blinking.cursor = drawCursor && crtc.CursorVisible() && cursorLines &&
                      InScreen(crtc, crtc.CursorRow(), crtc.CursorColumn());
    if (vga.attributes.BlinkEnabled()) {
        // The attributes of a row are gathered in one pass without a branch per cell: the front-end
        // asks after every frame, and mostly nothing blinks.
        const std::uint8_t* text = vga.text.Bytes().data();
        const int columns = std::min(crtc.Columns(), kTextColumns);
        for (int row = 0; row < crtc.Rows() && !blinking.characters; ++row) {
            const std::uint8_t* attributes = text + row * kTextColumns * 2 + 1;
            std::uint8_t any = 0;
            for (int column = 0; column < columns; ++column) {
                any |= attributes[column * 2];
            }
            blinking.characters = (any & 0x80) != 0;
        }
    }
    return blinking;
}

}  // namespace pc
