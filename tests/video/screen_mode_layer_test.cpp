/*
 * Drives the screen mode layer on an emulated machine and compares three views of the result: the
 * VGA's registers, the BIOS data area and the toolkit's screen variables. The main path is that of
 * a program run: the toolkit's driver looks at the machine first, VideoStart records the mode
 * found and may switch, ChangeScreenMode sets another, and VideoStop gives the first one back. The
 * other tests take single calls out of that path. The last one checks that a new mode also resizes
 * a program's views.
 */
#include "video/screen_mode_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "platform/pc/machine.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/program.h"
#include "platform/toolkit/screen_driver.h"
#include "platform/toolkit/screen_variables.h"

namespace korvelin {
namespace {

// Differs from a cleared cell, a blank with attribute 07h, in both character and attribute.
constexpr pc::Cell kMarker{'X', 0x4E};

// A machine as a screen driver left it, with the toolkit's driver started on it.
struct LoadedProgram {
    // The layer is built from `machine` and `screen`, so both are declared before it. The driver
    // starts last, when the machine already shows the start mode.
    explicit LoadedProgram(pc::StartState start) : machine(start), layer(machine, screen) {
        tk::StartScreenDriver(machine, screen);
    }

    // A mode set clears the screen, so a cell written before shows whether one happened.
    void PutMarker() { machine.Vga().text.Put(0, 0, kMarker); }
    bool MarkerKept() const { return machine.Vga().text.At(0, 0) == kMarker; }

    pc::Machine machine;
    tk::ScreenVariables screen;
    ScreenModeLayer layer;
};

struct ShownMode {
    int biosMode;
    int rows;
    int characterHeight;
    friend bool operator==(const ShownMode&, const ShownMode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ShownMode& m) {
        return out << "mode " << m.biosMode << ", " << m.rows << " rows of " << m.characterHeight
                   << " lines";
    }
};

// Reads the adapter itself and not the screen variables, so a layer that only updated its
// variables would be found out.
ShownMode Shown(const pc::Machine& machine) {
    const pc::VgaAdapter& vga = machine.Vga();
    return {vga.mode, vga.crtc.Rows(), vga.crtc.CharacterHeight()};
}

// One start state and what must be seen at each stage. In `start` the rows come before the mode:
// {28, 3} is mode 3 with 28 rows.
struct StartCase {
    pc::StartState start;
    std::uint16_t driverMode;   // what the toolkit found at program load
    std::uint16_t startupMode;  // what VideoStart found
    bool switchesAtStart;
    int rowsWhileRunning;
    std::uint16_t screenSegment;
    ShownMode afterStop;  // after ChangeScreenMode(3) and VideoStop
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    return out << "started in mode " << int{c.start.mode} << " with " << c.start.rows << " rows";
}

class StartedIn : public testing::TestWithParam<StartCase> {};

TEST_P(StartedIn, FindsTheModesAndGivesTheStartModeBack) {
    const StartCase& c = GetParam();
    LoadedProgram program(c.start);
    EXPECT_EQ(program.screen.currentScreenMode, c.driverMode);
    // Before VideoStart the layer has not recorded a mode.
    EXPECT_EQ(program.layer.StartupScreenMode(), kNoScreenMode);

    program.PutMarker();
    program.layer.VideoStart();
    EXPECT_EQ(program.layer.StartupScreenMode(), c.startupMode);
    // The marker is gone exactly when VideoStart set a mode. In 28 rows the driver reports 0103h,
    // VideoStart finds 0403h and switches to 50 rows; in 43 rows nothing is switched.
    EXPECT_EQ(program.MarkerKept(), !c.switchesAtStart);
    // VideoStart leaves the driver's mode word as it was, even where it finds a different variant
    // for itself.
    EXPECT_EQ(program.screen.currentScreenMode, c.driverMode);
    EXPECT_EQ(program.screen.screenRows, c.rowsWhileRunning);
    EXPECT_EQ(program.screen.screenColumns, 80);
    EXPECT_TRUE(program.screen.hiResAdapter);
    EXPECT_FALSE(program.screen.snowCheck);
    EXPECT_EQ(program.screen.screenSegment, c.screenSegment);
    EXPECT_FALSE(program.machine.Vga().crtc.CursorVisible());

    // Moves away from the start mode, so that what is seen after VideoStop is the work of
    // VideoStop. Where the start was plain mode 3, both look the same.
    program.layer.ChangeScreenMode(0x0003);
    EXPECT_EQ(program.screen.currentScreenMode, 0x0003);
    EXPECT_EQ(program.screen.screenRows, 25);
    EXPECT_EQ(program.screen.screenSegment, 0xB800);
    EXPECT_EQ(Shown(program.machine), (ShownMode{3, 25, 16}));

    program.layer.VideoStop();
    EXPECT_EQ(Shown(program.machine), c.afterStop);
}

// A VGA sets the 8x8 font of 0103h in 400 lines, so a start in 43 rows ends in 50.
INSTANTIATE_TEST_SUITE_P(
    ScreenModeLayer, StartedIn,
    testing::Values(StartCase{{25, 3}, 0x0003, 0x0003, false, 25, 0xB800, {3, 25, 16}},
                    StartCase{{28, 3}, 0x0103, 0x0403, true, 50, 0xB800, {3, 28, 14}},
                    StartCase{{33, 3}, 0x0103, 0x0203, true, 50, 0xB800, {3, 33, 12}},
                    StartCase{{43, 3}, 0x0103, 0x0103, false, 43, 0xB800, {3, 50, 8}},
                    StartCase{{50, 3}, 0x0103, 0x0103, false, 50, 0xB800, {3, 50, 8}},
                    StartCase{{25, 7}, 0x0007, 0x0007, false, 25, 0xB000, {7, 25, 14}},
                    StartCase{{25, 2}, 0x0002, 0x0002, false, 25, 0xB800, {2, 25, 16}}));

TEST(ScreenModeLayer, SetScreenModeLoadsTheFontOfTheRowVariantAndTellsTheBios) {
    struct Case {
        std::uint16_t modeWord;
        bool scanLines350;
        ShownMode shown;
        std::uint8_t equipmentVideoBits;
        bool cursorEmulationOff;
    };
    // The rows follow from the scan lines: 400 / 8 = 50, 400 / 12 = 33, 400 / 14 = 28 and 350 / 8
    // = 43, with fractions dropped. 0803h names no row variant and gives plain mode 3.
    const Case cases[] = {
        {0x0003, false, {3, 25, 16}, 0x20, false}, {0x0007, false, {7, 25, 14}, 0x30, false},
        {0x0002, false, {2, 25, 16}, 0x20, false}, {0x0103, false, {3, 50, 8}, 0x20, false},
        {0x0103, true, {3, 43, 8}, 0x20, true},    {0x0203, false, {3, 33, 12}, 0x20, true},
        {0x0403, false, {3, 28, 14}, 0x20, true},  {0x0803, false, {3, 25, 16}, 0x20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode word " << std::hex << c.modeWord
                                        << (c.scanLines350 ? " on 350 lines" : ""));
        pc::Machine machine;
        tk::ScreenVariables screen;
        ScreenModeLayer layer(machine, screen);
        // Both bytes start with all bits set, so a bit cleared without need is noticed too.
        machine.Bda().SetEquipment(0xFF);
        machine.Bda().SetEgaInformation(0xFF);
        // The scan lines are chosen before the mode is set; the BIOS applies the choice at the
        // next mode set.
        if (c.scanLines350) {
            machine.Video().SelectScanLines(1);
        }

        layer.SetScreenMode(c.modeWord);
        EXPECT_EQ(Shown(machine), c.shown);
        // Only bits 4 and 5 may change: 20h gives EFh for the colour modes, 30h gives FFh for mode
        // 7.
        EXPECT_EQ(machine.Bda().Equipment(), 0xCF | c.equipmentVideoBits);
        // Bit 0 alone is checked for change: it stays set for 43, 33 and 28 rows and is cleared
        // for 25 and 50.
        EXPECT_EQ(machine.Bda().EgaInformation(), c.cursorEmulationOff ? 0xFF : 0xFE);
    }
}

TEST(ScreenModeLayer, GetScreenModeNamesTheRowVariantOfTheColourModeOnly) {
    struct Case {
        std::uint16_t set;
        bool scanLines350;
        std::uint16_t found;
        std::uint8_t rowsMinusOne;
    };
    // Even where the mode word comes back plain, the row count is the real one: 0102h is found as
    // 0002h with 49, that is 50 rows.
    const Case cases[] = {
        {0x0003, false, 0x0003, 24},
        {0x0103, false, 0x0103, 49},
        {0x0103, true, 0x0103, 42},
        {0x0203, false, 0x0203, 32},
        {0x0403, false, 0x0403, 27},
        {0x0007, false, 0x0007, 24},
        // Only mode 3 has an 8x8 variant: other modes with odd row counts stay plain.
        {0x0102, false, 0x0002, 49},
        {0x0107, false, 0x0007, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "set " << std::hex << c.set << (c.scanLines350 ? " on 350 lines" : ""));
        pc::Machine machine;
        tk::ScreenVariables screen;
        ScreenModeLayer layer(machine, screen);
        if (c.scanLines350) {
            machine.Video().SelectScanLines(1);
        }
        layer.SetScreenMode(c.set);

        const ScreenModeInformation found = layer.GetScreenMode();
        EXPECT_EQ(found.modeWord, c.found);
        EXPECT_EQ(found.columns, 80);
        EXPECT_EQ(found.rowsMinusOne, c.rowsMinusOne);
    }
}

// A BIOS older than the EGA leaves the row count of the font-information call at 0.
TEST(ScreenModeLayer, WithoutRowCountTheScreenHas25RowsAndColourWritesWaitForRetrace) {
    struct Case {
        std::uint8_t mode;
        bool snowCheck;
        std::uint16_t screenSegment;
    };
    // Snow checking depends on the segment as well as on the missing row count: the colour modes
    // at B800h need it, mode 7 at B000h does not.
    const Case cases[] = {{3, true, 0xB800}, {2, true, 0xB800}, {7, false, 0xB000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        pc::Machine machine({25, c.mode});
        tk::ScreenVariables screen;
        ScreenModeLayer layer(machine, screen);
        // The machine starts with a valid row count, so the byte is cleared after that and before
        // UpdateScreenData reads it.
        machine.Bda().SetByte(pc::BiosDataArea::kRowsMinusOne, 0);

        layer.UpdateScreenData();
        EXPECT_FALSE(screen.hiResAdapter);
        EXPECT_EQ(screen.screenRows, 25);
        EXPECT_EQ(screen.snowCheck, c.snowCheck);
        EXPECT_EQ(screen.screenSegment, c.screenSegment);
    }
}

TEST(ScreenModeLayer, StopInTheStartModeClearsTheScreenAndShowsTheCursorAsFound) {
    LoadedProgram program({25, 3});
    pc::VideoBios& video = program.machine.Video();
    // The high byte is the cursor's first line and the low byte its last, so 0607h must come back
    // as 6 and 7.
    video.SetCursorShape(0x0607);
    // Away from the top left corner, so that the cursor's place at 0, 0 afterwards proves that
    // VideoStop moved it.
    video.SetCursorPosition(0, 10, 20);

    program.layer.VideoStart();
    EXPECT_EQ(program.screen.savedCursorShape, 0x0607);
    // No mode switch is needed here to get back to mode 3 with 25 rows, yet the screen must still
    // be cleared; the fill leaves no cell blank by chance.
    program.machine.Vga().text.Fill({'#', 0x1F});
    program.layer.VideoStop();

    const pc::VgaAdapter& vga = program.machine.Vga();
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            ASSERT_EQ(vga.text.At(row, column), (pc::Cell{' ', 0x07}))
                << "row " << row << ", column " << column;
        }
    }
    EXPECT_EQ(vga.crtc.CursorRow(), 0);
    EXPECT_EQ(vga.crtc.CursorColumn(), 0);
    // VideoStart hides the cursor, so VideoStop has to bring it back along with its saved shape.
    EXPECT_TRUE(vga.crtc.CursorVisible());
    EXPECT_EQ(vga.crtc.CursorStart(), 6);
    EXPECT_EQ(vga.crtc.CursorEnd(), 7);
}

TEST(ScreenModeLayer, StopWithoutStartLeavesTheScreenAlone) {
    // With 28 rows a stray set of plain mode 3 would show twice: the marker would go and the
    // screen would have 25 rows.
    LoadedProgram program({28, 3});
    program.PutMarker();
    program.layer.VideoStop();
    EXPECT_TRUE(program.MarkerKept());
    EXPECT_EQ(Shown(program.machine), (ShownMode{3, 28, 14}));
}

// A program object with the toolkit's own desktop and status line.
class BuiltProgram : public tk::Program {
  public:
    // InitProgram runs once the Program base is complete. The test reads the desktop and status
    // line through pointers, so both must exist from here on.
    explicit BuiltProgram(pc::Machine& machine) : Program(machine) { InitProgram(); }
};

TEST(ScreenModeLayer, ANewScreenGivesTheProgramsDesktopAndStatusLineItsSize) {
    pc::Machine machine;
    BuiltProgram program(machine);
    // The program stands where the other tests pass bare screen variables; through it the layer
    // reaches the views to resize.
    ScreenModeLayer layer(machine, program);

    // First a taller screen, then back to 25 rows, so growing and shrinking are both covered.
    for (const auto& [modeWord, rows] : {std::pair{tk::kModeFont8x8 | 3, 50}, std::pair{3, 25}}) {
        SCOPED_TRACE(rows);
        layer.ChangeScreenMode(static_cast<std::uint16_t>(modeWord));
        EXPECT_EQ(program.GetScreen().screenRows, rows);
        // The desktop takes the rows above the last one and the status line the last: with 50 rows
        // they are 0 to 48 and 49, as the lower bound of a Rect is not part of it.
        EXPECT_EQ(program.GetDesktop()->GetBounds(), tk::Rect(0, 0, 80, rows - 1));
        EXPECT_EQ(program.GetStatusLine()->GetBounds(), tk::Rect(0, rows - 1, 80, rows));
    }
}

}  // namespace
}  // namespace korvelin
