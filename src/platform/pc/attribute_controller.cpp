#include "platform/pc/attribute_controller.h"

namespace pc {

namespace {

// Colour text maps the 16 indices to the EGA colours among the first 64 DAC registers: brown
// (6) is 14h rather than 06h, the bright colours are 38h..3Fh.
constexpr std::array<std::uint8_t, 16> kColourTextPalette = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// Monochrome text knows black, normal video (08h), bright black (10h) and bright video (18h).
constexpr std::array<std::uint8_t, 16> kMonochromeTextPalette = {
    0x00, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x10, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18};

}  // namespace

void AttributeController::ResetForColourText() {
    palette_ = kColourTextPalette;
    blink_ = true;
}

void AttributeController::ResetForMonochromeText() {
    palette_ = kMonochromeTextPalette;
    blink_ = true;
}

}  // namespace pc
