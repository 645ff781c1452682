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

// The 8-bit red, green and blue of the 16 text colours as a frame shows them, colour after colour:
// each index through its palette register to its DAC register.
std::array<std::uint8_t, 16 * 3> TextColours(const VgaAdapter& vga);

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
