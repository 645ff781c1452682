// Runs the program under korvelin-drive with a key script and reads back everything it wrote.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testsupport {

// What one run left behind: the screen's cells, both font banks and the adapter state.
struct DriveResult {
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
    std::string cells;  // two bytes a cell, character then attribute, 80 cells a row
    std::string bank0;  // 8192 bytes: 256 slots of 32
    std::string bank1;
    std::map<std::string, std::string> state;

    std::uint8_t Char(int row, int column) const;
    std::uint8_t Attr(int row, int column) const;
    // The characters of `count` cells from (row, column), as code page 866 bytes.
    std::string Text(int row, int column, int count) const;
    // The attributes of the same cells.
    std::string Attrs(int row, int column, int count) const;
    // Slot `code` of a bank, its first `rows` bytes.
    std::string Glyph(const std::string& bank, int code, int rows = 32) const;
};

// Runs korvelin-drive in `dir` (the program's C:) with the key script, asking for every output;
// `programArguments` follow "--" (a font name, -V, -I); `driveOptions` go before it.
DriveResult RunDrive(const TempDir& dir, const std::string& keys,
                     const std::vector<std::string>& programArguments = {},
                     const std::vector<std::string>& driveOptions = {});

// The same run started through `launcher` (a program and its arguments, such as setpriv with
// another user's ids), which then runs korvelin-drive with its arguments.
DriveResult RunDriveThrough(const std::vector<std::string>& launcher, const TempDir& dir,
                            const std::string& keys,
                            const std::vector<std::string>& programArguments = {});

// The keys that take the table's current character from code 0 to `code` (0..255 of the half
// shown): rows down, then columns right.
std::string TableKeysTo(int code);

// A raw font of 256 glyphs, `height` bytes each, in which every glyph differs from every other
// and every row but the first of code 0 has pixels, so that a byte moved to the wrong place
// shows.
std::string DistinctFont(int height);

}  // namespace testsupport
