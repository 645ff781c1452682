#include "platform/pc/machine.h"

#include "platform/pc/bios_keys.h"
#include "platform/pc/rom_fonts.h"

namespace pc {

Machine::Machine(const StartState& start) {
    PowerOn(start);
}

// The screen is left as the BIOS, or a screen driver calling it, sets each text mode up.
void Machine::PowerOn(const StartState& start) {
    const bool monochrome = start.mode == kMonochromeTextMode;
    bda_.SetEquipment(monochrome ? BiosDataArea::kEquipmentMonochrome
                                 : BiosDataArea::kEquipmentColour80);
    bda_.SetEgaInformation(BiosDataArea::kEgaInformationVga);
    if (monochrome) {
        video_.SetMode(start.mode);
        return;
    }
    // 43 rows are the 8x8 font on 350 scan lines, the other taller screens use 400.
    if (start.rows == 43) {
        video_.SelectScanLines(1);
    }
    video_.SetMode(start.mode);
    // The taller screens are the colour text modes with a smaller font, in mode 2 as in mode 3.
    switch (start.rows) {
        case 28:
            video_.LoadRom8x14(0);
            break;
        case 33:
            video_.LoadUserFontRecalculate(kDriverFont8x12, 0, 12, 0, kSlotsPerBank);
            break;
        case 43:
        case 50:
            video_.LoadRom8x8(0);
            break;
        default:
            return;
    }
    bda_.SetEgaInformation(BiosDataArea::kEgaInformationVga | BiosDataArea::kEgaCursorEmulationOff);
}

void Machine::Idle() {
    if (frontEnd_ != nullptr) {
        frontEnd_->Idle(*this);
    }
}

// Without a front-end no key can ever arrive, so the wait stops the program instead of hanging.
std::uint16_t Machine::WaitForKey() {
    while (!keyboard_.HasKey()) {
        if (TakeCloseRequest()) {
            return *BiosKeyCode(Key::X, {.alt = true});
        }
        if (frontEnd_ == nullptr) {
            throw Halt{};
        }
        frontEnd_->Idle(*this);
    }
    return *keyboard_.TakeKey();
}

void Machine::Present() {
    if (frontEnd_ != nullptr) {
        frontEnd_->Present(*this);
    }
}

void Machine::Poll() {
    if (frontEnd_ != nullptr) {
        frontEnd_->Poll(*this);
    }
}

bool Machine::AdapterOutlivesProgram() const {
    return frontEnd_ == nullptr || frontEnd_->AdapterOutlivesProgram();
}

bool Machine::InstallHostConsoleFont(std::span<const std::uint8_t> slots) {
    return frontEnd_ != nullptr && frontEnd_->InstallHostConsoleFont(slots);
}

void Machine::DocumentChanged(std::string_view dosFileName, bool unsaved) {
    if (frontEnd_ != nullptr) {
        frontEnd_->DocumentChanged(dosFileName, unsaved);
    }
}

}  // namespace pc
