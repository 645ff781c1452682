// The program's command codes and help contexts: one table each, used by every subsystem.
#pragma once

#include <cstdint>

// Help contexts, which the status line and the help text are keyed by: generated from the help
// text, where each is written once.
#include "ui/help_contexts.h"

#include "platform/toolkit/commands.h"

namespace korvelin {

// Commands 1 and 10 to 13 are the toolkit's own (quit and the four dialog answers).
inline constexpr std::uint16_t CmdQuit = tk::kCmdQuit;
inline constexpr std::uint16_t CmdHint = 2;  // display-only status items; nobody acts on it
inline constexpr std::uint16_t CmdOk = tk::kCmdOk;
inline constexpr std::uint16_t CmdCancel = tk::kCmdCancel;
inline constexpr std::uint16_t CmdYes = tk::kCmdYes;
inline constexpr std::uint16_t CmdNo = tk::kCmdNo;

inline constexpr std::uint16_t CmdSaveFont = 100;
inline constexpr std::uint16_t CmdLoadFont = 101;
inline constexpr std::uint16_t CmdFocusEditor = 102;
inline constexpr std::uint16_t CmdSaveSample = 103;
inline constexpr std::uint16_t CmdLoadSample = 104;
inline constexpr std::uint16_t CmdTogglePixel = 105;
inline constexpr std::uint16_t CmdFillFromTable = 106;
inline constexpr std::uint16_t CmdFocusTable = 107;
inline constexpr std::uint16_t CmdExit = 108;
inline constexpr std::uint16_t CmdCopyToBuffer = 109;
inline constexpr std::uint16_t CmdPasteFromBuffer = 110;
inline constexpr std::uint16_t CmdEditSampleChar = 111;
inline constexpr std::uint16_t CmdExportSample = 112;
inline constexpr std::uint16_t CmdSaveFontAs = 113;
inline constexpr std::uint16_t CmdFocusSample = 114;
inline constexpr std::uint16_t CmdHelp = 115;
inline constexpr std::uint16_t CmdFontSize = 116;
inline constexpr std::uint16_t CmdExportFont = 117;
// 118 is not used.
inline constexpr std::uint16_t CmdClearSampleBlock = 119;
inline constexpr std::uint16_t CmdOverlayBuffer = 120;
inline constexpr std::uint16_t CmdExtractFont = 121;
// Undo and redo of the working font's changes.
inline constexpr std::uint16_t CmdUndo = 122;
inline constexpr std::uint16_t CmdRedo = 123;
// The extraction's font scan, sent by the window to itself when it first reaches the screen, so
// that the scan runs from the dialog's event loop.
inline constexpr std::uint16_t CmdScanFile = 124;
// Alt-U: the characters the glyph shown stands for, edited in a dialog.
inline constexpr std::uint16_t CmdEditCharacters = 130;
// Alt-O: the block's glyphs as the font's file holds them.
inline constexpr std::uint16_t CmdRevertBlock = 125;
// The other half of a font of 512 glyphs is shown and edited.
inline constexpr std::uint16_t CmdSwitchHalf = 126;
inline constexpr std::uint16_t CmdShiftPressed = 1000;
inline constexpr std::uint16_t CmdShiftReleased = 1001;
inline constexpr std::uint16_t CmdNextChar = 1003;
inline constexpr std::uint16_t CmdPrevChar = 1004;

}  // namespace korvelin
