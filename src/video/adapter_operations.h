// The adapter operations the program uses: mode, blinking, palette and DAC, BIOS font loading,
// two character banks, and whole-slot copies to and from the character generator.
#pragma once

#include <cstdint>
#include <span>

#include "model/font_image.h"
#include "platform/pc/machine.h"

namespace korvelin {

// The two character banks of the program's two-bank mode: dark foregrounds draw the working font
// from the first, bright ones the interface font from the second.
inline constexpr int kWorkingFontBank = 0;
inline constexpr int kInterfaceFontBank = 1;
// Attribute bit 3, the foreground's intensity bit, chooses between them: set, the interface font.
inline constexpr std::uint8_t kInterfaceFontAttributeBit = 0x08;

// 16 DAC registers of red, green and blue, each 0..63.
inline constexpr int kDacBlockBytes = pc::kPaletteRegisterCount * 3;

// Mode 3 also resets the adapter: built-in font in bank 0, one bank shown, default palette and
// DAC, blinking on.
void BiosSetMode(pc::Machine& machine, std::uint8_t mode);
// 0 turns attribute bit 7 into a bright background, 1 into blinking.
void SetBlinkMode(pc::Machine& machine, std::uint8_t value);
// Text colour i shows DAC register i.
void SetIdentityPalette(pc::Machine& machine);
void SetDacBlock(pc::Machine& machine, std::span<const std::uint8_t, kDacBlockBytes> table);

// Loads `count` glyphs of `height` bytes, packed one after the other in `table`, into characters
// first.. of `bank` without changing the mode's character height; the slot rows below `height`
// keep what they held.
void BiosLoadFont(pc::Machine& machine, std::span<const std::uint8_t> table, int bank, int height,
                  int first, int count);

// Attribute bit 3 clear draws from `bank1`, bit 3 set from `bank2`.
void EnableTwoSet(pc::Machine& machine, int bank1, int bank2);

// Copies the whole 32-byte slots start..start + count - 1 of `font` into the same characters of
// `bank`. A run reaching past character 255 is cut there.
void SoftInstallFont(pc::Machine& machine, const FontImage& font, int bank, int start, int count);
// Copies characters start..start + count - 1 of `bank` into the same slots of `font`.
void SoftReadFont(pc::Machine& machine, FontImage& font, int bank, int start, int count);

}  // namespace korvelin
