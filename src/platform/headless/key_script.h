// A drive script turned into deliveries: key codes for the BIOS buffer and shift flag changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/headless/script_error.h"

namespace headless {

// One delivery to the program: the Shift, Ctrl and Alt bits (0-3 of the flags at 0040h:0017h)
// shown from now on, and the key code put into the buffer, if any.
struct ScriptStep {
    std::uint8_t shiftFlags = 0;
    std::optional<std::uint16_t> code;
    friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

// Scripts given one after the other form one run: a Shift key pressed in one is still held in
// the next.
class KeyScript {
  public:
    // Appends the steps of `text`; on an error nothing of `text` is kept.
    std::optional<ScriptError> Append(std::string_view text, std::string_view source);

    const std::vector<ScriptStep>& Steps() const { return steps_; }

  private:
    std::vector<ScriptStep> steps_;
    std::uint8_t heldShifts_ = 0;
};

}  // namespace headless
