// The mouse driver of interrupt 33h: pointer position, buttons and wheel, the ranges, the
// text-mode cursor drawn into text memory, and the event handler the program installs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/pc/text_memory.h"

namespace pc {

// Button bits as function 3 returns them.
inline constexpr std::uint8_t kLeftButton = 0x01;
inline constexpr std::uint8_t kRightButton = 0x02;
inline constexpr std::uint8_t kMiddleButton = 0x04;

// In text modes the driver counts in a virtual screen of 8 × 8 points per cell.
inline constexpr int kMousePointsPerCell = 8;

// The condition bits of function 0Ch's mask and of the events it reports. The wheel bit is that
// of the wheel extension later drivers made.
inline constexpr std::uint16_t kMouseMoved = 0x01;
inline constexpr std::uint16_t kLeftPressed = 0x02;
inline constexpr std::uint16_t kLeftReleased = 0x04;
inline constexpr std::uint16_t kRightPressed = 0x08;
inline constexpr std::uint16_t kRightReleased = 0x10;
inline constexpr std::uint16_t kMiddlePressed = 0x20;
inline constexpr std::uint16_t kMiddleReleased = 0x40;
inline constexpr std::uint16_t kWheelMoved = 0x80;

struct MouseStatus {
    std::uint8_t buttons = 0;
    int x = 0;
    int y = 0;
    int wheel = 0;  // lines scrolled since the last call, negative upwards
};

// What the event handler gets, as in the registers of the driver's call.
struct MouseEvent {
    std::uint16_t conditions = 0;
    std::uint8_t buttons = 0;
    int x = 0;
    int y = 0;
    int wheel = 0;
    // A press that the mouse's own timing makes the second of a double click: the front-end
    // knows the host's double-click rules and passes them on.
    bool doubleClick = false;
};

// Functions 5 and 6: how often a button went down (or up) since the last call, and where.
struct MouseButtonInfo {
    std::uint8_t buttons = 0;
    int count = 0;
    int x = 0;
    int y = 0;
};

class MouseDriver {
  public:
    using Handler = std::function<void(const MouseEvent&)>;

    explicit MouseDriver(TextMemory& text) : text_(text) {}
    MouseDriver(const MouseDriver&) = delete;
    MouseDriver& operator=(const MouseDriver&) = delete;

    // The hardware side, called by the front-end. Without Connect the driver finds no mouse.
    void Connect() { connected_ = true; }
    bool Connected() const { return connected_; }
    // The cursor shows only once the pointer has moved, so a mouse that lies still leaves no
    // mark in the middle of the screen.
    void MoveToCell(int column, int row);
    void Press(std::uint8_t button, bool doubleClick = false);
    void Release(std::uint8_t button);
    void Scroll(int lines);

    // Interrupt 33h. Function 0: resets the driver; the number of buttons, 0 without a mouse.
    int Reset();
    void ShowCursor();                                                       // function 1
    void HideCursor();                                                       // function 2
    MouseStatus Status();                                                    // function 3
    void SetPosition(int x, int y);                                          // function 4
    MouseButtonInfo PressInfo(std::uint8_t button);                          // function 5
    MouseButtonInfo ReleaseInfo(std::uint8_t button);                        // function 6
    void SetHorizontalRange(int minimum, int maximum);                       // function 7
    void SetVerticalRange(int minimum, int maximum);                         // function 8
    void SetTextCursor(std::uint16_t screenMask, std::uint16_t cursorMask);  // function 0Ah
    void SetEventHandler(std::uint16_t mask, Handler handler);               // function 0Ch

    bool CursorShown() const { return hideCount_ == 0; }
    // The cell the pointer is in.
    int Column() const { return x_ / kMousePointsPerCell; }
    int Row() const { return y_ / kMousePointsPerCell; }

  private:
    struct ButtonCounts {
        int presses = 0;
        int releases = 0;
        int pressX = 0, pressY = 0, releaseX = 0, releaseY = 0;
    };

    void Report(std::uint16_t conditions, int wheel = 0, bool doubleClick = false);
    void MoveTo(int x, int y);
    void DrawCursor();
    void EraseCursor();
    static int ButtonIndex(std::uint8_t button);

    TextMemory& text_;
    bool connected_ = false;
    int x_ = 0;
    int y_ = 0;
    int minX_ = 0, maxX_ = kTextColumns * kMousePointsPerCell - 1;
    int minY_ = 0, maxY_ = 25 * kMousePointsPerCell - 1;
    std::uint8_t buttons_ = 0;
    int wheel_ = 0;
    std::array<ButtonCounts, 3> counts_{};
    // The cursor shows while the count is 0: it starts hidden at -1, each hide takes one off
    // and each show gives one back, up to 0.
    int hideCount_ = -1;
    // The classic drivers' default text cursor keeps the character and inverts the colours.
    std::uint16_t screenMask_ = 0x77FF;
    std::uint16_t cursorMask_ = 0x7700;
    bool moved_ = false;
    bool drawn_ = false;
    int drawnRow_ = 0, drawnColumn_ = 0;
    Cell under_{};
    Cell shown_{};
    std::uint16_t handlerMask_ = 0;
    Handler handler_;
};

}  // namespace pc
