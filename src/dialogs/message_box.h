// Message boxes: a question or a report in a framed box, answered with one of its buttons.
#pragma once

#include <cstdint>
#include <string_view>

namespace tk {
class Program;
}

namespace korvelin {

// The kind of box, in the low two bits of the flags; it names the box in its title bar.
inline constexpr std::uint16_t mbMessage = 0x0000;
inline constexpr std::uint16_t mbError = 0x0001;
inline constexpr std::uint16_t mbInformation = 0x0002;
inline constexpr std::uint16_t mbConfirmation = 0x0003;

// The buttons, one bit each; pressing one answers its command (CmdYes, CmdNo, CmdOk, CmdCancel).
inline constexpr std::uint16_t mbYes = 0x0100;
inline constexpr std::uint16_t mbNo = 0x0200;
inline constexpr std::uint16_t mbContinue = 0x0400;
inline constexpr std::uint16_t mbCancel = 0x0800;

// Shows `text` (lines separated by character 13) centred on the program's desktop in a box of the
// kind and with the buttons that `flags` name, and returns the answer. The buttons stand side by
// side on the bottom frame row, ending next to its right corner, in the order of their bits from
// the left; the leftmost has the focus. Tab and Shift-Tab move between them, Enter and Space press
// the focused one, and Esc answers CmdCancel even in a box without that button.
std::uint16_t MessageBox(tk::Program& program, std::string_view text, std::uint16_t flags);

}  // namespace korvelin
