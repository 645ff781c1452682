// The application: prepares the adapter, builds the editor's one screen and runs the quit path.
#pragma once

#include <cstdint>
#include <memory>

#include "model/font_image.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/program.h"
#include "video/screen_mode_layer.h"

namespace korvelin {

// From construction to destruction the adapter stays in 80 x 25 colour text with two character
// banks (dark foregrounds show the working font of bank 0, bright ones the interface font of
// bank 1), no blinking, the identity palette and the program's DAC colours.
class Application : public tk::Program {
  public:
    // `screen` holds the mode word the screen driver found at program load.
    Application(pc::Machine& machine, dos::Dos& dos, tk::ScreenVariables screen);
    // Gives the screen back in the built-in font with the two exit lines on it.
    ~Application() override;

    // The platform's fetch, then a change of the Shift keys becomes CmdShiftPressed or
    // CmdShiftReleased while no other event is waiting.
    void GetEvent(tk::Event& event) override;
    // Alt-X and CmdExit, when no view took them, end the program once the save question allows.
    bool HandleEvent(tk::Event& event) override;
    tk::Palette GetPalette() const override;

  protected:
    std::unique_ptr<tk::StatusLine> InitStatusLine(tk::Rect extent) override;
    std::unique_ptr<tk::Desktop> InitDesktop(tk::Rect extent) override;

  private:
    void PrepareAdapter();
    void TurnShiftChangeIntoCommand(tk::Event& event);
    void QuitIfAllowed();

    // The font on screen when the program started; it becomes the interface font of bank 1.
    FontImage startupFont_;
    ScreenModeLayer modeLayer_;
    // Bits 0 and 1 of the BIOS shift flags (right and left Shift) as last reported.
    std::uint8_t lastShiftState_ = 0;
};

}  // namespace korvelin
