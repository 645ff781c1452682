// The screen-mode layer: finds, sets and gives back the text mode and keeps the screen variables.
#pragma once

#include <cstdint>

#include "platform/pc/machine.h"
#include "platform/toolkit/program.h"
#include "platform/toolkit/screen_variables.h"

namespace korvelin {

inline constexpr std::uint16_t kNoScreenMode = 0xFFFF;

struct ScreenModeInformation {
    std::uint16_t modeWord = 0;
    std::uint8_t columns = 0;
    std::uint8_t rowsMinusOne = 0;  // 0 when the BIOS cannot tell (older than the EGA)
};

// Mode words name the row variant of the 80-column colour mode with the bits of
// tk::kModeFont8x8, tk::kModeCells12 and tk::kModeFont8x14. The layer records the mode found at
// start so that VideoStop can give it back, and writes the toolkit's screen variables on every
// change of mode.
class ScreenModeLayer {
  public:
    ScreenModeLayer(pc::Machine& machine, tk::ScreenVariables& screen)
        : machine_(machine), screen_(screen) {}
    // Keeps the program's own screen variables and tells the program of every new screen, so that
    // its desktop and status line take the new size.
    ScreenModeLayer(pc::Machine& machine, tk::Program& program)
        : machine_(machine), screen_(program.GetScreen()), program_(&program) {}

    ScreenModeInformation GetScreenMode();
    void SetScreenMode(std::uint16_t modeWord);
    void UpdateScreenData();

    // Switches to the toolkit's currentScreenMode if the adapter is in another one, and hides the
    // hardware cursor until VideoStop.
    void VideoStart();
    // Gives back the mode that VideoStart found, or, when the program still runs in it, clears the
    // screen and shows the cursor as it was found.
    void VideoStop();
    // The mode word is taken as it is: a mode number other than 2, 3 and 7 is not mapped to 3.
    void ChangeScreenMode(std::uint16_t modeWord);
    // Light grey blanks on black over the whole screen, the cursor in the top left corner.
    void ClearScreen();

    // kNoScreenMode until VideoStart.
    std::uint16_t StartupScreenMode() const { return startupScreenMode_; }

  private:
    pc::Machine& machine_;
    tk::ScreenVariables& screen_;
    tk::Program* program_ = nullptr;
    std::uint16_t startupScreenMode_ = kNoScreenMode;
};

}  // namespace korvelin
