#include "video/application_palette.h"

namespace korvelin {

// clang-format off
const std::array<std::uint8_t, kApplicationPaletteSize> kApplicationPalette = {
    // 1: unused by the program's views; 2 to 7: status line (normal, disabled, shortcut, and the
    // same three selected).
    0x2F, 0x0B, 0x00, 0x3F, 0x00, 0x00, 0x00,
    // 8 to 37: the dialog palette's 30 entries in the toolkit's standard dialog layout (frame,
    // texts, labels, buttons, clusters, input lines, list viewers).
    0xFD, 0x2D, 0x2F, 0x2F, 0x00, 0x6E, 0x2D, 0x2F, 0x2F, 0x2E,
    0x2D, 0xFE, 0x21, 0x2F, 0x2F, 0x6E, 0x68, 0x6F, 0x6E, 0x3F,
    0x6D, 0x6D, 0x68, 0x63, 0x6F, 0x6E, 0x3F, 0x68, 0x6A, 0xFD,
    // 38 to 42: the help window, whose six entries start at 37, shared with the dialogs.
    0xFD, 0xCF, 0x3F, 0xCD, 0xCF,
    // 43 to 45: glyph editor (pixel clear, pixel set, cursor).
    0x1B, 0x1F, 0x1D,
    // 46 to 51: character table.
    0x17, 0x1A, 0x37, 0x3A, 0x20, 0x2A,
    // 52 to 60: sample text.
    0x1E, 0x3F, 0x2E, 0x10, 0x37, 0x20, 0x15, 0x36, 0x25,
    // 61 to 63: workspace background.
    0xAE, 0x1B, 0x1B,
    // 64 and 65: panel footers.
    0x1F, 0x1D,
    // 66 to 68: title banner.
    0x0D, 0x1D, 0x3F,
    // 69 and 70: panel headers.
    0x68, 0x6D,
    // 71 and 72: busy box.
    0xCF, 0xCD,
    // 73 to 75: character table, a glyph that differs from the file's: on red, outside the block
    // and in it with and without the focus, in the foreground of its place (the block shows in the
    // gaps and bars around it).
    0x47, 0x47, 0x40,
};
// clang-format on

}  // namespace korvelin
