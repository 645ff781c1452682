// The video BIOS: the interrupt 10h services that the program calls, acting on the adapter.
#pragma once

#include <cstdint>
#include <span>

#include "platform/pc/low_memory.h"
#include "platform/pc/vga_adapter.h"

namespace pc {

// Bit 5 of the cursor's start line hides the cursor; the BIOS shape 2000h is the usual way.
inline constexpr std::uint8_t kCursorHiddenBit = 0x20;
inline constexpr std::uint16_t kHiddenCursorShape = kCursorHiddenBit << 8;

class VideoBios {
  public:
    VideoBios(VgaAdapter& vga, BiosDataArea& bda) : vga_(vga), bda_(bda) {}

    // AH=00h. Modes 2, 3 (80x25 text, ROM 8x16 font in bank 0, bank 0 for both halves of the
    // map select, default palette and DAC, blinking on, cursor lines 13-14, screen cleared) and 7
    // (monochrome, 8x14). Other mode numbers are treated as 3.
    void SetMode(std::uint8_t mode);
    // AH=01h: CH start line (bit 5 hides the cursor, so 2000h hides it), CL end line.
    void SetCursorShape(std::uint16_t cx);
    // AH=02h.
    void SetCursorPosition(std::uint8_t page, std::uint8_t row, std::uint8_t column);
    struct CursorState {
        std::uint16_t shape = 0;  // CX: start line in the high byte, end line in the low byte
        std::uint8_t row = 0;
        std::uint8_t column = 0;
    };
    // AH=03h.
    CursorState GetCursor(std::uint8_t page) const;
    // AH=06h: scrolls the window up by `lines`, 0 clearing it, filling with `attribute` blanks.
    void ScrollUp(std::uint8_t lines, std::uint8_t attribute, std::uint8_t top, std::uint8_t left,
                  std::uint8_t bottom, std::uint8_t right);
    struct ModeState {
        std::uint8_t mode = 0;
        std::uint8_t columns = 0;
        std::uint8_t page = 0;
    };
    // AH=0Fh.
    ModeState GetMode() const;
    // AX=1000h.
    void SetPaletteRegister(std::uint8_t index, std::uint8_t value);
    // AX=1003h: BL 0 bright backgrounds, 1 blinking.
    void SetBlinkMode(std::uint8_t bl);
    // AX=1012h: `rgb` holds `count` triples of 6-bit values for DAC registers first...
    void SetDacBlock(std::uint16_t first, std::uint16_t count, std::span<const std::uint8_t> rgb);
    // AX=1100h: user font without recalculation; slot rows at and beyond `height` stay as they
    // were.
    void LoadUserFont(std::span<const std::uint8_t> table, std::uint8_t block, std::uint8_t height,
                      std::uint16_t first, std::uint16_t count);
    // AX=1103h: BL bits 0-1 and 4 give the bank for attribute bit 3 clear, bits 2-3 and 5 the bank
    // for bit 3 set.
    void SetCharacterMapSelect(std::uint8_t bl);
    // AX=1110h: user font, then the character height and row count are recalculated.
    void LoadUserFontRecalculate(std::span<const std::uint8_t> table, std::uint8_t block,
                                 std::uint8_t height, std::uint16_t first, std::uint16_t count);
    // AX=1111h and AX=1112h: ROM 8x14 and 8x8 fonts, recalculating the rows.
    void LoadRom8x14(std::uint8_t block);
    void LoadRom8x8(std::uint8_t block);
    struct FontInformation {
        std::uint16_t characterHeight = 0;  // CX
        std::uint8_t rowsMinusOne = 0;      // DL
    };
    // AX=1130h, BH=0.
    FontInformation GetFontInformation() const;
    // AH=12h, BL=20h: selects the alternate print-screen routine; nothing to do on this machine.
    void SelectAlternatePrintScreen() {}
    // AH=12h, BL=30h: AL 0 selects 200 scan lines, 1 selects 350, 2 selects 400 for the next
    // mode set of a colour mode; the one after it is back on 400.
    void SelectScanLines(std::uint8_t al);

  private:
    void PublishGeometry();

    VgaAdapter& vga_;
    BiosDataArea& bda_;
    int nextDisplayLines_ = 400;
};

}  // namespace pc
