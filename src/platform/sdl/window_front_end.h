// The window front-end: runs the program on the emulated PC and shows it in an SDL window.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/launch/program_entry.h"
#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "platform/sdl/keyboard_feed.h"
#include "platform/sdl/screen_frame.h"
#include "platform/sdl/screen_window.h"

namespace sdlfe {

// Runs `entry` with drive C: in the current directory and argv[1..] as its parameters; returns
// the program's exit code.
int RunWindowed(int argc, char** argv, const platform::ProgramEntry& entry);

// The window opens when the program first waits for input, so that a run that only prints (a
// command-line error, installing a font) never needs a display.
class WindowFrontEnd final : public pc::FrontEnd {
  public:
    void Idle(pc::Machine& machine) override;
    // Draws the screen at once (the program's notice of a long file operation), opening the
    // window if the program has not waited for input yet.
    void Present(pc::Machine& machine) override;
    bool AdapterOutlivesProgram() const override { return false; }
    bool InstallHostConsoleFont(std::span<const std::uint8_t> slots) override;

    // Why no window could be opened, after that stopped the program.
    const std::string& OpenError() const { return openError_; }

  private:
    void OpenWindow();
    std::uint64_t Elapsed() const;
    void Draw(const pc::VgaAdapter& vga);
    // One turn of input (KeyboardFeed): sleeps until an event arrives or the blink phase changes,
    // then takes the waiting events until one ends the turn.
    void TakeInput(pc::Machine& machine);
    bool NextEvent(SDL_Event& event, bool wait);
    bool HandleWindowEvent(const SDL_Event& event, pc::Machine& machine);

    std::unique_ptr<ScreenWindow> window_;
    std::string openError_;
    std::uint64_t openedAt_ = 0;
    KeyboardFeed keyboard_;
    ScreenFrame frame_;
};

}  // namespace sdlfe
