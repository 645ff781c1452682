// The save question as the user sees it in the running editor: a message box over the screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;

constexpr int kColumns = 80;
constexpr int kRows = 25;

// A glyph edit in the editor; Esc then asks whether to save the modified font.
constexpr const char* kEdit = "Enter Space";
constexpr const char* kAsk = "Enter Space Esc";

// "Текущий фонт возможно был" is the widest line, 25 characters: the box is 31 x 7 at (24, 9),
// with the buttons " Да ", " Нет " and "Откат" on its last row.
constexpr int kLeft = 24;
constexpr int kTop = 9;
constexpr int kWidth = 31;
constexpr int kHeight = 7;

std::string GlyphLine(std::uint8_t left, std::uint8_t fill, int count, std::uint8_t right) {
    return static_cast<char>(left) +
           std::string(static_cast<std::size_t>(count), static_cast<char>(fill)) +
           static_cast<char>(right);
}

// A button's text row between its two sides.
std::string ButtonFace(std::string_view inside) {
    return "\xC0" + std::string(inside) + "\xC1";
}

std::string Padded(std::string_view text, int width) {
    std::string padded(text);
    padded.resize(static_cast<std::size_t>(width), ' ');
    return padded;
}

class MessageBoxDrive : public testing::Test {
  protected:
    MessageBoxDrive() { dir.WriteFile("FONT.FNT", testsupport::DistinctFont(16)); }

    testsupport::DriveResult Run(const std::string& keys) const {
        testsupport::DriveResult result = testsupport::RunDrive(dir, keys, {"FONT.FNT"});
        EXPECT_EQ(result.exitCode, 0) << keys << "\n" << result.standardError;
        EXPECT_EQ(result.cells.size(), static_cast<std::size_t>(kColumns * kRows * 2)) << keys;
        return result;
    }

    testsupport::TempDir dir;
};

TEST_F(MessageBoxDrive, SaveQuestionStandsCentredWithTitleTextAndButtonsOnTheFrameRow) {
    const testsupport::DriveResult box = Run(kAsk);

    EXPECT_EQ(box.Text(kTop, kLeft, kWidth), Padded("", 20) + std::string("СООБЩЕНИЕ  "_866));
    EXPECT_EQ(box.Attrs(kTop, kLeft, kWidth), std::string(kWidth, '\xFD'));
    EXPECT_EQ(box.Text(kTop + 1, kLeft, kWidth), GlyphLine(0xC4, 0xC2, kWidth - 2, 0xC5));
    EXPECT_EQ(box.Text(11, kLeft, kWidth),
              "\xC1 " + Padded(" Текущий фонт возможно был"_866, kWidth - 4) + " \xC0");
    EXPECT_EQ(box.Text(12, kLeft, kWidth),
              "\xC1 " + Padded(" изменен. Сохpанять ?"_866, kWidth - 4) + " \xC0");
    EXPECT_EQ(box.Attrs(11, kLeft + 2, kWidth - 4), std::string(kWidth - 4, '\x6E'));

    // The buttons end next to the right frame column, 54: " Да " at 28..35, " Нет " at 36..44,
    // "Откат" at 45..53; the focus is on " Да ".
    EXPECT_EQ(box.Text(13, 28, 26), GlyphLine(0xCA, 0xC3, 6, 0xCB) +
                                        GlyphLine(0xCA, 0xC3, 7, 0xCB) +
                                        GlyphLine(0xCA, 0xC3, 7, 0xCB));
    EXPECT_EQ(box.Text(14, 28, 26),
              ButtonFace("  Да  "_866) + ButtonFace("  Нет  "_866) + ButtonFace(" Откат "_866));
    EXPECT_EQ(box.Text(15, kLeft, kWidth), "\xC6\xC3\xC3\xC3" + GlyphLine(0xCC, 0xD0, 6, 0xCD) +
                                               GlyphLine(0xCC, 0xD0, 7, 0xCD) +
                                               GlyphLine(0xCC, 0xD0, 7, 0xCD) + "\xC7");
    EXPECT_EQ(box.Attrs(14, 29, 6), std::string(6, '\xFE'));
    EXPECT_EQ(box.Attrs(14, 37, 7), std::string(7, '\x2E'));
}

TEST_F(MessageBoxDrive, ShadowDimsTheCellsUnderItAndTheRestStaysAsItWas) {
    const testsupport::DriveResult before = Run(kEdit);
    const testsupport::DriveResult box = Run(kAsk);

    const auto inBox = [](int row, int column) {
        return row >= kTop && row < kTop + kHeight && column >= kLeft && column < kLeft + kWidth;
    };
    // The glyph editor shows its cursor, on the pixel at the top left, only while it has the focus,
    // which the box takes.
    const auto editorCursor = [](int row, int column) {
        return row == 5 && (column == 37 || column == 38);
    };
    const auto inShadow = [&](int row, int column) {
        const bool right = column >= kLeft + kWidth && column < kLeft + kWidth + 2 && row > kTop &&
                           row <= kTop + kHeight;
        const bool below = row == kTop + kHeight && column >= kLeft + 2 && column < kLeft + kWidth;
        return right || below;
    };
    for (int row = 0; row < kRows - 1; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (inBox(row, column) || editorCursor(row, column)) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            EXPECT_EQ(box.Char(row, column), before.Char(row, column));
            if (inShadow(row, column)) {
                EXPECT_EQ(box.Attr(row, column),
                          (before.Attr(row, column) & 0x08) != 0 ? 0x0A : 0x01);
            } else {
                EXPECT_EQ(box.Attr(row, column), before.Attr(row, column));
            }
        }
    }
}

TEST_F(MessageBoxDrive, StatusLineShowsTheMessageBoxContext) {
    const testsupport::DriveResult box = Run(kAsk);
    const std::string_view row = " F1  Помощь   Space  Выбpать действие   Esc  Откат"_866;
    EXPECT_EQ(box.Text(24, 0, kColumns), Padded(row, kColumns));
    std::string attributes(static_cast<std::size_t>(kColumns), '\x0B');
    for (const auto& [first, count] : {std::pair{0, 4}, std::pair{13, 7}, std::pair{39, 5}}) {
        attributes.replace(static_cast<std::size_t>(first), static_cast<std::size_t>(count),
                           static_cast<std::size_t>(count), '\x3F');
    }
    EXPECT_EQ(box.Attrs(24, 0, kColumns), attributes);
}

TEST_F(MessageBoxDrive, AnswersThatKeepTheProgramRunningLeaveTheScreenAsBefore) {
    const testsupport::DriveResult before = Run(kEdit);
    for (const char* answer : {"Esc", "Tab Tab Enter", "Shift+Tab Space"}) {
        SCOPED_TRACE(answer);
        const testsupport::DriveResult after = Run(std::string(kAsk) + " " + answer);
        EXPECT_EQ(after.cells, before.cells);
    }
}

}  // namespace
}  // namespace korvelin
