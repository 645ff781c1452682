#include "platform/sdl/window_front_end.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/launch/run_program.h"
#include "platform/screen/blink_clock.h"
#include "platform/sdl/key_events.h"
#include "platform/sdl/linux_console_font.h"
#include "platform/sdl/mouse_events.h"

namespace sdlfe {

int RunWindowed(int argc, char** argv, const platform::ProgramEntry& entry) {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) {
        std::cerr << "korvelin: the current directory is unreadable: " << error.message() << '\n';
        return 1;
    }
    WindowFrontEnd frontEnd;
    pc::Machine machine;
    machine.AttachFrontEnd(&frontEnd);
    // A window always has a mouse; its cursor shows once the pointer moves over the picture.
    machine.Mouse().Connect();
    dos::Dos dos(directory, std::vector<std::string>(argv + 1, argv + argc), std::cout);
    const platform::ProgramEnd end = platform::RunProgram(entry, machine, dos);
    if (!end.EndedByItself()) {
        std::cerr << "korvelin: no window could be opened: " << frontEnd.OpenError() << '\n';
        return 1;
    }
    // The window closes with the front-end, as the program leaves it.
    return end.exitCode;
}

void WindowFrontEnd::Idle(pc::Machine& machine) {
    if (!window_) {
        OpenWindow();
    }
    Draw(machine.Vga());
    TakeInput(machine);
}

void WindowFrontEnd::Present(pc::Machine& machine) {
    if (!window_) {
        OpenWindow();
    }
    Draw(machine.Vga());
    // The events stay queued for the next idle pass; the window system only learns that the
    // window is alive.
    SDL_PumpEvents();
}

// The keys waiting in the window's queue, taken as an idle pass takes them but without waiting
// for the first.
void WindowFrontEnd::Poll(pc::Machine& machine) {
    if (!window_) {
        OpenWindow();
    }
    Draw(machine.Vga());
    SDL_PumpEvents();
    keyboard_.TakeTurn(machine, [this, &machine](screen::KeyEvent& event, bool) {
        return NextKeyEvent(event, false, machine);
    });
}

bool WindowFrontEnd::InstallHostConsoleFont(std::span<const std::uint8_t> slots) {
    return LoadHostConsoleFont(slots);
}

void WindowFrontEnd::OpenWindow() {
    ScreenWindow::Opened opened = ScreenWindow::Open();
    if (!opened.window) {
        openError_ = opened.error;
        throw pc::Halt{};
    }
    window_ = std::move(opened.window);
    openedAt_ = std::chrono::steady_clock::now();
}

// The clock of the event wait's timeout, so that a wait for the next blink never ends before the
// blink is due. SDL's ticks run on another clock (the raw one, which the system's time keeping does
// not slew), against which the wait now and then ended a fraction of a millisecond early and took a
// second wake-up for the same blink.
std::uint64_t WindowFrontEnd::Elapsed() const {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - openedAt_)
                                          .count());
}

void WindowFrontEnd::Draw(const pc::VgaAdapter& vga) {
    const std::vector<screen::Rect> changed = frame_.Update(vga, screen::BlinkPhaseAt(Elapsed()));
    window_->Show(frame_.Image(), changed);
    blinkTimer_.Follow(vga);
}

// A turn that gives the program nothing to see (a key's release, say) waits on: the program would
// only find no key, look at a screen that has not changed and come back to wait again.
void WindowFrontEnd::TakeInput(pc::Machine& machine) {
    bool seen = false;
    do {
        taken_ = {};
        seen = keyboard_.TakeTurn(machine, [this, &machine](screen::KeyEvent& event, bool wait) {
            return NextKeyEvent(event, wait, machine);
        });
    } while (!seen && taken_.keyEvents && !taken_.windowEvents);
    if (keyboard_.TakeFullScreenToggle()) {
        window_->ToggleFullScreen();
    }
}

// Only the first event is waited for, as the keyboard feed asks; whatever is the window's own, or
// no key's, the next one is taken without waiting.
bool WindowFrontEnd::NextKeyEvent(screen::KeyEvent& event, bool wait, pc::Machine& machine) {
    SDL_Event sdlEvent;
    for (; NextEvent(sdlEvent, wait); wait = false) {
        if (HandleWindowEvent(sdlEvent, machine)) {
            taken_.windowEvents = true;
            continue;
        }
        if (std::optional<screen::KeyEvent> keyEvent = KeyEventOf(sdlEvent)) {
            event = std::move(*keyEvent);
            taken_.keyEvents = true;
            return true;
        }
    }
    return false;
}

// Waiting ends when what blinks on the screen changes its look, so that the next idle pass draws
// it; with nothing blinking, only an event ends it. Without waiting, the event is one of those
// that the turn's wait (or poll) took from the window system: asking the X server again for
// every one would read its socket again for nothing.
bool WindowFrontEnd::NextEvent(SDL_Event& event, bool wait) {
    if (!wait) {
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    }
    const std::optional<std::uint64_t> blink = blinkTimer_.WaitFrom(Elapsed());
    return window_->NextEvent(event,
                              blink ? std::optional<int>(static_cast<int>(*blink)) : std::nullopt);
}

bool WindowFrontEnd::HandleWindowEvent(const SDL_Event& event, pc::Machine& machine) {
    if (FeedMouseEvent(event, window_->Picture(), machine)) {
        return true;
    }
    switch (event.type) {
        // The window's close button, or SIGINT, SIGTERM or SIGHUP: the program ends its dialogs
        // and asks about unsaved work, as for Alt-X.
        case SDL_QUIT:
            machine.RequestClose();
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                window_->Expose();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window_->Resized();
            }
            return true;
        // Where SDL shows the window's surface through a texture, the texture is lost.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            window_->Expose();
            return true;
        default:
            return false;
    }
}

}  // namespace sdlfe
