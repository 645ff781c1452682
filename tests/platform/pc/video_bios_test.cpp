/*
 * Checks the video BIOS services by calling them on an emulated machine and reading back what they
 * left in the VGA parts: glyph banks, sequencer, palette, DAC, CRTC and text memory. Several tests
 * also read the BIOS data area, which must agree with the hardware state. Most tests share a
 * fixture holding one machine, while the parameterised ones build their own and take a row of
 * inputs and expected values. Mode sets are tested from a deliberately disturbed state, so that a
 * part that is not reset shows up.
 */
#include "platform/pc/video_bios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/pc/rom_fonts.h"

namespace {

using pc::BiosDataArea;
using pc::DacColour;

// The references point into `machine`, so it must be declared first: members are initialised in
// the order of their declaration.
class VideoBiosTest : public testing::Test {
  protected:
    pc::Machine machine;
    pc::VideoBios& bios = machine.Video();
    pc::VgaAdapter& vga = machine.Vga();
    BiosDataArea& bda = machine.Bda();

    // Everything a program may have changed before it gives the screen back.
    void Disturb() {
        // A full bank of 0xFF also fills the slot bytes below the visible glyph lines, which a
        // mode set has to clear as well.
        const std::vector<std::uint8_t> ones(pc::kBankBytes, 0xFF);
        vga.generator.WriteSlots(0, 0, ones);
        vga.generator.WriteSlots(1, 0, ones);
        // Selects bank 0 for characters with attribute bit 3 clear and bank 1 for those with it
        // set, so the two differ until the mode is set.
        bios.SetCharacterMapSelect(0x04);
        bios.SetBlinkMode(0);
        for (std::uint8_t i = 0; i < 16; ++i)
            bios.SetPaletteRegister(i, i);
        // Six bytes make two DAC entries of red, green and blue, which replace colours 0 and 1.
        const std::array<std::uint8_t, 6> rgb = {1, 2, 3, 4, 5, 6};
        bios.SetDacBlock(0, 2, rgb);
        bios.SetCursorShape(0x2000);
        bios.SetCursorPosition(0, 10, 20);
        // Switches to 8-line cells, so the mode set must also bring back the character height and
        // the number of rows.
        bios.LoadRom8x8(0);
        vga.text.Fill(pc::Cell{'x', 0x4E});
    }
};

TEST_F(VideoBiosTest, ModeThreeResetsTheWholeAdapter) {
    Disturb();
    bios.SetMode(3);

    for (int code = 0; code < 256; ++code) {
        // The 16 bytes of glyph `code` start at 16 * code in the ROM table, 1040 for 'A', and the
        // rest of its slot must be zero. Leftover 0xFF bytes from Disturb would appear as soon as
        // taller cells were selected.
        const auto slot = vga.generator.Slot(0, code);
        ASSERT_TRUE(
            std::equal(slot.begin(), slot.begin() + 16, pc::kRomFont8x16.begin() + 16 * code))
            << "code " << code;
        ASSERT_TRUE(std::all_of(slot.begin() + 16, slot.end(), [](auto b) { return b == 0; }))
            << "code " << code;
    }
    EXPECT_EQ(vga.sequencer.BankForBit3Clear(), 0);
    EXPECT_EQ(vga.sequencer.BankForBit3Set(), 0);
    EXPECT_TRUE(vga.attributes.BlinkEnabled());
    // Not the identity mapping that Disturb wrote: index 6 goes to DAC register 0x14, and indices
    // 8 to 15 go to 0x38 to 0x3F.
    const std::array<int, 16> palette = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                         0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(vga.attributes.PaletteRegister(i), palette[i]) << i;

    EXPECT_EQ(vga.crtc.Rows(), 25);
    EXPECT_EQ(vga.crtc.Columns(), 80);
    EXPECT_EQ(vga.crtc.CharacterHeight(), 16);
    EXPECT_TRUE(vga.crtc.CursorVisible());
    EXPECT_EQ(vga.crtc.CursorStart(), 13);
    EXPECT_EQ(vga.crtc.CursorEnd(), 14);
    EXPECT_EQ(vga.crtc.CursorRow(), 0);
    EXPECT_EQ(vga.crtc.CursorColumn(), 0);
    // Goes through all the rows that text memory can hold, not just the 25 shown, so old text
    // cannot reappear when a smaller font adds rows.
    for (int row = 0; row < pc::kMaxTextRows; ++row) {
        for (int column = 0; column < pc::kTextColumns; ++column) {
            ASSERT_EQ(vga.text.At(row, column), (pc::Cell{0x20, 0x07})) << row << "," << column;
        }
    }

    EXPECT_EQ(bda.Byte(BiosDataArea::kVideoMode), 3);
    EXPECT_EQ(bda.Byte(BiosDataArea::kColumns), 80);
    EXPECT_EQ(bda.Byte(BiosDataArea::kRowsMinusOne), 24);
    EXPECT_EQ(bda.Byte(BiosDataArea::kCharacterHeight), 16);
    EXPECT_EQ(bda.Byte(BiosDataArea::kCursorShape), 14);
    EXPECT_EQ(bda.Byte(BiosDataArea::kCursorShape + 1), 13);
    EXPECT_EQ(bios.GetCursor(0).row, 0);
    EXPECT_EQ(bios.GetCursor(0).column, 0);
}

// The standard VGA colours of the 16 text indices, through the default palette registers.
TEST_F(VideoBiosTest, ModeThreeLoadsTheDefaultDacColours) {
    Disturb();
    bios.SetMode(3);
    const std::array<DacColour, 16> expected = {{{0, 0, 0},
                                                 {0, 0, 42},
                                                 {0, 42, 0},
                                                 {0, 42, 42},
                                                 {42, 0, 0},
                                                 {42, 0, 42},
                                                 {42, 21, 0},
                                                 {42, 42, 42},
                                                 {21, 21, 21},
                                                 {21, 21, 63},
                                                 {21, 63, 21},
                                                 {21, 63, 63},
                                                 {63, 21, 21},
                                                 {63, 21, 63},
                                                 {63, 63, 21},
                                                 {63, 63, 63}}};
    for (int i = 0; i < 16; ++i) {
        // A text colour takes two steps, from index to palette register to DAC register. Index 6
        // goes through register 0x14 to 42, 21, 0, which is brown; DAC components run from 0 to
        // 63.
        const DacColour got = vga.dac.Register(vga.attributes.PaletteRegister(i));
        EXPECT_EQ(got, expected[i]) << "colour index " << i;
    }
    for (int i = 64; i < 256; ++i)
        EXPECT_EQ(vga.dac.Register(i), DacColour{}) << i;
}

TEST_F(VideoBiosTest, ModeSevenIsMonochromeWithFourteenLineCells) {
    bios.SetMode(7);
    EXPECT_EQ(bios.GetMode().mode, 7);
    // 350 lines divided by 14 give the 25 rows checked next.
    EXPECT_EQ(vga.crtc.DisplayLines(), 350);
    EXPECT_EQ(vga.crtc.Rows(), 25);
    EXPECT_EQ(bios.GetFontInformation().characterHeight, 14);
    const DacColour normal = vga.dac.Register(vga.attributes.PaletteRegister(7));
    const DacColour bright = vga.dac.Register(vga.attributes.PaletteRegister(15));
    EXPECT_EQ(vga.dac.Register(vga.attributes.PaletteRegister(0)), DacColour{});
    // Equal red, green and blue make a grey, as a monochrome mode needs.
    EXPECT_EQ(normal.red, normal.green);
    EXPECT_EQ(normal.green, normal.blue);
    EXPECT_GT(bright.red, normal.red);
    const auto slot = vga.generator.Slot(0, 'A');
    EXPECT_TRUE(std::equal(slot.begin(), slot.begin() + 14, pc::kRomFont8x14.begin() + 14 * 'A'));
}

TEST_F(VideoBiosTest, UserFontWithoutRecalculationLeavesTheRestOfEverySlot) {
    // Bank 1 is marked throughout with 0xAA (170), a value the table below does not contain, so
    // each byte shows whether the load touched it.
    const std::vector<std::uint8_t> marks(pc::kBankBytes, 0xAA);
    vga.generator.WriteSlots(1, 0, marks);
    std::vector<std::uint8_t> table(3 * 16);
    // The 48 bytes count from 1 to 48, so a glyph put in the wrong slot or shifted by a line gives
    // a wrong number.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>(i + 1);

    // Loads three 16-line glyphs into bank 1 from character 181 on.
    bios.LoadUserFont(table, 1, 16, 181, 3);

    for (int code = 180; code <= 184; ++code) {
        const auto slot = vga.generator.Slot(1, code);
        const bool loaded = code >= 181 && code <= 183;
        for (int row = 0; row < pc::kSlotBytes; ++row) {
            const int expected = loaded && row < 16 ? (code - 181) * 16 + row + 1 : 0xAA;
            ASSERT_EQ(slot[row], expected) << "code " << code << " row " << row;
        }
    }
    // This service only writes glyphs; the screen keeps its rows and character height.
    EXPECT_EQ(vga.crtc.Rows(), 25);
    EXPECT_EQ(vga.crtc.CharacterHeight(), 16);
}

TEST_F(VideoBiosTest, UserFontStopsAtTheEndOfTableAndBank) {
    // Two 8-line glyphs fill characters 250 and 251. Character 252 must keep its ROM glyph
    // although 20 were asked for.
    const std::vector<std::uint8_t> table(2 * 8, 0x55);
    bios.LoadUserFont(table, 0, 8, 250, 20);  // more glyphs asked for than the table holds
    EXPECT_EQ(vga.generator.Slot(0, 251)[0], 0x55);
    EXPECT_EQ(vga.generator.Slot(0, 252)[0], pc::kRomFont8x16[16 * 252]);

    const std::vector<std::uint8_t> big(256 * 16, 0x66);
    // Here the table is long enough and the bank is the limit: of 256 glyphs starting at 250, only
    // the six up to 255 fit.
    bios.LoadUserFont(big, 0, 16, 250, 256);
    EXPECT_EQ(vga.generator.Slot(0, 255)[15], 0x66);
    EXPECT_EQ(vga.generator.Slot(1, 0)[0], 0);  // nothing past character 255
}

struct Recalculation {
    std::uint8_t scanLines;  // AL of AH=12h BL=30h before the mode set
    int height;
    int rows;
};

class FontRecalculation : public testing::TestWithParam<Recalculation> {};

TEST_P(FontRecalculation, RowsAreDisplayLinesOverHeight) {
    const Recalculation& r = GetParam();
    pc::Machine machine;
    pc::VideoBios& bios = machine.Video();
    // The choice takes effect at the next mode set, so it has to come before SetMode.
    bios.SelectScanLines(r.scanLines);
    bios.SetMode(3);
    const std::vector<std::uint8_t> font(256 * r.height, 0x18);
    // Heights 8 and 14 go through the ROM font services and the others through the user font
    // service. All of them must recalculate the rows alike.
    if (r.height == 8) {
        bios.LoadRom8x8(0);
    } else if (r.height == 14) {
        bios.LoadRom8x14(0);
    } else {
        bios.LoadUserFontRecalculate(font, 0, static_cast<std::uint8_t>(r.height), 0, 256);
    }
    const auto info = bios.GetFontInformation();
    EXPECT_EQ(info.characterHeight, r.height);
    // The row count is kept in three places, the font information, the CRTC and the BIOS data
    // area, and all must agree.
    EXPECT_EQ(info.rowsMinusOne, r.rows - 1);
    EXPECT_EQ(machine.Vga().crtc.Rows(), r.rows);
    EXPECT_EQ(machine.Bda().Byte(BiosDataArea::kRowsMinusOne), r.rows - 1);
    EXPECT_EQ(machine.Bda().Byte(BiosDataArea::kCharacterHeight), r.height);
}

// Selection 2 gives 400 lines and 1 gives 350. The division drops the remainder: 350 / 8 is 43 and
// 400 / 12 is 33. Four-line cells would give 100 rows, but the count stops at 50.
INSTANTIATE_TEST_SUITE_P(ScanLines, FontRecalculation,
                         testing::Values(Recalculation{2, 8, 50}, Recalculation{1, 8, 43},
                                         Recalculation{2, 14, 28}, Recalculation{2, 12, 33},
                                         Recalculation{1, 14, 25}, Recalculation{2, 16, 25},
                                         Recalculation{2, 10, 40}, Recalculation{2, 4, 50}));

// The screen-mode layer asks for 12-line cells with a table at 0000:0000.
TEST_F(VideoBiosTest, TwelveLineCellsFromLowMemory) {
    // The table is taken from address 0 like from any other, and 400 / 12 = 33 rows are reported
    // as 32.
    bios.LoadUserFontRecalculate(machine.Memory().Span(0, 256 * 12), 0, 12, 0, 256);
    EXPECT_EQ(bios.GetFontInformation().rowsMinusOne, 32);
}

TEST_F(VideoBiosTest, ScanLineSelectionHoldsForOneModeSet) {
    bios.SelectScanLines(1);
    bios.SetMode(3);
    EXPECT_EQ(vga.crtc.DisplayLines(), 350);
    EXPECT_EQ(vga.crtc.CharacterHeight(), 14);
    // The same call without a new selection returns to 400 lines and the 16-line font, so the
    // first mode set used the selection up.
    bios.SetMode(3);
    EXPECT_EQ(vga.crtc.DisplayLines(), 400);
    EXPECT_EQ(vga.crtc.CharacterHeight(), 16);
}

// The bank for attribute bit 3 clear comes from bits 0 and 1 with bit 4 on top, the other from
// bits 2 and 3 with bit 5 on top. 0x1B thus gives 3 + 4 = 7 and 2. Bits 6 and 7 are ignored, so
// 0xC4 acts like 0x04.
struct MapSelect {
    std::uint8_t bl;
    int bankA;
    int bankB;
};

class CharacterMapSelect : public testing::TestWithParam<MapSelect> {};

TEST_P(CharacterMapSelect, TakesTheBitsAsAVgaDoes) {
    const MapSelect& m = GetParam();
    pc::Machine machine;
    machine.Video().SetCharacterMapSelect(m.bl);
    EXPECT_EQ(machine.Vga().sequencer.BankForBit3Clear(), m.bankA) << int{m.bl};
    EXPECT_EQ(machine.Vga().sequencer.BankForBit3Set(), m.bankB) << int{m.bl};
}

INSTANTIATE_TEST_SUITE_P(Bits, CharacterMapSelect,
                         testing::Values(MapSelect{0x00, 0, 0}, MapSelect{0x04, 0, 1},
                                         MapSelect{0x01, 1, 0}, MapSelect{0x0E, 2, 3},
                                         MapSelect{0x10, 4, 0}, MapSelect{0x20, 0, 4},
                                         MapSelect{0x3F, 7, 7}, MapSelect{0x1B, 7, 2},
                                         MapSelect{0xC4, 0, 1}));

TEST_F(VideoBiosTest, CursorHidesAndShowsWithTheShapeGiven) {
    const auto saved = bios.GetCursor(0).shape;
    // Bit 13 of the shape hides the cursor. The shape must still read back as given, because
    // programs save it and restore it later, as this test does.
    bios.SetCursorShape(0x2000);
    EXPECT_FALSE(vga.crtc.CursorVisible());
    EXPECT_EQ(bios.GetCursor(0).shape, 0x2000);

    bios.SetCursorShape(saved);
    EXPECT_TRUE(vga.crtc.CursorVisible());
    EXPECT_EQ(vga.crtc.CursorStart(), 13);
    EXPECT_EQ(vga.crtc.CursorEnd(), 14);

    bios.SetCursorShape(0x0007);
    EXPECT_TRUE(vga.crtc.CursorVisible());
    EXPECT_EQ(vga.crtc.CursorStart(), 0);
    EXPECT_EQ(vga.crtc.CursorEnd(), 7);
}

TEST_F(VideoBiosTest, CursorPositionPerPageInTheDataArea) {
    bios.SetCursorPosition(0, 12, 34);
    // Page 1 is not the page shown, so its position is only remembered and the CRTC cursor stays
    // at 12, 34.
    bios.SetCursorPosition(1, 5, 6);
    EXPECT_EQ(vga.crtc.CursorRow(), 12);
    EXPECT_EQ(vga.crtc.CursorColumn(), 34);
    // Column first, then row: the low byte of the position word is the column.
    EXPECT_EQ(bda.Byte(BiosDataArea::kCursorPosition), 34);
    EXPECT_EQ(bda.Byte(BiosDataArea::kCursorPosition + 1), 12);
    EXPECT_EQ(bios.GetCursor(1).row, 5);
    EXPECT_EQ(bios.GetCursor(1).column, 6);
    EXPECT_EQ(bios.GetCursor(0).row, 12);
}

TEST_F(VideoBiosTest, ScrollUpMovesAWindowAndBlanksWhatItLeaves) {
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            // Each row gets its own letter, 'A' for row 0 up to 'Y' for row 24, so a letter tells
            // which row a cell came from.
            vga.text.Put(row, column, pc::Cell{static_cast<std::uint8_t>('A' + row), 0x07});
        }
    }
    // One line up within rows 2 to 4 and columns 10 to 12, both ends included. The 'D' of row 3
    // lands in row 2, the 'E' of row 4 in row 3, and row 4 is blanked with attribute 0x1F.
    bios.ScrollUp(1, 0x1F, 2, 10, 4, 12);
    EXPECT_EQ(vga.text.At(2, 10), (pc::Cell{'D', 0x07}));
    EXPECT_EQ(vga.text.At(3, 12), (pc::Cell{'E', 0x07}));
    EXPECT_EQ(vga.text.At(4, 11), (pc::Cell{' ', 0x1F}));
    // Column 13 and row 5 lie just outside the window and must not move.
    EXPECT_EQ(vga.text.At(2, 13), (pc::Cell{'C', 0x07}));
    EXPECT_EQ(vga.text.At(5, 10), (pc::Cell{'F', 0x07}));

    // A count of zero blanks the whole window instead of moving nothing.
    bios.ScrollUp(0, 0x07, 0, 0, 24, 79);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            ASSERT_EQ(vga.text.At(row, column), (pc::Cell{' ', 0x07})) << row << "," << column;
        }
    }
}

TEST_F(VideoBiosTest, PaletteDacAndBlinkServices) {
    bios.SetPaletteRegister(3, 0x3F);
    bios.SetPaletteRegister(0x11, 0x01);  // the overscan register: no colour index changes
    EXPECT_EQ(vga.attributes.PaletteRegister(3), 0x3F);
    EXPECT_EQ(vga.attributes.PaletteRegister(1), 0x01);

    const std::array<std::uint8_t, 7> rgb = {10, 20, 30, 40, 50, 60, 70};  // two and a bit
    // Five entries are asked for from register 254, but only 254 and 255 exist and the bytes hold
    // only two full colours. Register 0 must stay black, which shows that the load does not wrap
    // round.
    bios.SetDacBlock(254, 5, rgb);
    EXPECT_EQ(vga.dac.Register(254), (DacColour{10, 20, 30}));
    EXPECT_EQ(vga.dac.Register(255), (DacColour{40, 50, 60}));
    EXPECT_EQ(vga.dac.Register(0), DacColour{});

    bios.SetBlinkMode(0);
    EXPECT_FALSE(vga.attributes.BlinkEnabled());
    bios.SetBlinkMode(1);
    EXPECT_TRUE(vga.attributes.BlinkEnabled());
}

}  // namespace
