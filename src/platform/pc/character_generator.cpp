/*
 * Maps a bank and a character code to an offset in one 64 KB array and copies glyph bytes in and
 * out there. The accessors, the copies and Clear all find a bank through BankOffset, so they agree
 * on its interleaved order. A bank number out of range wraps, while a starting slot out of range
 * makes a load or copy do nothing. The spans that Slot and Bank return view the array itself, so
 * writes through them change the glyphs directly.
 */
#include "platform/pc/character_generator.h"

#include <algorithm>

namespace pc {

// Bank numbers are taken modulo eight, as the three bits of the map select give them.
std::size_t CharacterGenerator::BankOffset(int bank) {
    const int block = bank & (kBankCount - 1);
    const int quarter = block & 3;
    const int secondHalf = block >> 2;
    // Bank 1 lands on block 2 (4000h), bank 4 on block 1 (2000h) and bank 5 on block 3 (6000h).
    return static_cast<std::size_t>(quarter * 2 + secondHalf) * kBankBytes;
}

std::span<std::uint8_t, kSlotBytes> CharacterGenerator::Slot(int bank, int code) {
    const std::size_t at = BankOffset(bank) + static_cast<std::size_t>(code & 0xFF) * kSlotBytes;
    return std::span<std::uint8_t, kSlotBytes>(memory_.data() + at, kSlotBytes);
}

std::span<const std::uint8_t, kSlotBytes> CharacterGenerator::Slot(int bank, int code) const {
    const std::size_t at = BankOffset(bank) + static_cast<std::size_t>(code & 0xFF) * kSlotBytes;
    return std::span<const std::uint8_t, kSlotBytes>(memory_.data() + at, kSlotBytes);
}

std::span<const std::uint8_t, kBankBytes> CharacterGenerator::Bank(int bank) const {
    return std::span<const std::uint8_t, kBankBytes>(memory_.data() + BankOffset(bank),
                                                     static_cast<std::size_t>(kBankBytes));
}

void CharacterGenerator::WriteSlots(int bank, int start, std::span<const std::uint8_t> slots) {
    if (start < 0 || start >= kSlotsPerBank) {
        return;
    }
    const std::size_t room = static_cast<std::size_t>(kSlotsPerBank - start) * kSlotBytes;
    // Rounds down to whole slots, then stops at the bank's end, since the bytes after it belong to
    // another bank: 70 bytes at start 255 become 64, then 32.
    const std::size_t length = std::min(slots.size() / kSlotBytes * kSlotBytes, room);
    std::copy_n(slots.begin(), length,
                memory_.begin() + BankOffset(bank) + static_cast<std::size_t>(start) * kSlotBytes);
}

void CharacterGenerator::ReadSlots(int bank, int start, std::span<std::uint8_t> slots) const {
    if (start < 0 || start >= kSlotsPerBank) {
        return;
    }
    const std::size_t room = static_cast<std::size_t>(kSlotsPerBank - start) * kSlotBytes;
    // Any part of the caller's buffer beyond this length keeps its old contents.
    const std::size_t length = std::min(slots.size() / kSlotBytes * kSlotBytes, room);
    std::copy_n(memory_.begin() + BankOffset(bank) + static_cast<std::size_t>(start) * kSlotBytes,
                length, slots.begin());
}

// A table shorter than count * height loads only the glyphs it holds in full.
void CharacterGenerator::LoadPacked(int bank, std::span<const std::uint8_t> glyphs, int height,
                                    int first, int count) {
    if (height <= 0 || height > kSlotBytes || first < 0) {
        return;
    }
    const std::size_t glyphBytes = static_cast<std::size_t>(height);
    const int available = static_cast<int>(glyphs.size() / glyphBytes);
    // With first at 250 at most 6 glyphs load; a negative count, or first past 255, leaves the
    // loop nothing to do.
    const int loaded = std::min({count, available, kSlotsPerBank - first});
    for (int i = 0; i < loaded; ++i) {
        std::copy_n(glyphs.begin() + static_cast<std::size_t>(i) * glyphBytes, glyphBytes,
                    Slot(bank, first + i).begin());
    }
}

void CharacterGenerator::Clear(int bank) {
    std::fill_n(memory_.begin() + BankOffset(bank), kBankBytes, std::uint8_t{0});
}

}  // namespace pc
