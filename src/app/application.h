// The application: prepares the adapter, builds the editor's one screen and runs the quit path.
#pragma once

#include <cstdint>
#include <memory>

#include "app/command_line.h"
#include "app/host_document.h"
#include "app/status_hints.h"
#include "document/font_document.h"
#include "fontops/font_load_save.h"
#include "fontops/font_workspace.h"
#include "help/open_help.h"
#include "model/font_image.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/program.h"
#include "video/screen_mode_layer.h"
#include "video/working_font_bank.h"

namespace korvelin {

class Application;

// Lets a test or a benchmark look at the running editor from its front-end: it points at the
// application from the moment the editor's screen stands until the application goes.
struct EditorWatch {
    Application* application = nullptr;
};

// Holds the document ahead of the program among the application's bases, so that the document
// outlives every view that listens to it, also when the application's construction stops half-way
// (the front-end halts it, or DOS ends the program, while the startup font's message box waits).
struct DocumentHolder {
    FontDocument document_;
};

// From construction to destruction the adapter stays in 80 x 25 colour text with two character
// banks (dark foregrounds show the working font of bank 0, bright ones the interface font of
// bank 1), no blinking, the identity palette and the program's DAC colours.
class Application : private DocumentHolder, public tk::Program {
  public:
    // `screen` holds the mode word the screen driver found at program load; `commandLine` names
    // the font to open the editor on, if any.
    Application(pc::Machine& machine, dos::Dos& dos, tk::ScreenVariables screen,
                const CommandLine& commandLine, EditorWatch* watch = nullptr);
    // Gives the screen back in the built-in font with the two exit lines on it.
    ~Application() override;

    FontDocument& Document() { return document_; }
    const WorkspacePanels& Panels() const { return panels_; }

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

    dos::Dos& dos_;
    EditorWatch* watch_;
    // The font on screen when the program started; it becomes the interface font of bank 1.
    FontImage startupFont_;
    ScreenModeLayer modeLayer_;
    WorkingFontBank workingFontBank_;
    HostDocument hostDocument_;
    StatusHints statusHints_;
    FontFiles fontFiles_;
    HelpRequests help_;
    WorkspacePanels panels_;
    // Bits 0 and 1 of the BIOS shift flags (right and left Shift) as last reported.
    std::uint8_t lastShiftState_ = 0;
};

}  // namespace korvelin
