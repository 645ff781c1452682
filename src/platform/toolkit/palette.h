// Palettes: how a view's colour indices map into its owner's, and the toolkit's standard layouts.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tk {

// Colour index i (from 1) of a view stands for entry palette[i - 1] of its owner's palette; the
// owner's index goes on through its own palette, and so on up to the program, whose palette holds
// attribute bytes. An empty palette hands the index on unchanged.
using Palette = std::span<const std::uint8_t>;

// What an index outside a palette, or an entry of 0, resolves to: white on red, which no view
// uses on purpose.
inline constexpr std::uint8_t kErrorAttribute = 0xCF;

// The layout of the application palette that the toolkit's views are made for.
namespace app_color {
inline constexpr std::uint8_t kBackground = 1;
inline constexpr std::uint8_t kStatusFirst = 2;  // 2 to 7: the status line
inline constexpr std::uint8_t kDialogFirst = 8;  // 8 to 37: dialog colours 1 to 30
}  // namespace app_color

// The standard dialog layout: what each of a dialog's 30 colours is for.
namespace dialog_color {
inline constexpr std::uint8_t kFramePassive = 1;
inline constexpr std::uint8_t kFrameActive = 2;
inline constexpr std::uint8_t kFrameIcons = 3;
inline constexpr std::uint8_t kScrollBarPage = 4;
inline constexpr std::uint8_t kScrollBarControls = 5;
inline constexpr std::uint8_t kStaticText = 6;
inline constexpr std::uint8_t kLabelNormal = 7;
inline constexpr std::uint8_t kLabelHighlight = 8;
inline constexpr std::uint8_t kLabelShortcut = 9;
inline constexpr std::uint8_t kButtonNormal = 10;
inline constexpr std::uint8_t kButtonDefault = 11;
inline constexpr std::uint8_t kButtonSelected = 12;
inline constexpr std::uint8_t kButtonDisabled = 13;
inline constexpr std::uint8_t kButtonShortcut = 14;
inline constexpr std::uint8_t kButtonShadow = 15;
inline constexpr std::uint8_t kClusterNormal = 16;
inline constexpr std::uint8_t kClusterSelected = 17;
inline constexpr std::uint8_t kClusterShortcut = 18;
inline constexpr std::uint8_t kInputLineNormal = 19;
inline constexpr std::uint8_t kInputLineSelected = 20;
inline constexpr std::uint8_t kInputLineArrows = 21;
inline constexpr std::uint8_t kHistoryArrow = 22;
inline constexpr std::uint8_t kHistorySides = 23;
inline constexpr std::uint8_t kHistoryScrollBarPage = 24;
inline constexpr std::uint8_t kHistoryScrollBarControls = 25;
inline constexpr std::uint8_t kListViewerNormal = 26;
inline constexpr std::uint8_t kListViewerFocused = 27;
inline constexpr std::uint8_t kListViewerSelected = 28;
inline constexpr std::uint8_t kListViewerDivider = 29;
inline constexpr std::uint8_t kInformationPane = 30;
inline constexpr int kCount = 30;
}  // namespace dialog_color

// A window or dialog: its colours 1 to 30 are application entries 8 to 37.
inline constexpr std::array<std::uint8_t, dialog_color::kCount> kDialogPalette = {
    8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};

// A window frame: passive lines, passive title, active lines, active title, icons.
inline constexpr std::array<std::uint8_t, 5> kFramePalette = {1, 1, 2, 2, 3};

// A push button: normal, default, selected and disabled text, the shortcut letters of the first
// three, and the shadow.
inline constexpr std::array<std::uint8_t, 8> kButtonPalette = {10, 11, 12, 13, 14, 14, 14, 15};

// Radio buttons: normal text, selected text, normal shortcut, selected shortcut.
inline constexpr std::array<std::uint8_t, 4> kRadioButtonsPalette = {16, 17, 18, 18};

// A label: normal text, highlighted text, normal shortcut, highlighted shortcut.
inline constexpr std::array<std::uint8_t, 4> kLabelPalette = {7, 8, 9, 9};

inline constexpr std::array<std::uint8_t, 1> kStaticTextPalette = {6};

// An input line: passive, active, selected text, arrows.
inline constexpr std::array<std::uint8_t, 4> kInputLinePalette = {19, 19, 20, 21};

// A list viewer: active, inactive, focused item, selected item, divider.
inline constexpr std::array<std::uint8_t, 5> kListViewerPalette = {26, 26, 27, 28, 29};

// The status line, in the application palette: normal, disabled, shortcut, then the same three
// for a selected item.
inline constexpr std::array<std::uint8_t, 6> kStatusLinePalette = {2, 3, 4, 5, 6, 7};

inline constexpr std::array<std::uint8_t, 1> kBackgroundPalette = {app_color::kBackground};

// The attributes a program gets unless it supplies its own application palette: a grey desktop
// pattern, a light grey status line and grey dialogs.
inline constexpr std::array<std::uint8_t, 37> kDefaultApplicationPalette = {
    // background, status line
    0x78, 0x70, 0x78, 0x74, 0x2F, 0x28, 0x2E,
    // dialog 1..15: frames, scroll bar, static text, labels, buttons
    0x7F, 0x7F, 0x7A, 0x31, 0x31, 0x70, 0x70, 0x7F, 0x7E, 0x2F, 0x2B, 0x3F, 0x78, 0x2E, 0x70,
    // dialog 16..30: clusters, input lines, history, list viewers, information pane
    0x70, 0x3F, 0x7E, 0x1F, 0x2F, 0x1A, 0x31, 0x31, 0x31, 0x31, 0x30, 0x2F, 0x3E, 0x31, 0x1F};

}  // namespace tk
