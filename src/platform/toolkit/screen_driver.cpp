#include "platform/toolkit/screen_driver.h"

namespace tk {

namespace {

constexpr int kRowsOfPlainScreen = 25;

// A BIOS older than the EGA leaves the row count at 0; its screens have 25 rows.
int ScreenRows(const pc::BiosDataArea& bda) {
    const int rowsMinusOne = bda.Byte(pc::BiosDataArea::kRowsMinusOne);
    return rowsMinusOne == 0 ? kRowsOfPlainScreen : rowsMinusOne + 1;
}

}  // namespace

std::uint16_t DriverScreenMode(pc::Machine& machine) {
    std::uint16_t mode = machine.Video().GetMode().mode;
    if (mode != pc::kGreyTextMode && mode != pc::kColourTextMode &&
        mode != pc::kMonochromeTextMode) {
        mode = pc::kColourTextMode;
    }
    if (ScreenRows(machine.Bda()) > kRowsOfPlainScreen) {
        mode |= kModeFont8x8;
    }
    return mode;
}

void StartScreenDriver(pc::Machine& machine, ScreenVariables& screen) {
    screen.currentScreenMode = DriverScreenMode(machine);
}

}  // namespace tk
