/*
 * Runs the toolkit's root group on the emulated machine, turning keys, mouse reports and close
 * requests into events and view output into cells of text memory. The mouse handler only queues;
 * GetEvent later hands out one event per call from the put-back queue, the input or the close
 * steps, and falls back on Idle when these are empty. The status line may turn that event into a
 * command before the views see it. The status line and desktop pointers are null before
 * InitProgram and after DoneProgram.
 */
#include "platform/toolkit/program.h"

#include <algorithm>
#include <utility>

#include "platform/toolkit/commands.h"
#include "platform/toolkit/key_codes.h"

namespace tk {

Program::Program(pc::Machine& machine, ScreenVariables screen)
    : Group(Rect(0, 0, screen.screenColumns, screen.screenRows)),
      machine_(machine),
      screen_(screen) {
    // The root has no owner to select, focus or expose it, so it gives itself these states.
    SetStateBits(ViewState::Selected, true);
    SetStateBits(ViewState::Focused, true);
    SetStateBits(ViewState::Exposed, true);
}

Program::~Program() {
    DoneProgram();
}

void Program::InitProgram() {
    // The bounds must be set first, since both hooks get GetExtent() as the area to divide. A hook
    // may return null; its pointer then stays null, which later uses check for.
    Locate(ScreenRect());
    StartMouse();
    if (std::unique_ptr<StatusLine> statusLine = InitStatusLine(GetExtent())) {
        statusLine_ = &Insert(std::move(statusLine));
    }
    if (std::unique_ptr<Desktop> desktop = InitDesktop(GetExtent())) {
        desktop_ = &Insert(std::move(desktop));
    }
}

// The driver reports every change to a handler that queues it as an event; the cursor shows
// over the views from now on.
void Program::StartMouse() {
    pc::MouseDriver& mouse = machine_.Mouse();
    mouseButtons_ = mouse.Reset();
    if (!HasMouse()) {
        return;
    }
    // The handler captures `this`, so the program must stay alive and in place for as long as the
    // driver can call it.
    mouse.SetEventHandler(pc::kMouseMoved | pc::kLeftPressed | pc::kLeftReleased |
                              pc::kRightPressed | pc::kRightReleased | pc::kMiddlePressed |
                              pc::kMiddleReleased | pc::kWheelMoved,
                          [this](const pc::MouseEvent& event) { QueueMouseEvent(event); });
    const Rect screen = ScreenRect();
    // Ranges are in mouse points and include their end: with 80 columns, the last point, 80 *
    // kMousePointsPerCell - 1, divides down to column 79 in QueueMouseEvent.
    mouse.SetHorizontalRange(0, screen.b.x * pc::kMousePointsPerCell - 1);
    mouse.SetVerticalRange(0, screen.b.y * pc::kMousePointsPerCell - 1);
    mouse.ShowCursor();
}

void Program::StopMouse() {
    if (HasMouse()) {
        machine_.Mouse().Reset();
        // A count of 0 makes HasMouse() false, so later writes leave the mouse cursor alone and a
        // second call does nothing.
        mouseButtons_ = 0;
    }
}

// One driver call may report a move and a button together; the move comes first.
void Program::QueueMouseEvent(const pc::MouseEvent& event) {
    const MouseInfo info{{event.x / pc::kMousePointsPerCell, event.y / pc::kMousePointsPerCell},
                         event.buttons,
                         event.doubleClick,
                         event.wheel};
    if ((event.conditions & pc::kMouseMoved) != 0) {
        mouseEvents_.push_back(Event::Mouse(EventKind::MouseMove, info));
    }
    if ((event.conditions & (pc::kLeftPressed | pc::kRightPressed | pc::kMiddlePressed)) != 0) {
        mouseEvents_.push_back(Event::Mouse(EventKind::MouseDown, info));
    }
    if ((event.conditions & (pc::kLeftReleased | pc::kRightReleased | pc::kMiddleReleased)) != 0) {
        mouseEvents_.push_back(Event::Mouse(EventKind::MouseUp, info));
    }
    if ((event.conditions & pc::kWheelMoved) != 0) {
        mouseEvents_.push_back(Event::Mouse(EventKind::MouseWheel, info));
    }
}

void Program::DoneProgram() {
    StopMouse();
    if (desktop_ != nullptr) {
        // The pointer is cleared before the view dies, so code that runs during the destruction
        // finds null, and a second DoneProgram has nothing to destroy.
        Destroy(*std::exchange(desktop_, nullptr));
    }
    if (statusLine_ != nullptr) {
        Destroy(*std::exchange(statusLine_, nullptr));
    }
}

std::unique_ptr<StatusLine> Program::InitStatusLine(Rect extent) {
    // The range 0 to 0xFFFF covers every 16-bit help context, so this definition applies whichever
    // view is on top.
    std::vector<StatusDef> defs{{0, 0xFFFF, {{"~Alt-X~ Exit", kKeyAltX, kCmdQuit}}}};
    return std::make_unique<StatusLine>(Rect(extent.a.x, extent.b.y - 1, extent.b.x, extent.b.y),
                                        std::move(defs));
}

std::unique_ptr<Desktop> Program::InitDesktop(Rect extent) {
    return std::make_unique<Desktop>(Rect(extent.a.x, extent.a.y, extent.b.x, extent.b.y - 1));
}

std::uint16_t Program::Run() {
    return RunModal();
}

std::optional<Event> Program::TakeInput() {
    // Keys go before queued mouse events, which wait in their order of arrival.
    if (const std::optional<std::uint16_t> key = machine_.Keys().TakeKey()) {
        return Event::KeyDown(*key);
    }
    if (!mouseEvents_.empty()) {
        Event event = std::move(mouseEvents_.front());
        mouseEvents_.pop_front();
        return event;
    }
    return std::nullopt;
}

// Input that the idle pass delivered is taken at once, so no key costs the loop an empty turn.
// The status line sees every key first, and every press of a button over it.
void Program::GetEvent(Event& event) {
    event = Event{};
    // A fetch from the program's own loop means that whatever the close request's Alt-X opened has
    // ended, so a new request counts again. Fetches from a modal view above it leave the flag set.
    if (InOwnLoop() && !closing_) {
        closeQuitSent_ = false;
    }
    if (!pending_.empty()) {
        event = std::move(pending_.front());
        pending_.pop_front();
    } else if (std::optional<Event> input = TakeInput()) {
        event = std::move(*input);
    } else if (std::optional<Event> step = NextCloseStep()) {
        event = *step;
    } else {
        Idle();
        if (std::optional<Event> arrived = TakeInput()) {
            event = std::move(*arrived);
        } else if (std::optional<Event> step = NextCloseStep()) {
            event = *step;
        }
    }
    // This follows the choice of event, so a put-back key or the close request's Alt-X can become
    // a command too.
    if (statusLine_ == nullptr) {
        return;
    }
    if (event.what == EventKind::KeyDown ||
        (event.what == EventKind::MouseDown &&
         statusLine_->GetBounds().Contains(event.mouse.where))) {
        statusLine_->HandleEvent(event);
    }
}

bool Program::InOwnLoop() const {
    return ModalTop() == nullptr || ModalTop() == this;
}

// Gives one step per call, and only once other input has run out. With a message box over a
// dialog, the first call sends Esc for the box, the second finds the dialog on top and sends Esc
// again, and the third finds the program's own loop and sends Alt-X.
std::optional<Event> Program::NextCloseStep() {
    if (machine_.TakeCloseRequest() && !closeQuitSent_) {
        closing_ = true;
        escaped_ = nullptr;
    }
    if (!closing_) {
        return std::nullopt;
    }
    if (!InOwnLoop()) {
        View* top = ModalTop();
        // The same view on top again means that its Esc did not end it, so the request is dropped
        // instead of sending Esc forever. The pointer is only compared, never followed.
        if (top == escaped_) {
            closing_ = false;
            return std::nullopt;
        }
        escaped_ = top;
        return Event::KeyDown(kKeyEsc);
    }
    closing_ = false;
    closeQuitSent_ = true;
    return Event::KeyDown(kKeyAltX);
}

void Program::PutEvent(Event event) {
    pending_.push_back(std::move(event));
}

bool Program::HandleEvent(Event& event) {
    // The views go first: one that clears kCmdQuit keeps the program running.
    const bool acted = Group::HandleEvent(event);
    if (event.IsCommand(kCmdQuit)) {
        EndModal(kCmdQuit);
        event.Clear();
        return true;
    }
    return acted;
}

void Program::Idle() {
    // This runs before the status line and cursor are updated, so that its changes show before the
    // machine may sleep.
    OnIdle();
    if (statusLine_ != nullptr) {
        statusLine_->Update();
    }
    UpdateCursor();
    machine_.Idle();
}

void Program::Present() {
    if (statusLine_ != nullptr) {
        statusLine_->Update();
    }
    UpdateCursor();
    machine_.Present();
}

void Program::ScreenChanged() {
    const Rect old = GetBounds();
    const Rect screen = ScreenRect();
    // Going from 80 by 25 to 80 by 50 gives a growth of (0, 25): the desktop's bottom edge moves
    // from 24 to 49 and the status line takes row 49. The old bounds must be read before Locate
    // replaces them.
    const Point growth = screen.b - old.b;
    Lock();
    Locate(screen);
    if (desktop_ != nullptr) {
        const Rect bounds = desktop_->GetBounds();
        desktop_->ChangeBounds({bounds.a, bounds.b + growth});
    }
    if (statusLine_ != nullptr) {
        const Rect bounds = statusLine_->GetBounds();
        statusLine_->Locate({bounds.a.x, screen.b.y - 1, bounds.b.x + growth.x, screen.b.y});
    }
    // The unlock draws everything once, at the new size.
    Unlock();
}

Palette Program::GetPalette() const {
    return kDefaultApplicationPalette;
}

// The caps hold even if the screen variables claim a larger screen, so reads and writes clipped to
// this rectangle stay within the text limits.
Rect Program::ScreenRect() const {
    return {0, 0, std::min<int>(screen_.screenColumns, pc::kTextColumns),
            std::min<int>(screen_.screenRows, pc::kMaxTextRows)};
}

std::optional<pc::Cell> Program::ScreenCellAt(Point position) const {
    if (!ScreenRect().Contains(position)) {
        return std::nullopt;
    }
    return machine_.Vga().text.At(position.y, position.x);
}

// The mouse cursor is taken off the screen while the views write to it, so that it never hides
// a cell from them or leaves an old cell behind when it moves on.
void Program::WriteToScreen(int row, int column, std::span<const pc::Cell> cells) {
    const Rect screen = ScreenRect();
    pc::TextMemory& text = machine_.Vga().text;
    if (HasMouse()) {
        machine_.Mouse().HideCursor();
    }
    if (row >= screen.a.y && row < screen.b.y) {
        // Clips the run at both sides: 10 cells at column -3 give first 0 and last 7, so the 7
        // cells from index 3 on are written.
        const int first = std::max(column, screen.a.x);
        const int last = std::min(column + static_cast<int>(cells.size()), screen.b.x);
        if (first < last) {
            text.PutRun(row, first,
                        cells.subspan(static_cast<std::size_t>(first - column),
                                      static_cast<std::size_t>(last - first)));
        }
    }
    if (HasMouse()) {
        machine_.Mouse().ShowCursor();
    }
}

void Program::CursorChanged() {
    UpdateCursor();
}

View* Program::FocusedLeaf() const {
    View* leaf = nullptr;
    // Follows the current views downwards until one is no group or has no focused current view.
    // The result is the deepest view reached, or null if the program itself has none.
    for (const Group* group = this; group != nullptr; group = leaf->AsGroup()) {
        View* current = group->Current();
        if (current == nullptr || !current->GetState(ViewState::Focused)) {
            break;
        }
        leaf = current;
    }
    return leaf;
}

// The cursor cell must lie inside the view and every owner, with no view in front covering it.
bool Program::CursorCellVisible(const View& view) const {
    if (!view.Exposed() || !view.GetExtent().Contains(view.Cursor())) {
        return false;
    }
    Point point = view.Cursor();
    for (const View* inner = &view; inner->Owner() != nullptr; inner = inner->Owner()) {
        // Each step turns the point into the owner's coordinates: cursor (2, 0) in a view at (5,
        // 3) becomes (7, 3), and (17, 7) if that owner lies at (10, 4).
        point = point + inner->Origin();
        const Group& owner = *inner->Owner();
        if (!owner.GetExtent().Contains(point) || owner.CoveredInFront(*inner, point)) {
            return false;
        }
    }
    return ScreenRect().Contains(point);
}

void Program::UpdateCursor() {
    pc::VideoBios& video = machine_.Video();
    const View* leaf = FocusedLeaf();
    if (leaf == nullptr || !leaf->GetState(ViewState::CursorVisible) || !CursorCellVisible(*leaf)) {
        video.SetCursorShape(pc::kHiddenCursorShape);
        return;
    }
    const Point position = leaf->MakeGlobal(leaf->Cursor());
    video.SetCursorPosition(0, static_cast<std::uint8_t>(position.y),
                            static_cast<std::uint8_t>(position.x));
    // The block cursor runs from the cell's first line to the last line of the normal one.
    const std::uint16_t shape = leaf->GetState(ViewState::CursorInsert)
                                    ? static_cast<std::uint16_t>(screen_.savedCursorShape & 0x00FF)
                                    : screen_.savedCursorShape;
    video.SetCursorShape(shape);
}

}  // namespace tk
