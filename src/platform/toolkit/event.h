// Events: what the toolkit's loops fetch and hand through the views, and the masks that pick them.
#pragma once

#include <any>
#include <cstdint>

#include "platform/toolkit/geometry.h"

namespace tk {

// Each kind is one bit, so that a view's event mask can name several.
enum class EventKind : std::uint8_t {
    Nothing = 0,
    KeyDown = 0x01,
    Command = 0x02,
    Broadcast = 0x04,
    // The mouse: a button went down or up, the pointer moved, or the wheel turned.
    MouseDown = 0x08,
    MouseUp = 0x10,
    MouseMove = 0x20,
    MouseWheel = 0x40,
};

using EventMask = std::uint8_t;
inline constexpr EventMask kKeyDownEvents = 0x01;
inline constexpr EventMask kCommandEvents = 0x02;
inline constexpr EventMask kBroadcastEvents = 0x04;
inline constexpr EventMask kMouseDownEvents = 0x08;
inline constexpr EventMask kMouseUpEvents = 0x10;
inline constexpr EventMask kMouseMoveEvents = 0x20;
inline constexpr EventMask kMouseWheelEvents = 0x40;
inline constexpr EventMask kMouseEvents = 0x78;
inline constexpr EventMask kAllEvents = 0xFF;

constexpr bool InMask(EventKind kind, EventMask mask) {
    return (static_cast<EventMask>(kind) & mask) != 0;
}

// Where a mouse event happened and what the buttons were then.
struct MouseInfo {
    Point where;               // the cell under the pointer, in screen coordinates
    std::uint8_t buttons = 0;  // pc::kLeftButton, pc::kRightButton, pc::kMiddleButton
    bool doubleClick = false;  // a press that is the second of a double click
    int wheel = 0;             // lines the wheel turned, negative upwards
};

struct Event {
    EventKind what = EventKind::Nothing;
    std::uint16_t keyCode = 0;  // key down: scan code high, character low
    std::uint16_t command = 0;  // command and broadcast
    std::any info;              // command and broadcast: whatever the sender attaches
    MouseInfo mouse;            // the mouse events

    static Event KeyDown(std::uint16_t keyCode);
    static Event Mouse(EventKind kind, MouseInfo mouse);
    static Event Command(std::uint16_t command, std::any info = {});
    static Event Broadcast(std::uint16_t command, std::any info = {});

    std::uint8_t CharCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
    std::uint8_t ScanCode() const { return static_cast<std::uint8_t>(keyCode >> 8); }

    bool IsKey(std::uint16_t code) const { return what == EventKind::KeyDown && keyCode == code; }
    bool IsCommand(std::uint16_t code) const {
        return what == EventKind::Command && command == code;
    }
    bool IsBroadcast(std::uint16_t code) const {
        return what == EventKind::Broadcast && command == code;
    }
    bool IsNothing() const { return what == EventKind::Nothing; }
    bool IsMouse() const { return InMask(what, kMouseEvents); }

    // Marks the event handled: no other view sees it, and the loop that fetched it moves on.
    void Clear() {
        what = EventKind::Nothing;
        info.reset();
    }
};

}  // namespace tk
