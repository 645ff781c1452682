// A drive script turned into deliveries: key codes for the BIOS buffer and shift flag changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/script_error.h"

namespace headless {

// What the mouse does in one delivery: the pointer goes to a cell (counted from 0), a button
// goes down or up there, or the wheel turns by some lines (negative upwards).
struct MouseStep {
    enum class Action : std::uint8_t { Move, Press, Release, Wheel };
    Action action = Action::Move;
    int column = 0;
    int row = 0;
    std::uint8_t button = 0;  // pc::kLeftButton or pc::kRightButton
    int lines = 0;
    bool doubleClick = false;  // a press that completes a double click
    friend bool operator==(const MouseStep&, const MouseStep&) = default;
};

// One delivery to the program: the Shift, Ctrl and Alt bits (0-3 of the flags at 0040h:0017h)
// shown from now on, and the key code put into the buffer or the mouse's doing, if any; or a host
// command run at that point, once the program has worked through every key before it (another
// program changing a file while the editor runs).
struct ScriptStep {
    std::uint8_t shiftFlags = 0;
    std::optional<std::uint16_t> code;
    std::optional<MouseStep> mouse;
    std::string hostCommand{};
    friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

// Scripts given one after the other form one run: a Shift key pressed in one is still held in
// the next.
class KeyScript {
  public:
    // Appends the steps of `text`; on an error nothing of `text` is kept.
    std::optional<ScriptError> Append(std::string_view text, std::string_view source);

    const std::vector<ScriptStep>& Steps() const { return steps_; }
    // Whether any step uses the mouse: only then is one connected to the machine, so that a
    // run without mouse tokens finds none, as a console would.
    bool UsesMouse() const;

  private:
    std::vector<ScriptStep> steps_;
    std::uint8_t heldShifts_ = 0;
};

}  // namespace headless
