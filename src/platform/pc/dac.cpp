#include "platform/pc/dac.h"

namespace pc {

namespace {

constexpr std::uint8_t kLevelMask = 0x3F;
constexpr int kEgaColours = 64;

// An EGA colour number is rgbRGB: bits 2, 1, 0 add two thirds of red, green and blue, bits 5, 4,
// 3 add one third.
constexpr std::uint8_t EgaLevel(int colour, int primaryBit, int secondaryBit) {
    return static_cast<std::uint8_t>(((colour >> primaryBit) & 1) * 42 +
                                     ((colour >> secondaryBit) & 1) * 21);
}

// A monochrome colour number has the video bit at 3 and the intensity bit at 4.
constexpr std::uint8_t MonochromeLevel(int colour) {
    return EgaLevel(colour, 3, 4);
}

}  // namespace

void Dac::SetRegister(int index, DacColour colour) {
    registers_[index & 0xFF] = DacColour{static_cast<std::uint8_t>(colour.red & kLevelMask),
                                         static_cast<std::uint8_t>(colour.green & kLevelMask),
                                         static_cast<std::uint8_t>(colour.blue & kLevelMask)};
}

void Dac::ResetToDefaults() {
    registers_.fill(DacColour{});
    for (int i = 0; i < kEgaColours; ++i) {
        registers_[i] = DacColour{EgaLevel(i, 2, 5), EgaLevel(i, 1, 4), EgaLevel(i, 0, 3)};
    }
}

void Dac::ResetToMonochromeDefaults() {
    registers_.fill(DacColour{});
    for (int i = 0; i < kEgaColours; ++i) {
        const std::uint8_t level = MonochromeLevel(i);
        registers_[i] = DacColour{level, level, level};
    }
}

}  // namespace pc
