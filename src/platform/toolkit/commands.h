// The command numbers that the toolkit itself sends, answers or reserves.
#pragma once

#include <cstdint>

namespace tk {

// Commands 0 to 99 belong to the toolkit; the program numbers its own from 100 on, except that
// it shares the standard answers of a dialog.
inline constexpr std::uint16_t kCmdValid = 0;  // the validity query before a view is run
inline constexpr std::uint16_t kCmdQuit = 1;   // ends the program's event loop
inline constexpr std::uint16_t kCmdOk = 10;
inline constexpr std::uint16_t kCmdCancel = 11;
inline constexpr std::uint16_t kCmdYes = 12;
inline constexpr std::uint16_t kCmdNo = 13;
// Broadcast by a dialog when Enter reaches it: the default button presses itself.
inline constexpr std::uint16_t kCmdDefault = 14;
// Broadcast by a view when it gains or loses the focus; the information is the view.
inline constexpr std::uint16_t kCmdReceivedFocus = 50;
inline constexpr std::uint16_t kCmdReleasedFocus = 51;
// Broadcast by a button without the default flag when it gains and loses the focus, so that the
// button with the flag stops and starts being the default one meanwhile.
inline constexpr std::uint16_t kCmdGrabDefault = 61;
inline constexpr std::uint16_t kCmdReleaseDefault = 62;

// Whether a modal dialog ends its loop on the command.
constexpr bool IsDialogAnswer(std::uint16_t command) {
    return command == kCmdOk || command == kCmdCancel || command == kCmdYes || command == kCmdNo;
}

}  // namespace tk
