/*
 * Builds events by kind: each factory starts from a default Event and fills just the fields its
 * kind uses.
 */
#include "platform/toolkit/event.h"

#include <utility>

namespace tk {

Event Event::KeyDown(std::uint16_t keyCode) {
    Event event;
    event.what = EventKind::KeyDown;
    event.keyCode = keyCode;
    return event;
}

Event Event::Mouse(EventKind kind, MouseInfo mouse) {
    Event event;
    event.what = kind;
    event.mouse = mouse;
    return event;
}

Event Event::Command(std::uint16_t command, std::any info) {
    Event event;
    event.what = EventKind::Command;
    event.command = command;
    // std::any_cast needs the exact type stored, which is why Button::Press attaches a View* and
    // not a Button*.
    event.info = std::move(info);
    return event;
}

Event Event::Broadcast(std::uint16_t command, std::any info) {
    Event event;
    event.what = EventKind::Broadcast;
    event.command = command;
    event.info = std::move(info);
    return event;
}

}  // namespace tk
