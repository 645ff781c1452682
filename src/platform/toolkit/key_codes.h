// Key codes as the keyboard BIOS delivers them: scan code in the high byte, character in the low.
#pragma once

#include <cstdint>

namespace tk {

// Names for the 16-bit codes that views compare whole with an event's key code, and for some bare
// character bytes at the end. A key that types no character has a low byte of 0, so Up is 0x4800.
// The scan code tells keys with the same character apart, and the character tells apart the shifts
// of one key: Enter is 0x1C0D and Ctrl-Enter 0x1C0A.
inline constexpr std::uint16_t kKeyEsc = 0x011B;
inline constexpr std::uint16_t kKeyEnter = 0x1C0D;
inline constexpr std::uint16_t kKeyTab = 0x0F09;
// The same scan code as Tab, 0x0F, but with no character, so a test of the low byte alone misses
// it.
inline constexpr std::uint16_t kKeyShiftTab = 0x0F00;
inline constexpr std::uint16_t kKeyBackspace = 0x0E08;
inline constexpr std::uint16_t kKeySpace = 0x3920;
// Ctrl-Break empties the BIOS buffer and leaves this code in it.
inline constexpr std::uint16_t kKeyCtrlBreak = 0x0000;
inline constexpr std::uint16_t kKeyUp = 0x4800;
inline constexpr std::uint16_t kKeyDown = 0x5000;
inline constexpr std::uint16_t kKeyLeft = 0x4B00;
inline constexpr std::uint16_t kKeyRight = 0x4D00;
inline constexpr std::uint16_t kKeyHome = 0x4700;
inline constexpr std::uint16_t kKeyEnd = 0x4F00;
inline constexpr std::uint16_t kKeyPgUp = 0x4900;
inline constexpr std::uint16_t kKeyPgDn = 0x5100;
inline constexpr std::uint16_t kKeyCtrlPgUp = 0x8400;
inline constexpr std::uint16_t kKeyCtrlPgDn = 0x7600;
inline constexpr std::uint16_t kKeyIns = 0x5200;
inline constexpr std::uint16_t kKeyDel = 0x5300;
inline constexpr std::uint16_t kKeyAltX = 0x2D00;
inline constexpr std::uint16_t kKeyCtrlEnter = 0x1C0A;
inline constexpr std::uint16_t kKeyCtrlLeft = 0x7300;
inline constexpr std::uint16_t kKeyCtrlRight = 0x7400;
// The high bytes 0x04 to 0x06 are also scan codes of digit keys; the zero low byte keeps these
// three apart from typed digits.
inline constexpr std::uint16_t kKeyCtrlIns = 0x0400;
inline constexpr std::uint16_t kKeyShiftIns = 0x0500;
inline constexpr std::uint16_t kKeyCtrlDel = 0x0600;
// The keypad's plus and minus.
inline constexpr std::uint16_t kKeyGrayPlus = 0x4E2B;
// The character is an ordinary minus, 0x2D; only the scan code 0x4A marks the keypad.
inline constexpr std::uint16_t kKeyGrayMinus = 0x4A2D;

// The plain function keys count up from 0x3B, so F8 is 0x3B + 7 = 0x42 in the high byte.
inline constexpr std::uint16_t kKeyF1 = 0x3B00;
inline constexpr std::uint16_t kKeyF2 = 0x3C00;
inline constexpr std::uint16_t kKeyF3 = 0x3D00;
inline constexpr std::uint16_t kKeyF4 = 0x3E00;
inline constexpr std::uint16_t kKeyF5 = 0x3F00;
inline constexpr std::uint16_t kKeyF6 = 0x4000;
inline constexpr std::uint16_t kKeyF7 = 0x4100;
inline constexpr std::uint16_t kKeyF8 = 0x4200;
// Shifted function keys have ranges of their own: Shift-F2 is 0x54 + 1, Ctrl-F2 is 0x5E + 1.
inline constexpr std::uint16_t kKeyShiftF2 = 0x5500;
inline constexpr std::uint16_t kKeyCtrlF2 = 0x5F00;
inline constexpr std::uint16_t kKeyCtrlF3 = 0x6000;
inline constexpr std::uint16_t kKeyCtrlF7 = 0x6400;

inline constexpr std::uint16_t kKeyAlt1 = 0x7800;
inline constexpr std::uint16_t kKeyAlt2 = 0x7900;
inline constexpr std::uint16_t kKeyAlt3 = 0x7A00;
inline constexpr std::uint16_t kKeyAltEquals = 0x8300;
// Backspace without its character 0x08. The Alt letters below likewise keep the letter key's scan
// code over a zero low byte.
inline constexpr std::uint16_t kKeyAltBackspace = 0x0E00;
inline constexpr std::uint16_t kKeyAltC = 0x2E00;
inline constexpr std::uint16_t kKeyAltE = 0x1200;
inline constexpr std::uint16_t kKeyAltH = 0x2300;
inline constexpr std::uint16_t kKeyAltI = 0x1700;
inline constexpr std::uint16_t kKeyAltO = 0x1800;
inline constexpr std::uint16_t kKeyAltR = 0x1300;
inline constexpr std::uint16_t kKeyAltT = 0x1400;
inline constexpr std::uint16_t kKeyAltU = 0x1600;
inline constexpr std::uint16_t kKeyAltV = 0x2F00;
inline constexpr std::uint16_t kKeyAltY = 0x1500;
inline constexpr std::uint16_t kKeyAltZ = 0x2C00;

// Ctrl-Y, the character that empties an input line.
inline constexpr std::uint8_t kCharCtrlY = 0x19;
// Ctrl-I and Ctrl-M, the characters of Tab and Enter typed with Ctrl.
inline constexpr std::uint8_t kCharCtrlI = 0x09;
// Equal to the low byte of kKeyEnter, so the character alone cannot tell Ctrl-M from Enter.
inline constexpr std::uint8_t kCharCtrlM = 0x0D;
inline constexpr std::uint8_t kCharSpace = 0x20;

}  // namespace tk
