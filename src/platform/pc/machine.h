// The emulated PC the program runs on: adapter, BIOS data, video BIOS, keyboard and a front-end.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/pc/keyboard.h"
#include "platform/pc/low_memory.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/text_modes.h"
#include "platform/pc/vga_adapter.h"
#include "platform/pc/video_bios.h"

namespace pc {

class Machine;

// A front-end gives the machine its input and shows its screen. The program calls Idle() each
// time it looks for input and finds none; a window draws and sleeps there, a script delivers its
// next key. A front-end that has no more input stops the program by throwing Halt.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    virtual void Idle(Machine& machine) = 0;
    // Shows the screen as it stands now, without waiting for input or delivering any: the program
    // is busy (reading or writing a file) and wants its notice seen meanwhile. A window draws
    // here; a front-end that shows the screen only when asked for its outputs does nothing.
    virtual void Present(Machine& machine) { (void)machine; }
    // Takes the input that has arrived, without waiting for any: the program is busy with a long
    // task in steps and looks for a key that stops it. A script delivers its next step here, as
    // when idle, and halts the program when it has none left.
    virtual void Poll(Machine& machine) { (void)machine; }

    // Whether the adapter stays on show after the program ends, as a real one does (the headless
    // front-end writes its state out; a window closes with the program).
    virtual bool AdapterOutlivesProgram() const { return true; }
    // Loads 256 glyph slots of 32 bytes into the host's own text console, keeping its character
    // height; false when the program does not run on one.
    virtual bool InstallHostConsoleFont(std::span<const std::uint8_t> slots) {
        (void)slots;
        return false;
    }
    // The program's document changed: the DOS name of the file it was loaded from or last saved
    // to ("" for none), and whether it holds changes that no file has. A host that hands the file
    // over or asks before it closes (a web page) keeps them.
    virtual void DocumentChanged(std::string_view dosFileName, bool unsaved) {
        (void)dosFileName;
        (void)unsaved;
    }
};

// Thrown by a front-end to stop the program where it stands (a script ran out of keys).
struct Halt {};

// How the machine is found at power-on: the text mode a screen driver left behind.
struct StartState {
    int rows = 25;                        // 25, 28, 33, 43 or 50 in mode 3
    std::uint8_t mode = kColourTextMode;  // or kGreyTextMode, kMonochromeTextMode
};

class Machine {
  public:
    explicit Machine(const StartState& start = {});
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    VgaAdapter& Vga() { return vga_; }
    const VgaAdapter& Vga() const { return vga_; }
    LowMemory& Memory() { return memory_; }
    BiosDataArea& Bda() { return bda_; }
    VideoBios& Video() { return video_; }
    Keyboard& Keys() { return keyboard_; }
    const Keyboard& Keys() const { return keyboard_; }
    MouseDriver& Mouse() { return mouse_; }
    const MouseDriver& Mouse() const { return mouse_; }

    void AttachFrontEnd(FrontEnd* frontEnd) { frontEnd_ = frontEnd; }

    // The program found no input waiting: the front-end may deliver some, draw, or sleep.
    void Idle();
    // Interrupt 16h AH=00h: waits for a key and removes it from the buffer. A close request
    // ends the wait too, taken as Alt-X, so that a program waiting for any key ends.
    std::uint16_t WaitForKey();
    // The front-end was asked to close (its window's close button, a termination signal); the
    // program hears of it when it next finds no key waiting.
    void RequestClose() { closeRequested_ = true; }
    // Whether a close was requested since the last call.
    bool TakeCloseRequest() { return std::exchange(closeRequested_, false); }
    // The screen is shown as it stands, now, while the program goes on working.
    void Present();
    // Input that has arrived reaches the keyboard buffer, without a wait.
    void Poll();

    bool AdapterOutlivesProgram() const;
    bool InstallHostConsoleFont(std::span<const std::uint8_t> slots);
    void DocumentChanged(std::string_view dosFileName, bool unsaved);

  private:
    void PowerOn(const StartState& start);

    VgaAdapter vga_;
    LowMemory memory_;
    BiosDataArea bda_{memory_};
    VideoBios video_{vga_, bda_};
    Keyboard keyboard_{bda_};
    MouseDriver mouse_{vga_.text};
    FrontEnd* frontEnd_ = nullptr;
    bool closeRequested_ = false;
};

}  // namespace pc
