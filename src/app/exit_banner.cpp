/*
 * Draws the closing lines cell by cell into text memory, then moves the cursor past them.
 */
#include "app/exit_banner.h"

#include <cstdint>
#include <string_view>

namespace korvelin {

namespace {

constexpr std::string_view kTitle = " KORVELIN ";
constexpr std::string_view kVersionLine = "Version 1.0, (C) 2026 the KORVELIN developers";
constexpr std::uint8_t kTitleAttribute = 0x70;  // black on light grey
constexpr std::uint8_t kLineAttribute = 0x07;   // light grey on black
constexpr std::uint8_t kHorizontalLine = 0xC4;  // a single line in code page 866

// Writes one cell per byte and neither wraps nor checks the width, so the caller must pick a
// column where the line fits.
void PutText(pc::TextMemory& text, int row, int column, std::string_view line,
             std::uint8_t attribute) {
    for (const char character : line) {
        text.Put(row, column++, {static_cast<std::uint8_t>(character), attribute});
    }
}

}  // namespace

void WriteExitBanner(pc::Machine& machine) {
    pc::TextMemory& text = machine.Vga().text;
    PutText(text, 0, 0, kTitle, kTitleAttribute);
    // The title fills columns 0 to 9, so the line runs from 10 to 79.
    for (int column = static_cast<int>(kTitle.size()); column < pc::kTextColumns; ++column) {
        text.Put(0, column, {kHorizontalLine, kLineAttribute});
    }
    // Right-aligned: 45 characters start at 80 - 45 = 35.
    PutText(text, 1, pc::kTextColumns - static_cast<int>(kVersionLine.size()), kVersionLine,
            kLineAttribute);
    machine.Video().SetCursorPosition(0, 2, 0);
}

}  // namespace korvelin
