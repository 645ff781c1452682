#include "platform/sdl/window_front_end.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "platform/sdl/blink_clock.h"
#include "platform/sdl/linux_console_font.h"

namespace sdlfe {

namespace {

// What the program hears when the user closes the window: Alt-X, its own way out, which asks
// about unsaved work first.
constexpr std::uint16_t kAltX = 0x2D00;

// Bits 4 to 7 of the shift flags are the lock states, which the window does not track.
constexpr std::uint8_t kShiftKeyBits = 0x0F;

}  // namespace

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
    dos::Dos dos(directory, std::vector<std::string>(argv + 1, argv + argc), std::cout);
    try {
        return entry(machine, dos);
    } catch (const dos::ProgramExit& exit) {
        return exit.code;
    } catch (const pc::Halt&) {
        std::cerr << "korvelin: no window could be opened: " << frontEnd.OpenError() << '\n';
        return 1;
    }
}

void WindowFrontEnd::Idle(pc::Machine& machine) {
    if (!window_) {
        OpenWindow();
    }
    Draw(machine.Vga());
    WaitForEvents(machine);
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
    openedAt_ = SDL_GetTicks64();
}

std::uint64_t WindowFrontEnd::Elapsed() const {
    return SDL_GetTicks64() - openedAt_;
}

void WindowFrontEnd::Draw(const pc::VgaAdapter& vga) {
    pc::RenderText(vga, BlinkPhaseAt(Elapsed()), true, frame_);
    window_->Show(frame_);
}

void WindowFrontEnd::WaitForEvents(pc::Machine& machine) {
    const std::uint64_t now = Elapsed();
    const auto timeout = static_cast<int>(NextBlinkChangeAt(now) - now);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout) == 0) {
        return;
    }
    Handle(event, machine);
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, machine);
    }
}

void WindowFrontEnd::Handle(const SDL_Event& event, pc::Machine& machine) {
    switch (event.type) {
        case SDL_QUIT:
            machine.Keys().Push(kAltX);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window_->Invalidate();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            window_->Invalidate();
            break;
        default:
            Apply(keys_.Translate(event), machine);
            break;
    }
}

void WindowFrontEnd::Apply(const KeyOutput& output, pc::Machine& machine) {
    pc::Keyboard& keyboard = machine.Keys();
    for (const std::uint16_t code : output.codes) {
        keyboard.Push(code);
    }
    if (output.shiftFlags) {
        keyboard.SetShiftFlags(static_cast<std::uint8_t>((keyboard.ShiftFlags() & ~kShiftKeyBits) |
                                                         *output.shiftFlags));
    }
    if (output.toggleFullScreen) {
        window_->ToggleFullScreen();
    }
}

}  // namespace sdlfe
