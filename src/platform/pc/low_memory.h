// The first 64 KB of the PC's memory: the interrupt vectors and the BIOS data area at 0040h:0000h.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pc {

inline constexpr int kLowMemoryBytes = 0x10000;

class LowMemory {
  public:
    std::uint8_t Read(std::uint32_t address) const { return bytes_[address & 0xFFFF]; }
    void Write(std::uint32_t address, std::uint8_t value) { bytes_[address & 0xFFFF] = value; }
    // `length` bytes from a linear address, as a BIOS call given ES:BP would read them.
    std::span<const std::uint8_t> Span(std::uint32_t address, std::uint32_t length) const;

  private:
    std::array<std::uint8_t, kLowMemoryBytes> bytes_{};
};

// Named fields of the BIOS data area (segment 0040h) that the program and the BIOS share.
class BiosDataArea {
  public:
    explicit BiosDataArea(LowMemory& memory) : memory_(memory) {}

    static constexpr std::uint32_t kEquipment = 0x410;   // bits 4-5: initial video mode
    static constexpr std::uint32_t kShiftFlags = 0x417;  // bit 0 right Shift, 1 left Shift,
                                                         // 2 Ctrl, 3 Alt
    static constexpr std::uint32_t kVideoMode = 0x449;
    static constexpr std::uint32_t kColumns = 0x44A;
    static constexpr std::uint32_t kCursorPosition = 0x450;  // page 0: column, then row
    static constexpr std::uint32_t kCursorShape = 0x460;     // end line, then start line
    static constexpr std::uint32_t kRowsMinusOne = 0x484;
    static constexpr std::uint32_t kCharacterHeight = 0x485;
    static constexpr std::uint32_t kEgaInformation = 0x487;

    std::uint8_t Equipment() const { return memory_.Read(kEquipment); }
    void SetEquipment(std::uint8_t value) { memory_.Write(kEquipment, value); }
    std::uint8_t ShiftFlags() const { return memory_.Read(kShiftFlags); }
    void SetShiftFlags(std::uint8_t value) { memory_.Write(kShiftFlags, value); }
    std::uint8_t EgaInformation() const { return memory_.Read(kEgaInformation); }
    void SetEgaInformation(std::uint8_t value) { memory_.Write(kEgaInformation, value); }
    std::uint8_t Byte(std::uint32_t address) const { return memory_.Read(address); }
    void SetByte(std::uint32_t address, std::uint8_t value) { memory_.Write(address, value); }

    // Bits 4-5 of the equipment byte name the display the BIOS sets up at start: 10b 80 x 25
    // colour, 11b monochrome.
    static constexpr std::uint8_t kEquipmentVideoBits = 0x30;
    static constexpr std::uint8_t kEquipmentColour80 = 0x20;
    static constexpr std::uint8_t kEquipmentMonochrome = 0x30;
    // Bits 5-6 of the EGA information byte give the video memory, 11b 256 KB as on a VGA; bit 0
    // turns off the BIOS's translation of CGA cursor shapes, which the drivers of the taller
    // screens set because it would misplace the cursor in cells of another height.
    static constexpr std::uint8_t kEgaInformationVga = 0x60;
    static constexpr std::uint8_t kEgaCursorEmulationOff = 0x01;

    static constexpr std::uint8_t kRightShift = 0x01;
    static constexpr std::uint8_t kLeftShift = 0x02;
    static constexpr std::uint8_t kCtrl = 0x04;
    static constexpr std::uint8_t kAlt = 0x08;

  private:
    LowMemory& memory_;
};

}  // namespace pc
