// Draws the adapter's text screen as a VGA monitor shows it: 9-dot cells, two banks, DAC colours.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/pc/vga_adapter.h"

namespace pc {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // red, green, blue per dot, row after row
    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

struct BlinkPhase {
    bool cursorOn = true;     // the hardware cursor is drawn in this phase
    bool characterOn = true;  // blinking characters show their foreground in this phase
};

// Renders into `image` (resized to 720 x rows * character height). The cursor is drawn only when
// `drawCursor` is set and the adapter shows it.
void RenderText(const VgaAdapter& vga, BlinkPhase phase, bool drawCursor, RgbImage& image);

struct CellPosition {
    int row = 0;
    int column = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// Renders only `cells` (and the cursor, where it lies in one of them) into `image`, which holds a
// frame of the same screen geometry; an image of another size is rendered whole instead.
void RenderCells(const VgaAdapter& vga, BlinkPhase phase, bool drawCursor,
                 std::span<const CellPosition> cells, RgbImage& image);

// Everything of the adapter that a frame depends on but the blink phase: frames rendered from
// equal inputs differ only in the cells that CellsChangedByBlink names.
struct RenderInputs {
    int columns = 0;
    int rows = 0;
    int characterHeight = 0;
    int cursorRow = 0;
    int cursorColumn = 0;
    int cursorStart = 0;
    int cursorEnd = 0;
    bool cursorVisible = false;
    bool blinkEnabled = false;
    std::array<std::uint8_t, 16 * 3> colours{};  // red, green, blue of the 16 text colours
    std::array<std::uint8_t, kTextColumns * kMaxTextRows * 2> text{};
    std::array<std::uint8_t, kBankBytes> bankForBit3Clear{};
    std::array<std::uint8_t, kBankBytes> bankForBit3Set{};
    friend bool operator==(const RenderInputs&, const RenderInputs&) = default;
};

void CaptureRenderInputs(const VgaAdapter& vga, RenderInputs& inputs);

// Whether `inputs` still equals what CaptureRenderInputs would capture now. Most looks at the
// adapter find nothing changed; comparing in place spares them the copy of its memory.
bool RenderInputsHold(const VgaAdapter& vga, const RenderInputs& inputs);

// The cells whose look differs between the blink phases `from` and `to`: the cursor's cell when
// the cursor is drawn and its phase changed, and, with blinking enabled, every cell whose
// attribute bit 7 is set when the characters' phase changed. Row by row, left to right.
std::vector<CellPosition> CellsChangedByBlink(const VgaAdapter& vga, bool drawCursor,
                                              BlinkPhase from, BlinkPhase to);

// What on the screen the blink phases change: the cursor, when it is drawn and shows at least
// one line in a cell of the screen; the characters, when blinking is enabled and a cell of the
// screen has attribute bit 7 set. Where neither does, every phase gives the same frame.
struct Blinking {
    bool cursor = false;
    bool characters = false;
    friend bool operator==(const Blinking&, const Blinking&) = default;
};
Blinking WhatBlinks(const VgaAdapter& vga, bool drawCursor);

}  // namespace pc
