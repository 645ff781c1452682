// The program object: the root group on the emulated screen, with its event loop and fetch.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "platform/pc/machine.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/screen_variables.h"
#include "platform/toolkit/status_line.h"

namespace tk {

// The program's views draw into the machine's text memory, clipped to the screen that the screen
// variables describe, and its focused view's cursor is the hardware cursor. Keys come from the
// machine's keyboard, and from its mouse driver where the front-end connected a mouse; there is
// no menu bar.
//
// Building one takes two steps: the constructor only takes the machine, and a derived program
// calls InitProgram() from its own constructor when the screen is ready, which creates the
// status line and the desktop through the hooks that it overrides.
class Program : public Group {
  public:
    explicit Program(pc::Machine& machine, ScreenVariables screen = {});
    ~Program() override;

    pc::Machine& GetMachine() const { return machine_; }
    ScreenVariables& GetScreen() { return screen_; }
    const ScreenVariables& GetScreen() const { return screen_; }
    Desktop* GetDesktop() const { return desktop_; }
    StatusLine* GetStatusLine() const { return statusLine_; }

    // Runs the program's event loop until a command ends it (kCmdQuit does).
    std::uint16_t Run();
    // Runs a view that belongs to no group modally in the desktop (Group::ExecView); the caller
    // keeps it, and its pointer stays valid during the run. Without a desktop the answer is
    // kCmdCancel.
    std::uint16_t ExecView(View& view) {
        return desktop_ != nullptr ? desktop_->ExecView(view) : kCmdCancel;
    }
    template <std::derived_from<View> V>
    std::uint16_t ExecView(const std::unique_ptr<V>& view) {
        return desktop_ != nullptr ? desktop_->ExecView(view) : kCmdCancel;
    }

    // A put-back event first; else a key from the keyboard; else the next step of a close
    // request; else an idle pass, then a key that arrived during it, or a close request, or no
    // event. The status line sees every key first. An application may override it and run a
    // modal view from inside it (help over a message box over a dialog): that view's loop
    // fetches through here again.
    //
    // A close request of the machine's front-end (the window's close button, a termination
    // signal) ends each modal view above the program's own loop as Esc ends it, innermost first,
    // and then acts as Alt-X, the program's own way out, which asks about unsaved work. A request
    // while the views opened by that Alt-X run (the question) changes nothing; a view that Esc
    // does not end keeps the program where it is.
    void GetEvent(Event& event) override;
    void PutEvent(Event event) override;
    // The group's routing, then kCmdQuit ends the loop.
    bool HandleEvent(Event& event) override;
    // What the program does when no input is waiting: first the program's own OnIdle, then the
    // fixed step that keeps input flowing whatever OnIdle does: the status line follows the help
    // context, the cursor is placed, and the machine's front-end may deliver input or sleep.
    void Idle();
    // Shows the screen as it stands, status line and cursor brought up to date, without waiting
    // for input: for work that takes none, such as a file read while a notice is up.
    void Present();
    // The application palette: attribute bytes, entries numbered from 1.
    Palette GetPalette() const override;

    // The screen variables describe a new screen (a change of text mode): the program, the
    // desktop and the status line take its size, and everything is drawn again. The desktop
    // keeps its top left corner and grows or shrinks with the screen; the status line keeps its
    // columns and moves to the new last row.
    void ScreenChanged();

    // Whether the mouse driver found a mouse when the program started.
    bool HasMouse() const { return mouseButtons_ > 0; }

    // The cell on screen at a screen position, nothing outside the screen.
    std::optional<pc::Cell> ScreenCellAt(Point position) const;

    // Ctrl-Break and critical DOS errors cannot end this machine's program: the DOS layer reports
    // errors as values and the keyboard delivers Ctrl-Break as an ordinary key code of 0. So the
    // system-error handling has nothing to hook; the calls mark where a program starts and stops
    // it.
    void StartSystemErrorHandling() {}
    void StopSystemErrorHandling() {}

  protected:
    // Sets the program's bounds to the screen and builds the status line and the desktop.
    void InitProgram();
    // Destroys the desktop with all its views, and the status line.
    void DoneProgram();
    // The status line on the screen's last row, with one definition binding Alt-X to kCmdQuit.
    virtual std::unique_ptr<StatusLine> InitStatusLine(Rect extent);
    // The desktop on the whole screen but its last row.
    virtual std::unique_ptr<Desktop> InitDesktop(Rect extent);
    // The program's own work while no input is waiting, run at the start of every Idle.
    virtual void OnIdle() {}

    void WriteToScreen(int row, int column, std::span<const pc::Cell> cells) override;
    void CursorChanged() override;

  private:
    void StartMouse();
    void StopMouse();
    void QueueMouseEvent(const pc::MouseEvent& event);
    std::optional<Event> TakeInput();
    Rect ScreenRect() const;
    View* FocusedLeaf() const;
    bool CursorCellVisible(const View& view) const;
    void UpdateCursor();
    // No modal view runs above the program's own loop.
    bool InOwnLoop() const;
    std::optional<Event> NextCloseStep();

    pc::Machine& machine_;
    ScreenVariables screen_;
    StatusLine* statusLine_ = nullptr;
    Desktop* desktop_ = nullptr;
    std::deque<Event> pending_;
    bool closing_ = false;        // a close request is under way
    View* escaped_ = nullptr;     // the modal view the close request last sent Esc
    bool closeQuitSent_ = false;  // the request's Alt-X went out; what it opened runs
    std::deque<Event> mouseEvents_;
    int mouseButtons_ = 0;
};

}  // namespace tk
