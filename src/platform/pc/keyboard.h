// The BIOS keyboard buffer: 16-bit key codes (scan code high, character low) and the shift flags.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/pc/low_memory.h"

namespace pc {

class Keyboard {
  public:
    explicit Keyboard(BiosDataArea& bda) : bda_(bda) {}

    void Push(std::uint16_t code) { queue_.push_back(code); }
    bool HasKey() const { return !queue_.empty(); }
    // Interrupt 16h AH=01h without waiting, then AH=00h: the next key, or nothing.
    std::optional<std::uint16_t> TakeKey();

    // The shift flags live in the BIOS data area at 0040h:0017h.
    std::uint8_t ShiftFlags() const { return bda_.ShiftFlags(); }
    void SetShiftFlags(std::uint8_t flags) { bda_.SetShiftFlags(flags); }

  private:
    BiosDataArea& bda_;
    std::deque<std::uint16_t> queue_;
};

}  // namespace pc
