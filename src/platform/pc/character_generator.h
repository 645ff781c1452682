// Character generator memory: the glyph banks that VGA bit plane 2 holds in text modes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pc {

// Plane 2 holds 64 KB: eight font blocks of 8 KB. Blocks 0-3 start every 16 KB, blocks 4-7 fill
// the second halves, which is why the program reaches bank b at segment A000h + b * 400h.
inline constexpr int kBankCount = 8;
inline constexpr int kSlotsPerBank = 256;
inline constexpr int kSlotBytes = 32;
inline constexpr int kBankBytes = kSlotsPerBank * kSlotBytes;

// Each bank holds 256 slots of 32 bytes, one byte per scan line from the top, bit 7 the leftmost
// pixel. The adapter shows rows 0 up to the character height and ignores the rest of a slot.
class CharacterGenerator {
  public:
    std::span<std::uint8_t, kSlotBytes> Slot(int bank, int code);
    std::span<const std::uint8_t, kSlotBytes> Slot(int bank, int code) const;
    std::span<const std::uint8_t, kBankBytes> Bank(int bank) const;

    // Whole-slot copies through plane 2: `slots` holds a multiple of 32 bytes and lands on
    // characters start.. of the bank; nothing past character 255 is touched.
    void WriteSlots(int bank, int start, std::span<const std::uint8_t> slots);
    void ReadSlots(int bank, int start, std::span<std::uint8_t> slots) const;

    // Loads `count` glyphs of `height` bytes each, packed one after the other, into rows
    // 0..height-1 of the slots first..first+count-1; the rest of every slot keeps its bytes.
    void LoadPacked(int bank, std::span<const std::uint8_t> glyphs, int height, int first,
                    int count);

    void Clear(int bank);

  private:
    static std::size_t BankOffset(int bank);

    std::array<std::uint8_t, kBankCount * kBankBytes> memory_{};
};

}  // namespace pc
