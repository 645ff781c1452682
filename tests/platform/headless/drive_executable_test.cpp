// Runs the built korvelin-drive on the first program, as the tests of the whole program will.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testsupport::DriveExecutable;
using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::size_t CodePoints(const std::string& utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

Picture ReadPng(const std::string& file) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) {
        return picture;
    }
    png.format = PNG_FORMAT_RGB;
    picture.rgb.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr) != 0) {
        picture.width = static_cast<int>(png.width);
        picture.height = static_cast<int>(png.height);
    }
    return picture;
}

TEST(DriveExecutable, WritesTheFirstProgramsScreenInEveryForm) {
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
    EXPECT_NE(rows[12].find("KORVELIN - редактор шрифтов VGA."), std::string::npos) << rows[12];

    const std::string cells = dir.ReadFile("cells.bin");
    ASSERT_EQ(cells.size(), 25u * 80 * 2);
    EXPECT_EQ(cells[(12 * 80 + 11) * 2], 'K');
    EXPECT_EQ(cells[(12 * 80 + 11) * 2 + 1], '\x07');

    // Light grey on black: the dots of row 12 take the DAC's colour 7, the rows above none.
    const Picture picture = ReadPng((dir.Path() / "shot.png").string());
    ASSERT_EQ(picture.width, 720);
    ASSERT_EQ(picture.height, 400);
    auto litDots = [&picture](int firstLine, int lines) {
        int lit = 0;
        for (int y = firstLine; y < firstLine + lines; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const unsigned char* dot = &picture.rgb[(y * picture.width + x) * 3];
                if (dot[0] != 0 || dot[1] != 0 || dot[2] != 0) {
                    EXPECT_EQ(dot[0], 0xAA);
                    EXPECT_EQ(dot[1], 0xAA);
                    EXPECT_EQ(dot[2], 0xAA);
                    ++lit;
                }
            }
        }
        return lit;
    };
    EXPECT_EQ(litDots(0, 12 * 16), 0);
    EXPECT_GT(litDots(12 * 16, 16), 0);

    const std::string state = dir.ReadFile("state.txt");
    for (const char* line : {"mode 3\n", "rows 25\n", "columns 80\n", "char-height 16\n",
                             "bank-bit3-clear 0\n", "bank-bit3-set 0\n", "blink on\n",
                             "palette-7 7\n", "dac-7 42 42 42\n", "cursor-visible yes\n"}) {
        EXPECT_NE(state.find(line), std::string::npos) << line << state;
    }
    EXPECT_EQ(Lines(state).size(), 7u + 16 + 16 + 5);
    EXPECT_EQ(dir.ReadFile("bank0.bin").size(), 8192u);
    EXPECT_EQ(dir.ReadFile("bank1.bin").size(), 8192u);
}

TEST(DriveExecutable, AKeyEndsTheFirstProgram) {
    TempDir dir;
    const ProcessResult run =
        RunProcess(DriveExecutable(), {"--keys", "Esc Enter", "--screen", "shot.txt"}, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(run.standardError, "");
    EXPECT_NE(dir.ReadFile("shot.txt").find("KORVELIN"), std::string::npos);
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
