// Runs the built korvelin-drive on the program, as the tests of the whole program do.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testsupport::DriveExecutable;
using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

// Splits at newlines. The newline that ends the text opens no further line, so "a\nb\n" gives two
// entries, while empty lines in between are kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        // Without a final newline end is npos; the count is then larger than what is left, and
        // substr stops at the end of the text.
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): ─ is E2 94 80 and counts
// once.
std::size_t CodePoints(const std::string& utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Width and height stay 0 when reading fails, so the caller's size check catches an unreadable
// picture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

Picture ReadPng(const std::string& file) {
    png_image png;
    // The simplified API of libpng expects a zeroed structure with the version filled in before
    // the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) {
        return picture;
    }
    // The format must be chosen after the header is read and before the size is computed, as
    // PNG_IMAGE_SIZE depends on it: 720 x 400 x 3 = 864000 bytes for the picture expected below.
    png.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr) != 0) {
        picture.width = static_cast<int>(png.width);
        picture.height = static_cast<int>(png.height);
    }
    return picture;
}

// Rebuilds the text rows from raw cells of two bytes, the character first and the second byte
// skipped, 80 cells or 160 bytes to a row. The size must be a multiple of 160, or the last row
// would read past the end; the caller asserts 4000 first.
std::vector<std::string> CellRows(const std::string& cells) {
    std::vector<std::string> rows;
    for (std::size_t row = 0; row * 160 < cells.size(); ++row) {
        std::string characters;
        for (std::size_t column = 0; column < 80; ++column) {
            characters.push_back(cells[(row * 80 + column) * 2]);
        }
        rows.push_back(cp866::ToUtf8Screen(characters));
    }
    return rows;
}

// The DAC colours that the 16 palette registers select, as the state file lists them.
std::set<std::array<int, 3>> PaletteColours(const std::string& state) {
    // The maps let palette and DAC lines come in either order, since the two are joined only after
    // the whole text is read.
    std::map<int, int> palette;
    std::map<int, std::array<int, 3>> dac;
    std::istringstream lines(state);
    for (std::string name; lines >> name;) {
        if (name.starts_with("palette-")) {
            lines >> palette[std::stoi(name.substr(8))];
        } else if (name.starts_with("dac-")) {
            std::array<int, 3>& rgb = dac[std::stoi(name.substr(4))];
            lines >> rgb[0] >> rgb[1] >> rgb[2];
        } else {
            // Other entries are skipped to the end of their line; name serves merely as a buffer
            // and is overwritten by the next read.
            std::getline(lines, name);
        }
    }
    std::set<std::array<int, 3>> colours;
    for (const auto& [index, dacIndex] : palette) {
        const std::array<int, 3>& rgb = dac[dacIndex];
        // Six bits per component, shown as eight by repeating the top two: 2Ah becomes AAh.
        auto eight = [](int level) { return level << 2 | level >> 4; };
        colours.insert({eight(rgb[0]), eight(rgb[1]), eight(rgb[2])});
    }
    return colours;
}

// Whatever the program shows first, every output tells the same screen.
TEST(DriveExecutable, WritesTheFirstScreenInEveryForm) {
    TempDir dir;
    const ProcessResult run =
        RunProcess(DriveExecutable(),
                   {"--screen", "shot.txt", "--cells", "cells.bin", "--png", "shot.png", "--state",
                    "state.txt", "--bank0", "bank0.bin", "--bank1", "bank1.bin"},
                   dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.standardError;

    const std::vector<std::string> rows = Lines(dir.ReadFile("shot.txt"));
    ASSERT_EQ(rows.size(), 25u);
    for (const std::string& row : rows)
        EXPECT_EQ(CodePoints(row), 80u) << row;
    const std::string cells = dir.ReadFile("cells.bin");
    ASSERT_EQ(cells.size(), 25u * 80 * 2);
    // Ties two outputs together: the characters in the cells, converted to UTF-8, must equal the
    // rows of the text file.
    EXPECT_EQ(CellRows(cells), rows);

    const std::string state = dir.ReadFile("state.txt");
    for (const char* line : {"mode 3\n", "rows 25\n", "columns 80\n", "char-height 16\n"}) {
        EXPECT_NE(state.find(line), std::string::npos) << line << state;
    }
    EXPECT_EQ(Lines(state).size(), 7u + 16 + 16 + 5);

    const Picture picture = ReadPng((dir.Path() / "shot.png").string());
    // 720 is 80 columns of 9 pixels, and 400 is 25 rows of 16, the char-height found in the state.
    ASSERT_EQ(picture.width, 720);
    ASSERT_EQ(picture.height, 400);
    const std::set<std::array<int, 3>> colours = PaletteColours(state);
    std::set<std::array<int, 3>> shown;
    for (std::size_t at = 0; at < picture.rgb.size(); at += 3) {
        shown.insert({picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]});
    }
    // A picture of one flat palette colour would pass the loop below, so this is asked first.
    EXPECT_GT(shown.size(), 1u) << "the picture shows more than one colour";
    // Only a subset is required, since a screen need not use all the palette colours.
    for (const std::array<int, 3>& colour : shown) {
        EXPECT_TRUE(colours.contains(colour))
            << colour[0] << " " << colour[1] << " " << colour[2] << " is no palette colour";
    }

    EXPECT_EQ(dir.ReadFile("bank0.bin").size(), 8192u);
    EXPECT_EQ(dir.ReadFile("bank1.bin").size(), 8192u);
}

// After a normal end the outputs show the screen the program left, not one it waited on: the
// exit lines in the built-in font, one bank for both halves of the attribute, the cursor below.
TEST(DriveExecutable, AProgramThatEndsLeavesItsExitScreenInTheOutputs) {
    TempDir dir;
    const ProcessResult run =
        RunProcess(DriveExecutable(),
                   {"--keys", "Esc", "--screen", "shot.txt", "--state", "state.txt"}, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(run.standardError, "");
    const std::vector<std::string> rows = Lines(dir.ReadFile("shot.txt"));
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_TRUE(rows[0].starts_with(" KORVELIN ─")) << rows[0];
    EXPECT_NE(rows[1].find("Version 1.0"), std::string::npos) << rows[1];
    const std::string state = dir.ReadFile("state.txt");
    // Counting from 0, the exit lines take rows 0 and 1, which puts the cursor in row 2.
    for (const char* line : {"mode 3\n", "bank-bit3-clear 0\n", "bank-bit3-set 0\n",
                             "cursor-row 2\n", "cursor-column 0\n"}) {
        EXPECT_NE(state.find(line), std::string::npos) << line << state;
    }
}

TEST(DriveExecutable, ScriptErrorIsReportedWithItsPosition) {
    TempDir dir;
    const ProcessResult run = RunProcess(
        DriveExecutable(), {"--keys", "Alt+Q Ctrl+Nope", "--screen", "shot.txt"}, dir.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.standardError.find(":1:7: unknown key name: Ctrl+Nope"), std::string::npos)
        << run.standardError;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "shot.txt"));
}

}  // namespace
