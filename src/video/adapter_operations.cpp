#include "video/adapter_operations.h"

#include <algorithm>

namespace korvelin {

namespace {

// The program's colours live in the DAC registers that the identity palette points at.
constexpr int kDacRegisters = pc::kPaletteRegisterCount;

// Slots start..start + count - 1, cut to the bank, as a first code and a run of bytes.
struct SlotRun {
    int first = 0;
    std::size_t offset = 0;
    std::size_t bytes = 0;
};

SlotRun ClipSlots(int start, int count) {
    const int first = std::clamp(start, 0, kGlyphCount);
    const int end = std::clamp(start + count, first, kGlyphCount);
    return {first, static_cast<std::size_t>(first) * kSlotBytes,
            static_cast<std::size_t>(end - first) * kSlotBytes};
}

bool IsBank(int bank) {
    return bank >= 0 && bank < pc::kBankCount;
}

// Map select register value: bits 0-1 and 4 hold the bank for attribute bit 3 clear, bits 2-3
// and 5 the bank for bit 3 set; banks 0..3 need only the low bits.
std::uint8_t MapSelectValue(int bank1, int bank2) {
    return static_cast<std::uint8_t>((bank1 & 0x03) | (bank1 & 0x04) << 2 | (bank2 & 0x03) << 2 |
                                     (bank2 & 0x04) << 3);
}

}  // namespace

void BiosSetMode(pc::Machine& machine, std::uint8_t mode) {
    machine.Video().SetMode(mode);
}

void SetBlinkMode(pc::Machine& machine, std::uint8_t value) {
    machine.Video().SetBlinkMode(value);
}

void SetIdentityPalette(pc::Machine& machine) {
    for (int i = pc::kPaletteRegisterCount - 1; i >= 0; --i) {
        const auto index = static_cast<std::uint8_t>(i);
        machine.Video().SetPaletteRegister(index, index);
    }
}

void SetDacBlock(pc::Machine& machine, std::span<const std::uint8_t, kDacBlockBytes> table) {
    machine.Video().SetDacBlock(0, kDacRegisters, table);
}

void BiosLoadFont(pc::Machine& machine, std::span<const std::uint8_t> table, int bank, int height,
                  int first, int count) {
    if (!IsBank(bank) || height <= 0 || height > kSlotBytes || first < 0 || first >= kGlyphCount) {
        return;
    }
    // Never read past the caller's table, whatever count it names.
    const int glyphsInTable = static_cast<int>(table.size()) / height;
    const int loaded = std::min({count, glyphsInTable, kGlyphCount - first});
    if (loaded <= 0) {
        return;
    }
    machine.Video().LoadUserFont(
        table, static_cast<std::uint8_t>(bank), static_cast<std::uint8_t>(height),
        static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(loaded));
}

void EnableTwoSet(pc::Machine& machine, int bank1, int bank2) {
    machine.Video().SetCharacterMapSelect(MapSelectValue(bank1, bank2));
}

void SoftInstallFont(pc::Machine& machine, const FontImage& font, int bank, int start, int count) {
    const SlotRun run = ClipSlots(start, count);
    if (!IsBank(bank) || run.bytes == 0) {
        return;
    }
    machine.Vga().generator.WriteSlots(bank, run.first,
                                       font.Bytes().subspan(run.offset, run.bytes));
}

void SoftReadFont(pc::Machine& machine, FontImage& font, int bank, int start, int count) {
    const SlotRun run = ClipSlots(start, count);
    if (!IsBank(bank) || run.bytes == 0) {
        return;
    }
    machine.Vga().generator.ReadSlots(bank, run.first, font.Bytes().subspan(run.offset, run.bytes));
}

}  // namespace korvelin
