#include "platform/sdl/mouse_events.h"

#include <optional>

#include "platform/pc/low_memory.h"
#include "platform/screen/pointer_cell.h"

namespace sdlfe {

namespace {

// The cells the screen has now, as the BIOS keeps them for the mode in use.
std::optional<screen::CellPosition> CellAt(screen::Rect picture, pc::Machine& machine, int x,
                                           int y) {
    const pc::BiosDataArea& bda = machine.Bda();
    const int columns = bda.Byte(pc::BiosDataArea::kColumns);
    const int rows = bda.Byte(pc::BiosDataArea::kRowsMinusOne) + 1;
    return screen::CellUnderPointer(picture, columns, rows, x, y);
}

std::uint8_t ButtonOf(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return pc::kLeftButton;
        case SDL_BUTTON_RIGHT:
            return pc::kRightButton;
        case SDL_BUTTON_MIDDLE:
            return pc::kMiddleButton;
        default:
            return 0;
    }
}

// Moves the driver's pointer to the cell under (x, y), if any, and hides the system pointer
// there.
bool MoveTo(screen::Rect picture, pc::Machine& machine, int x, int y) {
    const std::optional<screen::CellPosition> cell = CellAt(picture, machine, x, y);
    SDL_ShowCursor(cell ? SDL_DISABLE : SDL_ENABLE);
    if (cell) {
        machine.Mouse().MoveToCell(cell->column, cell->row);
    }
    return cell.has_value();
}

}  // namespace

bool FeedMouseEvent(const SDL_Event& event, screen::Rect picture, pc::Machine& machine) {
    pc::MouseDriver& mouse = machine.Mouse();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            MoveTo(picture, machine, event.motion.x, event.motion.y);
            return true;
        // A button goes down only over the picture, but it comes up wherever it is let go, so
        // that a drag that leaves the picture still ends.
        case SDL_MOUSEBUTTONDOWN:
            if (MoveTo(picture, machine, event.button.x, event.button.y)) {
                mouse.Press(ButtonOf(event.button.button), event.button.clicks >= 2);
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            mouse.Release(ButtonOf(event.button.button));
            return true;
        // SDL counts the wheel away from the user as positive; the driver counts lines down.
        case SDL_MOUSEWHEEL: {
            const int lines =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? event.wheel.y : -event.wheel.y;
            mouse.Scroll(lines);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sdlfe
