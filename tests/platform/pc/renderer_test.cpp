/*
 * Renders the emulated text screen to an RGB image and checks single dots against the colours the
 * VGA registers call for. A cell's character picks a glyph slot, its attribute picks the bank and
 * colour indices, and these pass through the palette registers to the DAC. Blink phases decide
 * whether the cursor and blinking characters show. RenderText draws the whole screen, while
 * RenderCells updates chosen cells of an earlier frame and must give the same pixels.
 * CellsChangedByBlink and WhatBlinks tell a caller which cells need that and whether anything
 * blinks at all.
 */
#include "platform/pc/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/pc/machine.h"
#include "support/busy_screen.h"

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Lets a failed comparison print the colours as numbers.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.red << "," << c.green << "," << c.blue << ")";
}

class RendererTest : public testing::Test {
  protected:
    pc::Machine machine;
    // A reference into the machine above, so the machine must stay declared first.
    pc::VgaAdapter& vga = machine.Vga();
    pc::RgbImage image;

    void Render(pc::BlinkPhase phase = {}, bool drawCursor = false) {
        pc::RenderText(vga, phase, drawCursor, image);
    }

    Rgb Dot(int x, int y) const {
        // Dots are stored line by line, three bytes each with no padding. In a 720-dot-wide image,
        // dot (9, 16) starts at (16 * 720 + 9) * 3 = 34587.
        const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
        return Rgb{image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
    }

    // The dot at column `dx` and line `line` of a cell.
    Rgb CellDot(int row, int column, int dx, int line) const {
        // The height is read from the CRTC on each call, so the helper still finds the cell after
        // a test loads another font. With 16 lines, row 3 column 4 starts at dot (36, 48).
        return Dot(column * 9 + dx, row * vga.crtc.CharacterHeight() + line);
    }

    // What the DAC shows for a text colour index through the palette registers.
    Rgb Colour(int index) const {
        // Two lookups: the colour index selects a palette register, whose value selects the DAC
        // register.
        const pc::DacColour c = vga.dac.Register(vga.attributes.PaletteRegister(index));
        // DAC levels run from 0 to 63. Multiplying before the integer division keeps the fraction:
        // 42 becomes 170 and 21 becomes 85, where 255 / 63 taken first would give a factor of 4.
        return Rgb{c.red * 255 / 63, c.green * 255 / 63, c.blue * 255 / 63};
    }

    void FillSlot(int bank, int code, std::uint8_t row) {
        // The slot is a view into the generator, so filling it changes the font in place. Every
        // line of the glyph gets the same dots, and a test may then sample whichever line it
        // likes.
        auto slot = vga.generator.Slot(bank, code);
        std::fill(slot.begin(), slot.end(), row);
    }
};

TEST_F(RendererTest, ImageIsNineDotsPerColumnAndHeightLinesPerRow) {
    for (int rows : {25, 28, 33, 43, 50}) {
        pc::Machine started(pc::StartState{rows, 3});
        // The same image is reused for each size, so the renderer has to resize it: 33 rows of 12
        // lines give 396, 50 rows of 8 give 400.
        pc::RenderText(started.Vga(), {}, false, image);
        EXPECT_EQ(image.width, 720) << rows;
        EXPECT_EQ(image.height, rows * started.Vga().crtc.CharacterHeight()) << rows;
        EXPECT_EQ(image.pixels.size(), 720u * image.height * 3) << rows;
    }
}

TEST_F(RendererTest, AttributeBitThreeChoosesTheBankThroughTheMapSelect) {
    // A solid glyph in bank 0 and an empty one in bank 1 make one dot enough to tell which bank
    // was used.
    FillSlot(0, 'Q', 0xFF);
    FillSlot(1, 'Q', 0x00);
    vga.text.Put(0, 0, pc::Cell{'Q', 0x07});
    vga.text.Put(0, 1, pc::Cell{'Q', 0x0F});

    Render();
    EXPECT_EQ(CellDot(0, 0, 3, 5), Colour(7));
    EXPECT_EQ(CellDot(0, 1, 3, 5), Colour(15)) << "one bank for both halves before the select";

    // Bits 0 and 1 of the value choose the bank for cells with attribute bit 3 clear, bits 2 and 3
    // the one for cells with it set. 04h therefore means bank 0 and bank 1.
    machine.Video().SetCharacterMapSelect(0x04);
    Render();
    EXPECT_EQ(CellDot(0, 0, 3, 5), Colour(7)) << "bit 3 clear: bank 0";
    EXPECT_EQ(CellDot(0, 1, 3, 5), Colour(0)) << "bit 3 set: bank 1";
}

// The eighth dot of every glyph is set; the ninth copies it for C0h..DFh only.
TEST_F(RendererTest, NinthColumnRepeatsTheEighthForLineGraphicsOnly) {
    for (int code = 0; code < 256; ++code) {
        // Bit 7 of a glyph byte is the leftmost dot, so 01h sets only the eighth, at dx 7.
        FillSlot(0, code, 0x01);
        // The 256 codes are laid out 80 to a row: C0h, which is 192, lands at row 2, column 32.
        vga.text.Put(code / 80, code % 80, pc::Cell{static_cast<std::uint8_t>(code), 0x1E});
    }
    Render();
    for (int code = 0; code < 256; ++code) {
        const int row = code / 80;
        const int column = code % 80;
        const bool repeats = code >= 0xC0 && code <= 0xDF;
        EXPECT_EQ(CellDot(row, column, 7, 0), Colour(0x0E)) << "code " << code;
        EXPECT_EQ(CellDot(row, column, 8, 0), repeats ? Colour(0x0E) : Colour(0x01))
            << "code " << code;
        // The first dot must be background, which a mirrored glyph would fail.
        EXPECT_EQ(CellDot(row, column, 0, 0), Colour(0x01)) << "code " << code;
    }
}

TEST_F(RendererTest, OnlyTheRowsOfTheCharacterHeightAreShown) {
    // Loaded before the glyph is filled, because the load writes the ROM font into the same bank.
    machine.Video().LoadRom8x8(0);  // 50 rows of 8 lines
    FillSlot(0, 'M', 0x00);
    auto slot = vga.generator.Slot(0, 'M');
    // Only the slot's rows from 8 on are set. They lie below the 8-line cell, so none of them may
    // reach the image.
    std::fill(slot.begin() + 8, slot.end(), std::uint8_t{0xFF});
    vga.text.Put(0, 0, pc::Cell{'M', 0x07});
    Render();
    for (int line = 0; line < 8; ++line)
        EXPECT_EQ(CellDot(0, 0, 0, line), Colour(0)) << line;
    EXPECT_EQ(CellDot(1, 0, 0, 0), Colour(0)) << "the next row starts at line 8";
}

// The attribute and the two switches go in; the two colour indices are what a set and a clear dot
// must show.
struct BlinkCase {
    std::uint8_t attribute;
    bool blinkEnabled;
    bool characterOn;
    int foreground;  // colour index shown by a set dot
    int background;  // colour index shown by a clear dot
};

std::ostream& operator<<(std::ostream& out, const BlinkCase& c) {
    // The attribute is converted to int so that it prints as a hexadecimal number and not as a
    // character.
    return out << "attribute " << std::hex << int{c.attribute} << " blink " << c.blinkEnabled
               << " characterOn " << c.characterOn;
}

class RendererBlink : public RendererTest, public testing::WithParamInterface<BlinkCase> {};

TEST_P(RendererBlink, BitSevenBlinksOrBrightensTheBackground) {
    const BlinkCase& c = GetParam();
    machine.Video().SetBlinkMode(c.blinkEnabled ? 1 : 0);
    // F0h sets dots 0 to 3, so dot 0 samples the foreground and dot 7 the background of the same
    // cell.
    FillSlot(0, 'H', 0xF0);
    vga.text.Put(3, 4, pc::Cell{'H', c.attribute});
    Render(pc::BlinkPhase{true, c.characterOn});
    EXPECT_EQ(CellDot(3, 4, 0, 0), Colour(c.foreground)) << c;
    EXPECT_EQ(CellDot(3, 4, 7, 0), Colour(c.background)) << c;
}

// With blinking on, 9Eh has background 1 and its character takes that colour in the off phase.
// With blinking off, bit 7 belongs to the background, which becomes 9, and the phase has no
// effect. In the same way F0h has background 7 or 15.
INSTANTIATE_TEST_SUITE_P(Attributes, RendererBlink,
                         testing::Values(BlinkCase{0x1E, true, true, 0x0E, 0x01},
                                         BlinkCase{0x16, true, true, 0x06, 0x01},
                                         BlinkCase{0x1E, true, false, 0x0E, 0x01},
                                         BlinkCase{0x9E, true, true, 0x0E, 0x01},
                                         BlinkCase{0x9E, true, false, 0x01, 0x01},
                                         BlinkCase{0x9E, false, true, 0x0E, 0x09},
                                         BlinkCase{0x9E, false, false, 0x0E, 0x09},
                                         BlinkCase{0xF0, false, true, 0x00, 0x0F},
                                         BlinkCase{0xF0, true, true, 0x00, 0x07}));

TEST_F(RendererTest, IntensityPicksTheBrightColours) {
    FillSlot(0, 'I', 0xFF);
    vga.text.Put(0, 0, pc::Cell{'I', 0x06});
    vga.text.Put(0, 1, pc::Cell{'I', 0x0E});
    Render();
    // These are DAC levels 42, 21 and 0: brown is dark yellow with its green halved, while index
    // 14 mixes levels 63, 63 and 21.
    EXPECT_EQ(CellDot(0, 0, 0, 0), (Rgb{170, 85, 0}));    // brown
    EXPECT_EQ(CellDot(0, 1, 0, 0), (Rgb{255, 255, 85}));  // yellow
}

// All 64 levels of a DAC register land on 0..255 evenly: ends exact, every step within one of
// the exact proportion.
TEST_F(RendererTest, DacLevelsScaleToEightBits) {
    vga.text.Put(0, 0, pc::Cell{' ', 0x00});
    int previous = -1;
    for (int level = 0; level < 64; ++level) {
        const auto v = static_cast<std::uint8_t>(level);
        const auto w = static_cast<std::uint8_t>(63 - level);
        // Green runs against red and blue, so a mix-up of channels shows. At level 21 red is 85
        // and green, from level 42, is 170.
        vga.dac.SetRegister(0, pc::DacColour{v, w, v});
        Render();
        const Rgb dot = CellDot(0, 0, 0, 0);
        const double exact = level * 255.0 / 63.0;
        EXPECT_NEAR(dot.red, exact, 1.0) << "level " << level;
        EXPECT_EQ(dot.blue, dot.red) << "level " << level;
        EXPECT_NEAR(dot.green, 255.0 - exact, 1.0) << "level " << level;
        // Strictly greater, so no two levels may give the same output; starting from -1 lets level
        // 0 pass.
        EXPECT_GT(dot.red, previous) << "level " << level;
        previous = dot.red;
    }
    EXPECT_EQ(previous, 255);
}

TEST_F(RendererTest, PaletteRegistersRouteIndicesToDacRegisters) {
    const std::array<std::uint8_t, 3> pink = {63, 0, 32};
    machine.Video().SetDacBlock(40, 1, pink);
    // Index 2 now leads to DAC register 40, which holds the pink, so a renderer that took the
    // index as a DAC number would show another colour.
    machine.Video().SetPaletteRegister(2, 40);
    FillSlot(0, 'P', 0xFF);
    vga.text.Put(0, 0, pc::Cell{'P', 0x02});
    Render();
    // Level 32 is about 129.5 in exact proportion and must come out as 130.
    EXPECT_EQ(CellDot(0, 0, 0, 0), (Rgb{255, 0, 130}));
}

struct CursorCase {
    bool drawCursor;
    // The high byte is the first line of the cursor and the low byte the last. Bit 5 of the high
    // byte, as in 2000h, hides it.
    std::uint16_t shape;
    bool cursorOn;
    bool drawn;
};

class RendererCursor : public RendererTest, public testing::WithParamInterface<CursorCase> {};

TEST_P(RendererCursor, CoversItsLinesInTheCellsForeground) {
    const CursorCase& c = GetParam();
    // A space has no dots of its own, so foreground colour 0Ch in this cell can come only from the
    // cursor.
    vga.text.Put(2, 5, pc::Cell{' ', 0x1C});
    machine.Video().SetCursorPosition(0, 2, 5);
    machine.Video().SetCursorShape(c.shape);
    Render(pc::BlinkPhase{c.cursorOn, true}, c.drawCursor);
    const int start = c.shape >> 8 & 0x1F;
    const int end = c.shape & 0x1F;
    for (int line = 0; line < 16; ++line) {
        const bool covered = c.drawn && line >= start && line <= end;
        // Both outer dots are sampled because the cursor spans all nine columns, including the
        // ninth.
        for (int dx : {0, 8}) {
            EXPECT_EQ(CellDot(2, 5, dx, line), Colour(covered ? 0x0C : 0x01))
                << "line " << line << " shape " << std::hex << c.shape;
        }
    }
    EXPECT_EQ(CellDot(2, 4, 0, 14), Colour(0)) << "the cell beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RendererCursor,
    testing::Values(CursorCase{true, 0x0D0E, true, true}, CursorCase{true, 0x000F, true, true},
                    CursorCase{true, 0x0D0E, false, false}, CursorCase{false, 0x0D0E, true, false},
                    CursorCase{true, 0x2000, true, false}, CursorCase{true, 0x0E0D, true, false}));

// The busy screen with three blinking cells.
void FillBusyScreen(pc::Machine& machine) {
    // The qualifier is needed: without it this function would call itself. The fill comes before
    // the attributes below, which it would otherwise overwrite.
    testsupport::FillBusyScreen(machine);
    for (const auto& [row, column] : {std::pair{2, 3}, std::pair{2, 9}, std::pair{20, 79}}) {
        machine.Vga().text.PutAttribute(row, column, 0x9E);
    }
}

// Cells rendered alone into an earlier frame make the frame a full render would give, the cursor
// included where it lies in one of them; a frame of another size is rendered whole.
TEST_F(RendererTest, RenderingSomeCellsGivesTheFullRendersPixels) {
    // The change is made after the first frame is drawn, and the listed cells are then rendered in
    // the given phase.
    struct Case {
        std::string what;
        std::vector<pc::CellPosition> cells;
        std::function<void(pc::Machine&)> change;
        pc::BlinkPhase phase;
    };
    // The lists must name each cell whose picture differs. Where the cursor moves from (5, 6) to
    // (24, 79), the old cell is listed too, or the earlier cursor would stay in the frame.
    const std::vector<Case> cases = {
        {"the cursor's cell, cursor now off", {{5, 6}}, [](pc::Machine&) {}, {false, true}},
        {"the cursor's cell and the blinking ones, both phases off",
         {{2, 3}, {2, 9}, {5, 6}, {20, 79}},
         [](pc::Machine&) {},
         {false, false}},
        {"cells that changed, the cursor moved into one",
         {{5, 6}, {0, 0}, {24, 79}},
         [](pc::Machine& m) {
             m.Vga().text.Put(0, 0, pc::Cell{'Z', 0x4E});
             m.Vga().text.Put(24, 79, pc::Cell{0xC4, 0x1F});
             m.Video().SetCursorPosition(0, 24, 79);
         },
         {true, true}},
        {"a cell outside the screen is left out",
         {{25, 0}, {0, 80}, {-1, 3}},
         [](pc::Machine&) {},
         {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc::Machine busy;
        FillBusyScreen(busy);
        pc::RgbImage frame;
        // The earlier frame has the cursor and the blinking characters both showing, so turning a
        // phase off has something to remove.
        pc::RenderText(busy.Vga(), {true, true}, true, frame);
        c.change(busy);
        pc::RenderCells(busy.Vga(), c.phase, true, c.cells, frame);
        pc::RgbImage full;
        pc::RenderText(busy.Vga(), c.phase, true, full);
        // Comparing whole images also proves that the cells not listed were left alone.
        EXPECT_EQ(frame, full);
    }

    // Ten lines cannot be a frame of this screen, so the single listed cell is not enough and the
    // buffer must be resized and drawn in full.
    pc::RgbImage wrongSize{720, 10, std::vector<std::uint8_t>(720 * 10 * 3)};
    pc::RenderCells(vga, {true, true}, true, std::vector<pc::CellPosition>{{0, 0}}, wrongSize);
    Render(pc::BlinkPhase{true, true}, true);
    EXPECT_EQ(wrongSize, image);
}

TEST_F(RendererTest, CellsChangedByBlinkAreTheCursorsAndTheBlinkingOnes) {
    FillBusyScreen(machine);
    // The cells are listed row by row, then by column, and the comparison of vectors depends on
    // that order. The cursor's cell (5, 6) therefore comes between the blinking ones.
    const std::vector<pc::CellPosition> blinking = {{2, 3}, {2, 9}, {20, 79}};
    const std::vector<pc::CellPosition> cursorAndBlinking = {{2, 3}, {2, 9}, {5, 6}, {20, 79}};
    const std::vector<pc::CellPosition> cursor = {{5, 6}};
    const std::vector<pc::CellPosition> none;
    struct Case {
        bool blinkEnabled;
        bool drawCursor;
        std::uint16_t cursorShape;
        pc::BlinkPhase from;
        pc::BlinkPhase to;
        // Held by reference, so the named lists above must outlive the cases.
        const std::vector<pc::CellPosition>& cells;
    };
    // A cell counts only if its own phase differs between from and to. When both phases change,
    // switching off blinking leaves the cursor's cell, and not drawing or hiding the cursor leaves
    // the blinking cells.
    const std::vector<Case> cases = {
        {true, true, 0x0D0E, {true, true}, {true, true}, none},
        {true, true, 0x0D0E, {true, true}, {false, true}, cursor},
        {true, true, 0x0D0E, {false, true}, {false, false}, blinking},
        {true, true, 0x0D0E, {true, true}, {false, false}, cursorAndBlinking},
        {false, true, 0x0D0E, {true, true}, {false, false}, cursor},
        {true, false, 0x0D0E, {true, true}, {false, false}, blinking},
        {true, true, 0x2000, {true, true}, {false, false}, blinking},
        {false, true, 0x2000, {true, true}, {false, false}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "blink " << c.blinkEnabled << " drawCursor " << c.drawCursor << " shape "
                     << std::hex << c.cursorShape << " from " << c.from.cursorOn
                     << c.from.characterOn << " to " << c.to.cursorOn << c.to.characterOn);
        // Both settings are written on each pass, since the cases share one machine and would
        // otherwise inherit the previous shape or blink mode.
        machine.Video().SetBlinkMode(c.blinkEnabled ? 1 : 0);
        machine.Video().SetCursorShape(c.cursorShape);
        EXPECT_EQ(pc::CellsChangedByBlink(vga, c.drawCursor, c.from, c.to), c.cells);
    }
}

// Only what is on the screen counts: a cursor out of the screen, hidden or without a line in the
// cell does not blink, nor a cell with bit 7 while blinking is off.
TEST_F(RendererTest, WhatBlinksIsTheCursorShownAndTheBlinkingCellsOnScreen) {
    struct Case {
        std::string what;
        std::function<void(pc::Machine&)> change;
        bool drawCursor;
        // The first flag is for the cursor, the second for characters.
        pc::Blinking blinking;
    };
    const std::vector<Case> cases = {
        {"the cursor in the screen", [](pc::Machine&) {}, true, {true, false}},
        {"the cursor not drawn", [](pc::Machine&) {}, false, {false, false}},
        {"the cursor hidden",
         [](pc::Machine& m) { m.Video().SetCursorShape(0x2000); },
         true,
         {false, false}},
        {"the cursor's lines below the cell",
         [](pc::Machine& m) { m.Video().SetCursorShape(0x1011); },
         true,
         {false, false}},
        {"the cursor out of the screen",
         [](pc::Machine& m) { m.Video().SetCursorPosition(0, 25, 0); },
         true,
         {false, false}},
        {"a blinking cell",
         [](pc::Machine& m) {
             m.Video().SetBlinkMode(1);
             // 87h is the fill attribute 07h with bit 7 added, placed in the last cell on the
             // screen so that a scan ending too early misses it.
             m.Vga().text.PutAttribute(24, 79, 0x87);
         },
         false,
         {false, true}},
        {"bit 7 with blinking off",
         [](pc::Machine& m) {
             m.Video().SetBlinkMode(0);
             m.Vga().text.PutAttribute(24, 79, 0x87);
         },
         false,
         {false, false}},
        {"bit 7 below the rows shown",
         [](pc::Machine& m) {
             m.Video().SetBlinkMode(1);
             // Row 30 exists in text memory but is not displayed, so only the cursor is reported.
             m.Vga().text.PutAttribute(30, 0, 0x87);
         },
         true,
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new machine for each case keeps one change from reaching the next.
        pc::Machine screen;
        screen.Vga().text.Fill(pc::Cell{'a', 0x07});
        // Set before the change, so that a case can move the cursor away again.
        screen.Video().SetCursorPosition(0, 3, 4);
        c.change(screen);
        EXPECT_EQ(pc::WhatBlinks(screen.Vga(), c.drawCursor), c.blinking);
    }
}

}  // namespace
