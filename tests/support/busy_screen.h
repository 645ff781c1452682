// A screen in which every cell differs from its neighbours, over two different banks, so that a
// cell rendered, compared or copied wrongly shows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/pc/machine.h"

namespace testsupport {

// Every code in colours that differ cell by cell (bank 0 and bank 1 alike, bank 1 the reverse of
// bank 0), and the cursor at row 5, column 6.
inline void FillBusyScreen(pc::Machine& machine) {
    pc::VgaAdapter& vga = machine.Vga();
    std::vector<std::uint8_t> bank(pc::kBankBytes);
    vga.generator.ReadSlots(0, 0, bank);
    std::reverse(bank.begin(), bank.end());
    vga.generator.WriteSlots(1, 0, bank);
    machine.Video().SetCharacterMapSelect(0x04);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const int n = row * 80 + column;
            vga.text.Put(row, column,
                         pc::Cell{static_cast<std::uint8_t>(n),
                                  static_cast<std::uint8_t>((n * 5 + row) & 0x7F)});
        }
    }
    machine.Video().SetCursorPosition(0, 5, 6);
}

}  // namespace testsupport
