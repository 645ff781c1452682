// The DAC: 256 colour registers of 6-bit red, green and blue.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

struct DacColour {
    std::uint8_t red = 0;    // 0..63
    std::uint8_t green = 0;  // 0..63
    std::uint8_t blue = 0;   // 0..63
    friend bool operator==(const DacColour&, const DacColour&) = default;
};

class Dac {
  public:
    DacColour Register(int index) const { return registers_[index & 0xFF]; }
    void SetRegister(int index, DacColour colour);

    // The registers a colour text mode set loads: the 64 EGA colours in registers 0..63, the
    // other 192 black.
    void ResetToDefaults();
    // The registers a monochrome text mode set loads: normal and bright video levels, the other
    // 192 black.
    void ResetToMonochromeDefaults();

  private:
    std::array<DacColour, 256> registers_{};
};

}  // namespace pc
