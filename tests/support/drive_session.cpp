/*
 * Runs korvelin-drive on a key script and gathers its output files into a DriveResult.
 * DriveArguments names those files and ReadBack opens them by the same prefix; the names are
 * relative, so the process is run in the test's directory. RunDrive and RunDriveThrough differ in
 * what they start, not in what they read back. The contents are held as strings, so a later run in
 * the same directory leaves an earlier result unchanged.
 */
#include "support/drive_session.h"

#include <sstream>

#include "support/run_process.h"

namespace testsupport {

namespace {

std::map<std::string, std::string> StateLines(const std::string& text) {
    std::map<std::string, std::string> state;
    std::istringstream in(text);
    std::string name;
    std::string value;
    // The first word of a line is the name and the rest, spaces included, its value. Skipping
    // white space also skips line ends, so each name needs a value: a bare one would take the
    // following line. A repeated name keeps its last value.
    while (in >> name && std::getline(in >> std::ws, value)) {
        state[name] = value;
    }
    return state;
}

std::size_t CellIndex(int row, int column) {
    // Row 5, column 6 is cell 406, byte 812. Columns aren't limited to 79: column 80 is the first
    // cell of the next row, so a long Text or Attrs runs on there.
    return (static_cast<std::size_t>(row) * 80 + static_cast<std::size_t>(column)) * 2;
}

}  // namespace

std::uint8_t DriveResult::Char(int row, int column) const {
    const std::size_t at = CellIndex(row, column);
    // Outside the cells read back the answer is 0, so Text and Attrs return `count` bytes even
    // when the run left a short screen or none.
    return at < cells.size() ? static_cast<std::uint8_t>(cells[at]) : 0;
}

std::uint8_t DriveResult::Attr(int row, int column) const {
    const std::size_t at = CellIndex(row, column) + 1;
    return at < cells.size() ? static_cast<std::uint8_t>(cells[at]) : 0;
}

std::string DriveResult::Text(int row, int column, int count) const {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>(Char(row, column + i));
    }
    return text;
}

std::string DriveResult::Attrs(int row, int column, int count) const {
    std::string attributes;
    for (int i = 0; i < count; ++i) {
        attributes += static_cast<char>(Attr(row, column + i));
    }
    return attributes;
}

std::string DriveResult::Glyph(const std::string& bank, int code, int rows) const {
    // Slots are 32 bytes apart whatever the font's height: code 65 starts at 2080. More than 32
    // rows would run on into the next slot.
    const std::size_t at = static_cast<std::size_t>(code) * 32;
    return at < bank.size() ? bank.substr(at, static_cast<std::size_t>(rows)) : std::string();
}

namespace {

const std::string kOutputPrefix = ".drive-";

std::vector<std::string> DriveArguments(const std::string& keys,
                                        const std::vector<std::string>& programArguments,
                                        const std::vector<std::string>& driveOptions) {
    const std::string& prefix = kOutputPrefix;
    std::vector<std::string> arguments = {
        "--keys",         keys,      "--cells",        prefix + "cells", "--bank0",
        prefix + "bank0", "--bank1", prefix + "bank1", "--state",        prefix + "state"};
    arguments.insert(arguments.end(), driveOptions.begin(), driveOptions.end());
    // Anything after "--" belongs to the program, so the drive's own options must already be in
    // place; without program arguments the mark is left out.
    if (!programArguments.empty()) {
        arguments.emplace_back("--");
        arguments.insert(arguments.end(), programArguments.begin(), programArguments.end());
    }
    return arguments;
}

DriveResult ReadBack(const TempDir& dir, const ProcessResult& process) {
    const std::string& prefix = kOutputPrefix;
    DriveResult result;
    result.exitCode = process.exitCode;
    result.standardOutput = process.standardOutput;
    result.standardError = process.standardError;
    result.cells = dir.ReadFile(prefix + "cells");
    result.bank0 = dir.ReadFile(prefix + "bank0");
    result.bank1 = dir.ReadFile(prefix + "bank1");
    result.state = StateLines(dir.ReadFile(prefix + "state"));
    return result;
}

}  // namespace

DriveResult RunDrive(const TempDir& dir, const std::string& keys,
                     const std::vector<std::string>& programArguments,
                     const std::vector<std::string>& driveOptions) {
    return ReadBack(
        dir, RunProcess(DriveExecutable(), DriveArguments(keys, programArguments, driveOptions),
                        dir.Path()));
}

DriveResult RunDriveThrough(const std::vector<std::string>& launcher, const TempDir& dir,
                            const std::string& keys,
                            const std::vector<std::string>& programArguments) {
    // The launcher must hold at least its program, since the first element is taken as the
    // executable. Its own arguments come first, then the path of the drive, then the drive's
    // arguments.
    std::vector<std::string> arguments(launcher.begin() + 1, launcher.end());
    arguments.push_back(DriveExecutable().string());
    const std::vector<std::string> drive = DriveArguments(keys, programArguments, {});
    arguments.insert(arguments.end(), drive.begin(), drive.end());
    return ReadBack(dir, RunProcess(launcher.front(), arguments, dir.Path()));
}

std::string TableKeysTo(int code) {
    std::string keys;
    // The table is 16 codes wide: 65 is 4 * 16 + 1, so four Down and one Right. Code 0 gives an
    // empty script.
    for (int row = 0; row < code / 16; ++row) {
        keys += "Down ";
    }
    for (int column = 0; column < code % 16; ++column) {
        keys += "Right ";
    }
    return keys;
}

// Byte `row` of glyph `code` lies at code * height + row: with 16 lines, row 1 of code 2 is byte
// 33 and holds (14 + 31) % 255 + 1 = 46.
std::string DistinctFont(int height) {
    std::string font;
    for (int code = 0; code < 256; ++code) {
        for (int row = 0; row < height; ++row) {
            // Row 0 holds the code itself, so glyphs differ; the other rows are never 0.
            const int value = row == 0 ? code : ((code * 7 + row * 31) % 255) + 1;
            font += static_cast<char>(value);
        }
    }
    return font;
}

}  // namespace testsupport
