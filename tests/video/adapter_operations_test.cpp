/*
 * Runs the font, palette and mode operations on an emulated machine and checks what they leave in
 * its VGA. Most font tests install a patterned font, then compare the character generator's slots,
 * or a font read back, with that pattern. They look at the slots beside the written run as well,
 * since an operation that writes too much would otherwise pass. One test goes as far as the
 * rendered picture, to show that the bank choice reaches the dots drawn.
 */
#include "video/adapter_operations.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/pc/renderer.h"
#include "platform/pc/rom_fonts.h"

namespace korvelin {
namespace {

// A machine fresh from a mode 3 set, and a font whose every byte is its own.
class AdapterOperationsTest : public testing::Test {
  protected:
    AdapterOperationsTest() {
        for (int code = 0; code < kGlyphCount; ++code) {
            for (int row = 0; row < kSlotBytes; ++row) {
                // The sum wraps at 256: code 250, row 0 gives 757, stored as 245. As 3 is odd, the
                // 256 codes have different values in any one row, so a glyph put into the wrong
                // slot shows up.
                font[code][row] = static_cast<std::uint8_t>(code * 3 + row * 29 + 7);
            }
        }
    }

    const pc::CharacterGenerator& Generator() const { return machine->Vga().generator; }

    std::unique_ptr<pc::Machine> machine = std::make_unique<pc::Machine>();
    FontImage font;
};

TEST_F(AdapterOperationsTest, InstallOfTheLastSixSlotsStopsAtTheEndOfTheBank) {
    // Both banks are recorded before the install, since a machine just built already has contents
    // that must survive outside the six slots.
    FontImage bank0Before;
    FontImage bank1Before;
    SoftReadFont(*machine, bank0Before, 0, 0, kGlyphCount);
    SoftReadFont(*machine, bank1Before, 1, 0, kGlyphCount);

    // Codes 250 to 255 are written; 250 + 6 = 256 is the first code past the bank, and a run that
    // went further could spill into bank 1.
    SoftInstallFont(*machine, font, 0, 250, 6);

    for (int code = 0; code < kGlyphCount; ++code) {
        const GlyphSlot& expected = code >= 250 ? font[code] : bank0Before[code];
        const auto slot = Generator().Slot(0, code);
        ASSERT_TRUE(std::equal(slot.begin(), slot.end(), expected.begin())) << "code " << code;
    }
    FontImage bank1After;
    SoftReadFont(*machine, bank1After, 1, 0, kGlyphCount);
    EXPECT_EQ(bank1After, bank1Before);
}

// All 32 bytes of a slot travel, also the rows that the mode does not show; a run past code 255
// is cut there.
TEST_F(AdapterOperationsTest, WholeSlotsTravelBothWays) {
    SoftInstallFont(*machine, font, 1, 0, kGlyphCount);
    FontImage back;
    SoftReadFont(*machine, back, 1, 0, kGlyphCount);
    EXPECT_EQ(back, font);

    // Two reads go into one image, so the second must also keep what the first one put there. The
    // first covers codes 65 to 70; the second asks for ten from 254 and gets two. The other slots
    // must stay zero.
    FontImage part;
    SoftReadFont(*machine, part, 1, 65, 6);
    SoftReadFont(*machine, part, 1, 254, 10);
    for (int code = 0; code < kGlyphCount; ++code) {
        const bool read = (code >= 65 && code <= 70) || code >= 254;
        EXPECT_EQ(part[code], read ? font[code] : GlyphSlot{}) << "code " << code;
    }
}

// The bank for attribute bit 3 clear comes first, the bank for bit 3 set second.
struct TwoSetCase {
    int bank1;
    int bank2;
};

std::ostream& operator<<(std::ostream& out, const TwoSetCase& c) {
    return out << "banks " << c.bank1 << ", " << c.bank2;
}

class EnableTwoSetTest : public testing::TestWithParam<TwoSetCase> {};

TEST_P(EnableTwoSetTest, AttributeBit3PicksTheBank) {
    pc::Machine machine;
    EnableTwoSet(machine, GetParam().bank1, GetParam().bank2);
    EXPECT_EQ(machine.Vga().sequencer.BankForBit3Clear(), GetParam().bank1);
    EXPECT_EQ(machine.Vga().sequencer.BankForBit3Set(), GetParam().bank2);
}

// The pairs include reversed orders, banks above 3 and the same bank twice, so neither order nor
// difference of the banks may be assumed.
INSTANTIATE_TEST_SUITE_P(Banks, EnableTwoSetTest,
                         testing::Values(TwoSetCase{0, 1}, TwoSetCase{1, 0}, TwoSetCase{2, 3},
                                         TwoSetCase{4, 5}, TwoSetCase{7, 6}, TwoSetCase{0, 0}));

// Counts the dots that are not black in one cell of the top text row. Cells are 9 dots wide, so
// column 1 covers x 9 to 17.
int LitDotsInCell(const pc::RgbImage& image, int column, int characterHeight) {
    int lit = 0;
    for (int y = 0; y < characterHeight; ++y) {
        for (int x = column * 9; x < column * 9 + 9; ++x) {
            // Pixels lie row by row with three bytes each: x = 9 in the top line starts at byte
            // 27.
            const std::size_t at = 3 * (static_cast<std::size_t>(y) * image.width + x);
            // The sum of the three bytes is compared with 0 before the conditional picks 1 or 0,
            // so a dot counts once whatever its colour.
            lit += image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2] != 0 ? 1 : 0;
        }
    }
    return lit;
}

// The same code shows the blank glyph of bank 0 with a dark foreground and the solid glyph of
// bank 1 with a bright one.
TEST_F(AdapterOperationsTest, DarkAndBrightForegroundsDrawFromDifferentBanks) {
    FontImage solid;
    solid['A'].fill(0xFF);
    SoftInstallFont(*machine, FontImage{}, 0, 'A', 1);
    SoftInstallFont(*machine, solid, 1, 'A', 1);
    EnableTwoSet(*machine, 0, 1);
    // Attribute 07h has bit 3 clear and 0Fh has it set. Both backgrounds are black, so lit dots
    // can come only from the glyph.
    machine->Vga().text.Put(0, 0, {'A', 0x07});
    machine->Vga().text.Put(0, 1, {'A', 0x0F});

    pc::RgbImage image;
    pc::RenderText(machine->Vga(), {}, false, image);
    EXPECT_EQ(LitDotsInCell(image, 0, 16), 0);
    EXPECT_GT(LitDotsInCell(image, 1, 16), 0);
}

// Packed glyphs of `height` bytes land in the top rows; the rest of each slot stays.
TEST_F(AdapterOperationsTest, BiosLoadFontReadsPackedGlyphsAndKeepsTheRowsBelow) {
    SoftInstallFont(*machine, font, 1, 0, kGlyphCount);
    for (const int height : {16, 8}) {
        // 43 glyphs from code 181 on end at 223, the same run as the interface glyphs.
        std::vector<std::uint8_t> table(43u * height);
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = static_cast<std::uint8_t>(i + height);
        }
        BiosLoadFont(*machine, table, 1, height, 181, 43);
        for (int code = 0; code < kGlyphCount; ++code) {
            const bool loaded = code >= 181 && code < 224;
            for (int row = 0; row < kSlotBytes; ++row) {
                // With height 8, row 2 of code 182 comes from table[1 * 8 + 2], which holds 10 + 8
                // = 18. Row 8 of that code must still be the patterned font's.
                const std::uint8_t expected =
                    loaded && row < height ? table[(code - 181) * height + row] : font[code][row];
                ASSERT_EQ(Generator().Slot(1, code)[row], expected)
                    << "height " << height << " code " << code << " row " << row;
            }
        }
        // Puts the patterned font back for the next height; otherwise rows 8 to 15 would keep
        // bytes of the 16-line glyphs and the comparison with `font` would fail.
        SoftInstallFont(*machine, font, 1, 0, kGlyphCount);
    }
}

TEST_F(AdapterOperationsTest, BiosLoadFontNeverReadsPastItsTable) {
    // The table holds two glyphs while the calls ask for 43. From code 254 on, both fit into the
    // bank; from code 10 on, codes 10 and 11 are loaded and 12 must not be.
    const std::vector<std::uint8_t> table(2 * 16, 0xAA);
    BiosLoadFont(*machine, table, 0, 16, 254, 43);
    EXPECT_EQ(Generator().Slot(0, 255)[0], 0xAA);
    BiosLoadFont(*machine, table, 0, 16, 10, 43);
    EXPECT_EQ(Generator().Slot(0, 11)[15], 0xAA);
    EXPECT_NE(Generator().Slot(0, 12)[0], 0xAA);
}

TEST_F(AdapterOperationsTest, ModeSetRestoresTheBuiltInFontAndOneBank) {
    // Font, second bank and blinking are all changed first, so that the mode set has something to
    // undo.
    SoftInstallFont(*machine, font, 0, 0, kGlyphCount);
    EnableTwoSet(*machine, 0, 1);
    SetBlinkMode(*machine, 0);

    BiosSetMode(*machine, 3);

    for (int code = 0; code < kGlyphCount; ++code) {
        for (int row = 0; row < kSlotBytes; ++row) {
            // The built-in glyphs have 16 bytes and fill the top of a slot; the rows below must be
            // cleared, or the patterned font would still be there.
            const std::uint8_t expected = row < 16 ? pc::kRomFont8x16[code * 16 + row] : 0;
            ASSERT_EQ(Generator().Slot(0, code)[row], expected) << "code " << code;
        }
    }
    EXPECT_EQ(machine->Vga().sequencer.BankForBit3Set(), 0);
    EXPECT_TRUE(machine->Vga().attributes.BlinkEnabled());
}

TEST_F(AdapterOperationsTest, PaletteAndColours) {
    SetBlinkMode(*machine, 0);
    EXPECT_FALSE(machine->Vga().attributes.BlinkEnabled());
    SetBlinkMode(*machine, 1);
    EXPECT_TRUE(machine->Vga().attributes.BlinkEnabled());

    SetIdentityPalette(*machine);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(machine->Vga().attributes.PaletteRegister(i), i);
    }

    std::array<std::uint8_t, kDacBlockBytes> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The bytes fall from 63, so neighbours differ and swapped colour parts are noticed:
        // register 1 must hold 60, 59, 58.
        table[i] = static_cast<std::uint8_t>(63 - i);
    }
    // Register 16 is the first one behind the block of sixteen and must keep its colour.
    const pc::DacColour seventeenth = machine->Vga().dac.Register(16);
    SetDacBlock(*machine, table);
    for (int i = 0; i < 16; ++i) {
        const pc::DacColour colour = machine->Vga().dac.Register(i);
        EXPECT_EQ(colour, (pc::DacColour{table[3 * i], table[3 * i + 1], table[3 * i + 2]}))
            << "register " << i;
    }
    EXPECT_EQ(machine->Vga().dac.Register(16), seventeenth);
}

}  // namespace
}  // namespace korvelin
