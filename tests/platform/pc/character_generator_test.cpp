/*
 * Checks the character generator's banks of glyph slots: 256 codes per bank and kSlotBytes bytes
 * per slot. Bytes go in through WriteSlots or LoadPacked and are checked through Slot, Bank or
 * ReadSlots. The tests look mostly at the edges, where a write or read runs past character 255 or
 * a packed glyph is shorter than its slot. Untouched bytes are checked as well as written ones.
 */
#include "platform/pc/character_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using pc::CharacterGenerator;

// Fills whole slots with one value, so an image for WriteSlots has a length that is a multiple of
// kSlotBytes.
std::vector<std::uint8_t> Slots(int count, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(count) * pc::kSlotBytes, value);
}

bool SlotFilledWith(const CharacterGenerator& generator, int bank, int code, std::uint8_t value) {
    const auto slot = generator.Slot(bank, code);
    return std::all_of(slot.begin(), slot.end(), [value](std::uint8_t b) { return b == value; });
}

TEST(CharacterGenerator, WritingTheLastSlotsStopsAtTheEndOfTheBank) {
    auto generator = std::make_unique<CharacterGenerator>();
    generator->WriteSlots(0, 250, Slots(6, 0x11));
    // Ten slots from 253 would reach 262, so three land on 253..255 and the other seven are
    // dropped. They also replace the end of the first write, which leaves 0x11 on 250..252 only.
    generator->WriteSlots(0, 253, Slots(10, 0x22));  // runs past character 255

    EXPECT_TRUE(SlotFilledWith(*generator, 0, 249, 0x00));
    for (int code = 250; code <= 252; ++code)
        EXPECT_TRUE(SlotFilledWith(*generator, 0, code, 0x11));
    for (int code = 253; code <= 255; ++code)
        EXPECT_TRUE(SlotFilledWith(*generator, 0, code, 0x22));
    // A write that ran on past the bank would show up here as non-zero bytes.
    for (int bank = 1; bank < pc::kBankCount; ++bank) {
        EXPECT_TRUE(std::ranges::all_of(generator->Bank(bank), [](auto b) { return b == 0; }))
            << "bank " << bank;
    }
}

TEST(CharacterGenerator, ReadsBackWhatWasWritten) {
    auto generator = std::make_unique<CharacterGenerator>();
    std::vector<std::uint8_t> image(pc::kBankBytes);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7);
    generator->WriteSlots(1, 0, image);

    std::vector<std::uint8_t> back(6 * pc::kSlotBytes, 0xEE);
    generator->ReadSlots(1, 65, back);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), image.begin() + 65 * pc::kSlotBytes));

    std::vector<std::uint8_t> tail(4 * pc::kSlotBytes, 0xEE);
    generator->ReadSlots(1, 254, tail);  // only two slots are left to read
    EXPECT_TRUE(std::equal(tail.begin(), tail.begin() + 2 * pc::kSlotBytes,
                           image.begin() + 254 * pc::kSlotBytes));
    // The 0xEE fill shows that a short read leaves the end of the caller's buffer as it was.
    EXPECT_EQ(tail.back(), 0xEE);
}

TEST(CharacterGenerator, BanksAreSeparate) {
    auto generator = std::make_unique<CharacterGenerator>();
    for (int bank = 0; bank < pc::kBankCount; ++bank) {
        // The added 1 keeps bank 0 from expecting zero, which an unwritten bank would also hold.
        generator->WriteSlots(bank, 0, Slots(256, static_cast<std::uint8_t>(bank + 1)));
    }
    for (int bank = 0; bank < pc::kBankCount; ++bank) {
        EXPECT_TRUE(
            std::ranges::all_of(generator->Bank(bank), [bank](auto b) { return b == bank + 1; }))
            << "bank " << bank;
    }
    generator->Clear(2);
    EXPECT_TRUE(SlotFilledWith(*generator, 2, 0, 0));
    EXPECT_TRUE(SlotFilledWith(*generator, 3, 0, 4));
}

TEST(CharacterGenerator, PackedGlyphsFillOnlyTheirRows) {
    auto generator = std::make_unique<CharacterGenerator>();
    generator->WriteSlots(0, 0, Slots(256, 0xAA));
    const std::vector<std::uint8_t> glyphs = {1, 2, 3, 4, 5, 6, 7, 8};  // two glyphs of four rows
    // Four bytes per glyph: 1..4 go to 'A' and 5..8 to 'B'. The slot's later rows keep 0xAA, so a
    // load does not clear them first.
    generator->LoadPacked(0, glyphs, 4, 'A', 2);

    const auto a = generator->Slot(0, 'A');
    const auto b = generator->Slot(0, 'B');
    EXPECT_EQ((std::vector<int>{a[0], a[1], a[2], a[3], a[4]}),
              (std::vector<int>{1, 2, 3, 4, 0xAA}));
    EXPECT_EQ((std::vector<int>{b[0], b[3], b[4], b[31]}), (std::vector<int>{5, 8, 0xAA, 0xAA}));
    EXPECT_TRUE(SlotFilledWith(*generator, 0, 'C', 0xAA));
}

}  // namespace
