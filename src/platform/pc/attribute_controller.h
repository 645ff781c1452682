// Attribute controller: the 16 palette registers and the blink/intensity switch.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

inline constexpr int kPaletteRegisterCount = 16;

class AttributeController {
  public:
    // Palette register i maps text colour index i to a DAC register (6 bits).
    std::uint8_t PaletteRegister(int index) const {
        return palette_[index & (kPaletteRegisterCount - 1)];
    }
    void SetPaletteRegister(int index, std::uint8_t dacIndex) {
        palette_[index & (kPaletteRegisterCount - 1)] = dacIndex & 0x3F;
    }

    // With blinking on, attribute bit 7 blinks the foreground and backgrounds are 0..7; with it
    // off, bit 7 selects the bright backgrounds 8..15.
    bool BlinkEnabled() const { return blink_; }
    void SetBlinkEnabled(bool on) { blink_ = on; }

    void ResetForColourText();
    void ResetForMonochromeText();

  private:
    std::array<std::uint8_t, kPaletteRegisterCount> palette_{};
    bool blink_ = true;
};

}  // namespace pc
