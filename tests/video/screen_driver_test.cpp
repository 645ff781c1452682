/*
 * Writes a video mode and a row count into the BIOS data area, starts the screen driver and checks
 * the mode word it derives. Modes other than 2, 3 and 7 count as 3, and more than 25 rows set
 * 0100h.
 */
#include "platform/toolkit/screen_driver.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/pc/machine.h"
#include "platform/toolkit/screen_variables.h"

namespace tk {
namespace {

TEST(ScreenDriver, TakesTheBiosModeAsTextModeAndMarksTallScreensAs8x8) {
    struct Case {
        std::uint8_t biosMode;
        std::uint8_t rowsMinusOne;
        std::uint16_t expected;
    };
    // The two rules are independent: mode 12h with 30 rows becomes 3 and also gets the mark,
    // giving 0103h.
    const Case cases[] = {
        {3, 24, 0x0003},
        {2, 24, 0x0002},
        {7, 24, 0x0007},
        {0x13, 24, 0x0003},
        {1, 24, 0x0003},
        {3, 25, 0x0103},
        {3, 27, 0x0103},
        {3, 32, 0x0103},
        {7, 42, 0x0107},
        {0x12, 29, 0x0103},
        // A BIOS older than the EGA keeps no row count: its screen has 25 rows.
        {3, 0, 0x0003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "BIOS mode " << int{c.biosMode} << ", rows - 1 = " << int{c.rowsMinusOne});
        pc::Machine machine;
        machine.Bda().SetByte(pc::BiosDataArea::kVideoMode, c.biosMode);
        // Both bytes must be in place before the driver starts, since it takes the mode from them.
        machine.Bda().SetByte(pc::BiosDataArea::kRowsMinusOne, c.rowsMinusOne);
        ScreenVariables screen;
        StartScreenDriver(machine, screen);
        EXPECT_EQ(screen.currentScreenMode, c.expected);
    }
}

}  // namespace
}  // namespace tk
