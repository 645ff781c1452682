#include "app/application.h"

#include "app/exit_banner.h"
#include "app/screen_layout.h"
#include "app/status_definitions.h"
#include "platform/toolkit/key_codes.h"
#include "ui/commands.h"
#include "video/adapter_operations.h"
#include "video/application_palette.h"
#include "video/dac_colours.h"
#include "video/interface_glyphs.h"

namespace korvelin {

namespace {

// Bit 0 of the shift flags is the right Shift key, bit 1 the left one.
constexpr std::uint8_t kShiftBits = 0x03;

}  // namespace

Application::Application(pc::Machine& machine, dos::Dos& dos, tk::ScreenVariables screen,
                         const CommandLine& commandLine, EditorWatch* watch)
    : tk::Program(machine, screen),
      dos_(dos),
      watch_(watch),
      modeLayer_(machine, *this),
      workingFontBank_(machine, document_),
      hostDocument_(machine, document_),
      statusHints_(*this, document_),
      fontFiles_(*this, dos, document_) {
    SoftReadFont(machine, startupFont_, kWorkingFontBank, 0, kGlyphCount);
    modeLayer_.VideoStart();
    modeLayer_.ChangeScreenMode(pc::kColourTextMode);
    PrepareAdapter();
    // The adapter's font is the working font until a file replaces it.
    FontImage adapterFont;
    SoftReadFont(machine, adapterFont, kWorkingFontBank, 0, kGlyphCount);
    document_.ReplaceFont(adapterFont, kMaxCharHeight, {});
    StartSystemErrorHandling();
    InitProgram();
    auto& workspace = dynamic_cast<FontWorkspace&>(*GetDesktop());
    panels_ = BuildLayout(workspace, document_, *this, dos_);
    // The workspace was hidden while it was filled, so it appears once, whole.
    workspace.Show();
    if (watch_ != nullptr) {
        watch_->application = this;
    }
    // A font named on the command line is read once the panels exist, and if it cannot be taken
    // then, the adapter's stays.
    fontFiles_.LoadStartupFont(commandLine.file, commandLine.fileAsTyped);
}

Application::~Application() {
    if (watch_ != nullptr) {
        watch_->application = nullptr;
    }
    DoneProgram();
    StopSystemErrorHandling();
    modeLayer_.VideoStop();
    // The last mode set ends two-bank mode and gives bank 0 the built-in font again, so the edited
    // font does not stay on the screen the program leaves behind.
    BiosSetMode(GetMachine(), pc::kColourTextMode);
    WriteExitBanner(GetMachine());
}

// The mode set has just put the built-in font into bank 0; the font that was on screen at start
// goes to bank 1 with the program's own glyphs over characters 181 to 223.
void Application::PrepareAdapter() {
    pc::Machine& machine = GetMachine();
    SoftInstallFont(machine, startupFont_, kInterfaceFontBank, 0, kGlyphCount);
    BiosLoadFont(machine, kInterfaceGlyphs, kInterfaceFontBank, kInterfaceGlyphHeight,
                 kFirstInterfaceGlyph, kInterfaceGlyphCount);
    EnableTwoSet(machine, kWorkingFontBank, kInterfaceFontBank);
    SetBlinkMode(machine, 0);
    SetIdentityPalette(machine);
    SetDacBlock(machine, kDacColours);
}

void Application::GetEvent(tk::Event& event) {
    tk::Program::GetEvent(event);
    if (event.IsNothing()) {
        TurnShiftChangeIntoCommand(event);
    } else if (event.IsCommand(CmdHelp)) {
        // The help window opens for the current context; the command goes on to the views, which
        // leave it alone.
        help_.OpenHelp(*this);
    }
}

// The Shift keys are polled: a change shows only when no other event is waiting, and every
// change of either key counts, so a second Shift key pressed during a drag is another press.
void Application::TurnShiftChangeIntoCommand(tk::Event& event) {
    const std::uint8_t shiftState = GetMachine().Keys().ShiftFlags() & kShiftBits;
    if (shiftState == lastShiftState_) {
        return;
    }
    lastShiftState_ = shiftState;
    // The release is seen here even while a dialog runs, so a drag's step never outlives it.
    if (shiftState == 0) {
        document_.EndDrag();
    }
    event = tk::Event::Command(shiftState != 0 ? CmdShiftPressed : CmdShiftReleased);
}

bool Application::HandleEvent(tk::Event& event) {
    const bool acted = tk::Program::HandleEvent(event);
    if (event.IsKey(tk::kKeyAltX) || event.IsCommand(CmdExit)) {
        event.Clear();
        QuitIfAllowed();
        return true;
    }
    return acted;
}

void Application::QuitIfAllowed() {
    if (fontFiles_.QuerySave()) {
        tk::Event quit = tk::Event::Command(CmdQuit);
        HandleEvent(quit);
    }
}

tk::Palette Application::GetPalette() const {
    return kApplicationPalette;
}

std::unique_ptr<tk::StatusLine> Application::InitStatusLine(tk::Rect extent) {
    // One column left of the screen, so that the first item's text starts in column 0.
    return std::make_unique<tk::StatusLine>(
        tk::Rect(extent.a.x - 1, extent.b.y - 1, extent.b.x, extent.b.y), StatusDefinitions());
}

std::unique_ptr<tk::Desktop> Application::InitDesktop(tk::Rect extent) {
    auto workspace = std::make_unique<FontWorkspace>(
        tk::Rect(extent.a.x, extent.a.y, extent.b.x, extent.b.y - 1), *this, dos_, document_,
        fontFiles_);
    workspace->Hide();
    return workspace;
}

}  // namespace korvelin
