// The window front-end: runs the program on the emulated PC and shows it in an SDL window.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/launch/program_entry.h"
#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "platform/screen/blink_timer.h"
#include "platform/screen/keyboard_feed.h"
#include "platform/screen/screen_frame.h"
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
    void Poll(pc::Machine& machine) override;
    bool AdapterOutlivesProgram() const override { return false; }
    bool InstallHostConsoleFont(std::span<const std::uint8_t> slots) override;

    // Why no window could be opened, after that stopped the program.
    const std::string& OpenError() const { return openError_; }

  private:
    void OpenWindow();
    std::uint64_t Elapsed() const;
    void Draw(const pc::VgaAdapter& vga);
    // One turn of input (the keyboard feed): sleeps until an event arrives or what blinks on the
    // screen changes, then takes the waiting events until one ends the turn; sleeps on after
    // events that give the program nothing to see.
    void TakeInput(pc::Machine& machine);
    // The next key event, dealing with the window's own events on the way.
    bool NextKeyEvent(screen::KeyEvent& event, bool wait, pc::Machine& machine);
    bool NextEvent(SDL_Event& event, bool wait);
    // Closing, exposure and the like: true for an event that is the window's own business.
    bool HandleWindowEvent(const SDL_Event& event, pc::Machine& machine);

    // What the window's events of one turn of input were.
    struct TakenEvents {
        bool keyEvents = false;
        bool windowEvents = false;  // also the mouse's, which the program looks at in its turn
    };

    std::unique_ptr<ScreenWindow> window_;
    std::string openError_;
    std::chrono::steady_clock::time_point openedAt_{};
    screen::KeyboardFeed keyboard_;
    screen::ScreenFrame frame_;
    screen::BlinkTimer blinkTimer_;
    TakenEvents taken_;
};

}  // namespace sdlfe
