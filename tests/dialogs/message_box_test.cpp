/*
 * Runs message boxes in a program on the emulated PC and compares the text cells and the returned
 * command with values worked out by hand. Show scripts the keys, has the screen pictured at the
 * first idle pass and returns the answer once the box has closed; ShotCell, ShotText and
 * ExpectFrameAt then read that picture. The test of the focus colours looks at the live cells on
 * each idle pass instead. The script has to be set before MessageBox is called, because the call
 * runs until a key closes the box.
 */
#include "dialogs/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "screen_fixture.h"
#include "ui/commands.h"

namespace dialogtest {
namespace {

using namespace cp866::literals;
using korvelin::MessageBox;

using tk::kKeySpace;

// Colours of a box in the application palette.
constexpr std::uint8_t kTitleBar = 0xFD;
constexpr std::uint8_t kLines = 0x2F;
constexpr std::uint8_t kText = 0x6E;
constexpr std::uint8_t kButtonText = 0x2E;
constexpr std::uint8_t kFocusedButtonText = 0xFE;

// In cells, counted from 0 at the top left of the screen.
struct Box {
    int x, y, width, height;
};

// A button's text row between its two sides.
std::string ButtonFace(std::string_view inside) {
    // The sides are the other way round from the box's own frame, which has 0xC1 on its left and
    // 0xC0 on its right.
    return "\xC0" + std::string(inside) + "\xC1";
}

class MessageBoxTest : public ScreenTest {
  protected:
    // Shows the box, takes a picture of it at the first idle pass and answers it with `keys`.
    std::uint16_t Show(std::string_view text, std::uint16_t flags,
                       std::initializer_list<std::uint16_t> keys = {tk::kKeyEsc}) {
        // The default Esc ends a box whatever buttons it has, even none, so tests of the looks
        // alone need not name a key.
        ShotAtFirstIdle(keys);
        return MessageBox(*program, text, flags);
    }

    // The title bar covers exactly the box's columns on its row, the frame lines its rows.
    void ExpectFrameAt(Box box) {
        // Both ends are inclusive: {22, 10, 36, 6} reaches column 57 and row 15.
        const int right = box.x + box.width - 1;
        const int bottom = box.y + box.height - 1;
        for (int column = box.x; column <= right; ++column) {
            EXPECT_EQ(ShotCell(box.y, column).attribute, kTitleBar)
                << "title bar, column " << column;
        }
        // The picture is one flat array, so column -1 would silently read the last cell of the row
        // above; a box at the left edge skips this check.
        if (box.x > 0) {
            EXPECT_EQ(ShotCell(box.y, box.x - 1), PatternView::CellAt(box.y, box.x - 1));
        }
        // This neighbour keeps the pattern because the shadow begins one row below the title bar.
        if (right < 79) {
            EXPECT_EQ(ShotCell(box.y, right + 1), PatternView::CellAt(box.y, right + 1));
        }
        EXPECT_EQ(ShotCell(box.y - 1, box.x), PatternView::CellAt(box.y - 1, box.x));
        EXPECT_EQ(ShotText(box.y + 1, box.x, box.width),
                  GlyphLine(0xC4, 0xC2, box.width - 2, 0xC5));
        // What lies between the two sides depends on the text and the buttons, so the tests check
        // that themselves.
        for (int row = box.y + 2; row < bottom; ++row) {
            EXPECT_EQ(ShotCell(row, box.x).character, 0xC1) << "row " << row;
            EXPECT_EQ(ShotCell(row, right).character, 0xC0) << "row " << row;
        }
        EXPECT_EQ(ShotCell(bottom, box.x).character, 0xC6);
        EXPECT_EQ(ShotCell(bottom, right).character, 0xC7);
        // The lower shadow begins two columns in from the left edge, so the cell under this corner
        // is still the plain pattern.
        EXPECT_EQ(ShotCell(bottom + 1, box.x), PatternView::CellAt(bottom + 1, box.x));
    }
};

// The width is the longest line plus 6, at least 16, unless the buttons need more; the height is
// the number of lines plus 5. The column is (80 - width) / 2 and the row (24 - height) / 2 + 1,
// both rounded down. A line of 30 gives 36 x 6 at column 22, row 10; three short lines give 16 x 8
// at column 32, row 9.
TEST_F(MessageBoxTest, SizeAndPlaceFollowTheText) {
    const std::string thirty = std::string("Файл MYFONT1234.FNT не найден."_866);
    // In code page 866 a character is one byte, so the size in bytes is also the width in columns;
    // in UTF-8 the Cyrillic letters would count double.
    ASSERT_EQ(thirty.size(), 30U);
    struct Case {
        const char* name;
        std::string text;
        std::uint16_t flags;
        Box box;
    };
    // The literal with the \x03 bytes is split in two because a hex escape takes in every hex
    // digit that follows, and the letters a to f would become part of it. Only its 12 letters
    // count, which gives a width of 18.
    const std::vector<Case> cases = {
        {"empty message: no text row", "", korvelin::mbError | korvelin::mbCancel, {32, 10, 16, 5}},
        {"one line of 30", thirty, korvelin::mbError | korvelin::mbCancel, {22, 10, 36, 6}},
        {"shorter than 10", std::string("Нет."_866), korvelin::mbContinue, {32, 10, 16, 6}},
        {"a trailing CR adds no line",
         std::string("Нет.\r"_866),
         korvelin::mbContinue,
         {32, 10, 16, 6}},
        {"three lines", "ab\rcd\ref", korvelin::mbContinue, {32, 9, 16, 8}},
        {"an empty line counts", "ab\r\rcd", korvelin::mbContinue, {32, 9, 16, 8}},
        {"characters 3 do not widen",
         "\x03\x03\x03\x03"
         "abcdefghijkl",
         korvelin::mbCancel,
         {31, 10, 18, 6}},
        {"blanks widen", "              x", korvelin::mbCancel, {29, 10, 21, 6}},
        {"no buttons", "abc", korvelin::mbMessage, {32, 10, 16, 6}},
        {"widened for three buttons", std::string("Да?"_866), 0x0B00, {26, 10, 28, 6}},
        {"widened for four buttons", std::string("Да?"_866), 0x0F00, {19, 10, 42, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Show(c.text, c.flags), korvelin::CmdCancel);
        // Without a picture, reading a cell throws from at(), so the case stops here with a
        // clearer failure.
        ASSERT_FALSE(shot.empty());
        ExpectFrameAt(c.box);
    }
}

TEST_F(MessageBoxTest, TextStandsInRowsFromTwoWithALeadingBlank) {
    Show("Первая\rвторая стpока"_866, korvelin::mbContinue);
    // 13 wide: a box of 19 at column 30, rows 9 to 15; the text area is columns 32 to 46.
    ExpectFrameAt({30, 9, 19, 7});
    // The 15 columns are the longest line of 13 with a blank on either side; the shorter line is
    // filled up with blanks to the same end.
    EXPECT_EQ(ShotText(11, 32, 15), " Первая        "_866);
    EXPECT_EQ(ShotText(12, 32, 15), " вторая стpока "_866);
    for (int column = 32; column < 47; ++column) {
        EXPECT_EQ(ShotCell(11, column).attribute, kText);
    }
    EXPECT_EQ(ShotText(11, 30, 2), "\xC1 ");
    // The column between the frame side and the text area belongs to the frame and has its colour.
    EXPECT_EQ(ShotCell(11, 31).attribute, kLines);
}

TEST_F(MessageBoxTest, TitleNamesTheKindUpperCased) {
    struct Case {
        std::uint16_t flags;
        std::string_view row;  // the 16 columns of the title bar
    };
    // The titles end two columns before the right edge. Some words have a Latin P in place of the
    // Cyrillic letter; the rows are compared byte by byte, so retyping them in Cyrillic alone
    // would fail.
    const Case cases[] = {
        {korvelin::mbMessage | korvelin::mbContinue, "     СООБЩЕНИЕ  "_866},
        {korvelin::mbError | korvelin::mbCancel, "        ОШИБКА  "_866},
        {korvelin::mbInformation, "    ИНФОPМАЦИЯ  "_866},
        {korvelin::mbConfirmation, " ПОДТВЕPЖДЕНИЕ  "_866},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Show("abc", c.flags);
        EXPECT_EQ(ShotText(10, 32, 16), c.row);
    }
}

TEST_F(MessageBoxTest, ButtonsStandSideBySideOnTheFrameRow) {
    Show("Файл MYFONT1234.FNT не найден."_866,
         korvelin::mbYes | korvelin::mbNo | korvelin::mbCancel);
    // The box is 36 x 6 at (22, 10); the buttons end next to its right frame column, 56.
    const std::string top = GlyphLine(0xCA, 0xC3, 6, 0xCB) + GlyphLine(0xCA, 0xC3, 7, 0xCB) +
                            GlyphLine(0xCA, 0xC3, 7, 0xCB);
    const std::string text =
        ButtonFace("  Да  "_866) + ButtonFace("  Нет  "_866) + ButtonFace(" Откат "_866);
    const std::string bottom = GlyphLine(0xCC, 0xD0, 6, 0xCD) + GlyphLine(0xCC, 0xD0, 7, 0xCD) +
                               GlyphLine(0xCC, 0xD0, 7, 0xCD);
    // With the sides included the buttons are 8, 9 and 9 columns wide and touch each other: 31 to
    // 38, 39 to 47 and 48 to 56.
    EXPECT_EQ(ShotText(13, 31, 26), top);
    EXPECT_EQ(ShotText(14, 31, 26), text);
    // The bottom frame line runs from the corner at 22 through column 30 and meets the first
    // button without a gap.
    EXPECT_EQ(ShotText(15, 22, 9), "\xC6" + std::string(8, '\xC3'));
    EXPECT_EQ(ShotText(15, 31, 27), bottom + "\xC7");
    EXPECT_EQ(ShotText(14, 22, 9), "\xC1        ");

    // The first and last column of each button: the sides keep the line colour even on the focused
    // one.
    for (const int column : {31, 38, 39, 47, 48, 56}) {
        EXPECT_EQ(ShotCell(13, column).attribute, kLines) << column;
        EXPECT_EQ(ShotCell(14, column).attribute, kLines) << column;
        EXPECT_EQ(ShotCell(15, column).attribute, kLines) << column;
    }
    for (int column = 32; column < 38; ++column) {
        EXPECT_EQ(ShotCell(14, column).attribute, kFocusedButtonText) << column;
    }
    // The inside of the second button is 40 to 46; the third is just as wide and stands 9 columns
    // further on, so its inside is 49 to 55.
    for (int column = 40; column < 47; ++column) {
        EXPECT_EQ(ShotCell(14, column).attribute, kButtonText) << column;
        EXPECT_EQ(ShotCell(14, column + 9).attribute, kButtonText) << column + 9;
    }
}

TEST_F(MessageBoxTest, KeysMoveTheFocusAndPressTheButtons) {
    const std::uint16_t savePrompt = korvelin::mbYes | korvelin::mbNo | korvelin::mbCancel;
    struct Case {
        const char* name;
        std::uint16_t flags;
        std::initializer_list<std::uint16_t> keys;
        std::uint16_t answer;
    };
    // A plain array keeps the key lists alive as long as the cases. In a std::vector the copied
    // initializer_list members would point to arrays that are already gone.
    const Case cases[] = {
        {"Enter presses the leftmost", savePrompt, {tk::kKeyEnter}, korvelin::CmdYes},
        {"Space presses the focused one", savePrompt, {tk::kKeyTab, kKeySpace}, korvelin::CmdNo},
        {"Tab moves right",
         savePrompt,
         {tk::kKeyTab, tk::kKeyTab, tk::kKeyEnter},
         korvelin::CmdCancel},
        {"Tab wraps to the left end",
         savePrompt,
         {tk::kKeyTab, tk::kKeyTab, tk::kKeyTab, tk::kKeyEnter},
         korvelin::CmdYes},
        {"Shift-Tab wraps to the right end",
         savePrompt,
         {tk::kKeyShiftTab, tk::kKeyEnter},
         korvelin::CmdCancel},
        {"Shift-Tab moves left",
         savePrompt,
         {tk::kKeyShiftTab, tk::kKeyShiftTab, kKeySpace},
         korvelin::CmdNo},
        {"Esc cancels", savePrompt, {tk::kKeyTab, tk::kKeyEsc}, korvelin::CmdCancel},
        {"Continue answers OK", korvelin::mbContinue, {tk::kKeyEnter}, korvelin::CmdOk},
        {"Esc closes a box without a cancel button",
         korvelin::mbYes | korvelin::mbNo,
         {tk::kKeyEsc},
         korvelin::CmdCancel},
        {"only Esc closes a box without buttons",
         korvelin::mbMessage,
         {tk::kKeyEnter, kKeySpace, tk::kKeyTab, tk::kKeyEsc},
         korvelin::CmdCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script(c.keys);
        EXPECT_EQ(MessageBox(*program, "Сохpанить?"_866, c.flags), c.answer);
        // This catches a box that closes too early; one that outlives its last key runs into the
        // halt that KeyScript throws on an empty script.
        EXPECT_TRUE(script.keys.empty()) << "the box closed before its last key";
    }
}

TEST_F(MessageBoxTest, TheFocusedButtonShowsInTheSelectedColour) {
    // Three buttons in a 28-wide box at column 26: their middle columns.
    const int yes = 30;
    // The box ends at column 53, so the buttons take 27 to 34, 35 to 43 and 44 to 52.
    const int no = 39;
    const int cancel = 48;
    std::vector<std::vector<std::uint8_t>> seen;
    // Four keys make four idle passes, and each look comes before its key is given: the first sees
    // the box as opened, the next three see the effect of Tab, Tab and Shift-Tab. The Esc given on
    // the fourth pass closes the box.
    Script({tk::kKeyTab, tk::kKeyTab, tk::kKeyShiftTab, tk::kKeyEsc}, [&] {
        seen.push_back(
            {CellAt(14, yes).attribute, CellAt(14, no).attribute, CellAt(14, cancel).attribute});
    });
    MessageBox(*program, "Да?"_866, 0x0B00);
    const std::uint8_t on = kFocusedButtonText;
    const std::uint8_t off = kButtonText;
    const std::vector<std::vector<std::uint8_t>> expected = {
        {on, off, off}, {off, on, off}, {off, off, on}, {off, on, off}};
    EXPECT_EQ(seen, expected);
}

TEST_F(MessageBoxTest, ShadowStripsKeepTheCharactersInDimColours) {
    const std::vector<pc::Cell> before = DesktopCells();
    Show("Файл MYFONT1234.FNT не найден."_866, korvelin::mbError | korvelin::mbCancel);
    // The box covers columns 22..57 and rows 10..15.
    const auto expectShaded = [&](int row, int column) {
        const pc::Cell under = PatternView::CellAt(row, column);
        const pc::Cell seen = ShotCell(row, column);
        EXPECT_EQ(seen.character, under.character) << row << "," << column;
        // Bit 0x08 of the attribute has to survive, as it also selects the font bank: 0x1F turns
        // into 0x0A and 0x43 into 0x01.
        EXPECT_EQ(seen.attribute, (under.attribute & 0x08) != 0 ? 0x0A : 0x01)
            << row << "," << column;
    };
    // The right strip is two columns wide and one row lower than the box, so it ends on row 16,
    // where the lower strip joins it.
    for (int row = 11; row <= 16; ++row) {
        expectShaded(row, 58);
        expectShaded(row, 59);
    }
    for (int column = 24; column <= 57; ++column) {
        expectShaded(16, column);
    }
    // The cells just past the ends of both strips, where a shadow one cell too long or wrongly
    // placed would show.
    const std::vector<std::pair<int, int>> outside = {{10, 58}, {10, 59}, {16, 22}, {16, 23},
                                                      {17, 24}, {11, 60}, {9, 22}};
    for (const auto& [row, column] : outside) {
        EXPECT_EQ(ShotCell(row, column), PatternView::CellAt(row, column)) << row << "," << column;
    }
    EXPECT_EQ(DesktopCells(), before) << "the box left cells behind";
}

TEST_F(MessageBoxTest, ALongPathWrapsInsideTheScreen) {
    std::string path = "Z:\\";
    // Each turn adds 9 characters, so the length goes from 3 to 84. Cut to 75 and given its
    // extension, the path has 79 characters, too many for one line of the widest box.
    while (path.size() < 79) {
        path += "LONGDIR" + std::to_string(path.size() % 10) + "\\";
    }
    path.resize(75);
    path += ".FNT";
    ASSERT_EQ(path.size(), 79U);
    const std::vector<pc::Cell> before = DesktopCells();
    const std::string message =
        std::string("Файл "_866) + path + std::string(" невеpного фоpмата."_866);

    Show(message, korvelin::mbError | korvelin::mbCancel, {tk::kKeyEnter});

    // Three text lines: "Файл", the path up to the text area's 76th column, the rest.
    ExpectFrameAt({0, 9, 80, 8});
    // The path has no blank to break at and does not fit behind the first word, so that word
    // stands alone: a blank, 4 letters and 71 blanks make 76.
    EXPECT_EQ(ShotText(11, 2, 76), std::string(" Файл"_866) + std::string(71, ' '));
    EXPECT_EQ(ShotText(12, 2, 76), " " + path.substr(0, 75));
    // The path's last 4 characters share this row with the rest of the message: 1 + 4 + 19 + 52 =
    // 76.
    EXPECT_EQ(ShotText(13, 2, 76), " " + path.substr(75) + std::string(" невеpного фоpмата."_866) +
                                       std::string(52, ' '));
    EXPECT_EQ(ShotText(16, 70, 10), GlyphLine(0xCC, 0xD0, 7, 0xCD) + "\xC7");
    EXPECT_EQ(ShotText(15, 72, 5), "Откат"_866);
    EXPECT_EQ(DesktopCells(), before);
}

TEST_F(MessageBoxTest, AWordWiderThanTheBoxIsCutAcrossLines) {
    const std::string word(90, 'W');
    Show(word, korvelin::mbCancel);
    ExpectFrameAt({0, 9, 80, 7});
    // After the leading blank a row has room for 75 characters, so the 90 split into 75 and 15.
    EXPECT_EQ(ShotText(11, 2, 76), " " + word.substr(0, 75));
    EXPECT_EQ(ShotText(12, 2, 76), " " + word.substr(75) + std::string(60, ' '));
}

}  // namespace
}  // namespace dialogtest
