// The mouse through the whole program: clicks on the status line, on the buttons of a question,
// in the file list, and the driver's cursor on screen.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

// Rows per glyph, one byte each, so a font file here is 256 * 16 = 4096 bytes. It is also the
// length passed to Glyph() when a whole glyph is compared.
constexpr int kHeight = 16;

// Searches one row at a time, so a text that wraps onto the next row is not found. The cells hold
// code page 866 bytes, so Russian text has to be passed through _866.
bool ScreenShows(const DriveResult& result, std::string_view text) {
    for (int row = 0; row < 25; ++row) {
        if (result.Text(row, 0, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Recognises the two exit lines by their text: the name in the first ten cells of row 0 and
// "Version" anywhere in row 1. A check for a program still running relies on this being false.
bool ProgramEnded(const DriveResult& result) {
    return result.Text(0, 0, 10) == " KORVELIN " &&
           result.Text(1, 0, 80).find("Version") != std::string::npos;
}

struct ClickCase {
    // Free text; the name generators below turn it into a valid test name, so it must stay unique
    // within its suite after that.
    std::string name;
    // The script for RunDrive. Mouse actions give the column first, as in Click(30,24) for column
    // 30 of row 24, while Text(), Char() and Attr() take the row first.
    std::string keys;
    // Runs after the program has been driven; the folder is passed along so that a case can read
    // back the font file as well as the screen and the font banks.
    std::function<void(const TempDir&, const DriveResult&)> check;
};

// GoogleTest prints the parameter through this in its messages, which then show the case's name.
std::ostream& operator<<(std::ostream& out, const ClickCase& c) {
    return out << c.name;
}

class MouseDriveTest : public testing::TestWithParam<ClickCase> {};

// F.FNT is the font being edited, A.FNT another one in the same folder. " F3 Загpузить " stands
// at columns 27-40 of the status line. In the save question
// " Да " stands at columns 31-36 and " Нет " at 38-44 of row 14; in the load dialog the file
// list's first column starts at column 19 of row 10.
TEST_P(MouseDriveTest, DoesWhatTheKeysWould) {
    TempDir dir;
    dir.WriteFile("f.fnt", DistinctFont(kHeight));
    // Each row of this font is 0x11, so a glyph read from bank 0 shows at once whether A.FNT was
    // loaded.
    dir.WriteFile("a.fnt", std::string(256 * kHeight, '\x11'));
    const DriveResult result = RunDrive(dir, GetParam().keys, {"f.fnt"});
    GetParam().check(dir, result);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MouseDriveTest,
    testing::Values(ClickCase{"a status item sends its command", "Click(30,24)",
                              [](const TempDir&, const DriveResult& result) {
                                  // The edited font is F.FNT, so the other file's name can only
                                  // come from a list of the folder.
                                  EXPECT_TRUE(ScreenShows(result, "A.FNT")) << "the load dialog";
                              }},
                    ClickCase{"No in the save question leaves the file as it was",
                              "Enter Space Alt+X Click(41,14)",
                              [](const TempDir& dir, const DriveResult& result) {
                                  EXPECT_TRUE(ProgramEnded(result));
                                  // Enter goes to the editor and Space changes a pixel, so Alt+X
                                  // has something to ask about. The file must still hold the bytes
                                  // written before the run.
                                  EXPECT_EQ(dir.ReadFile("f.fnt"), DistinctFont(kHeight));
                              }},
                    ClickCase{"Yes in the save question saves", "Enter Space Alt+X Click(33,14)",
                              [](const TempDir& dir, const DriveResult& result) {
                                  EXPECT_TRUE(ProgramEnded(result));
                                  // A difference is enough here: the Space edit must have reached
                                  // the file. The exact bytes are not compared.
                                  EXPECT_NE(dir.ReadFile("f.fnt"), DistinctFont(kHeight));
                              }},
                    ClickCase{"letting go off the button answers nothing",
                              "Enter Space Alt+X Press(41,14) Move(60,3) Release(60,3)",
                              [](const TempDir& dir, const DriveResult& result) {
                                  // The press lands on " Нет " but the release is at (60,3),
                                  // outside it, so the question has to stay up with its button
                                  // drawn and the file untouched.
                                  EXPECT_FALSE(ProgramEnded(result));
                                  EXPECT_TRUE(ScreenShows(result, " Нет "_866));
                                  EXPECT_EQ(dir.ReadFile("f.fnt"), DistinctFont(kHeight));
                              }},
                    ClickCase{"a click on XOR in the overlay dialog lays the buffer over with XOR",
                              "Ctrl+Ins Alt+= Click(40,12) Enter",
                              [](const TempDir&, const DriveResult& result) {
                                  // The buffer holds a copy of the very glyph it is laid over, and
                                  // a byte XORed with itself is 0, so all 16 rows must come out
                                  // blank. An OR would leave the glyph as it was.
                                  EXPECT_EQ(result.Glyph(result.bank0, 0, kHeight),
                                            std::string(kHeight, '\0'));
                              }},
                    ClickCase{"a double click in the file list loads the font",
                              "F3 DoubleClick(20,10)",
                              [](const TempDir&, const DriveResult& result) {
                                  EXPECT_EQ(result.Glyph(result.bank0, 1, kHeight),
                                            std::string(kHeight, '\x11'));
                                  EXPECT_TRUE(ScreenShows(result, "A.FNT"));
                              }}),
    [](const testing::TestParamInfo<ClickCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "Yes in
        // the save question saves" becomes "Yes_in_the_save_question_saves". The cast keeps a
        // negative char from reaching isalnum, where it would be undefined.
        std::string name;
        for (char c : info.param.name) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

// Shares ClickCase with the suite above but starts from another font, hence a fixture of its own.
class MousePanelTest : public testing::TestWithParam<ClickCase> {};

// On a blank font: the table's codes stand at column 2 + 2 * (code % 16) of row 5 + code / 16,
// the editor's pixels at columns 37 + 2 * x (two columns each) of row 5 + y, the sample text's
// cells from column 56 of row 5.
TEST_P(MousePanelTest, DoesWhatTheKeysWould) {
    TempDir dir;
    // With no pixel set at the start, a bit found in bank 0 afterwards was put there by the
    // script.
    dir.WriteFile("f.fnt", std::string(256 * kHeight, '\0'));
    const DriveResult result = RunDrive(dir, GetParam().keys, {"f.fnt"});
    GetParam().check(dir, result);
}

// The left half of row 22, where the current code or the ends of the block are shown.
std::string Footer(const DriveResult& result) {
    return result.Text(22, 0, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, MousePanelTest,
    testing::Values(
        ClickCase{"a click in the table makes the code current", "Click(4,9)",
                  [](const TempDir&, const DriveResult& result) {
                      // Column 4 gives (4 - 2) / 2 = 1 and row 9 gives 9 - 5 = 4, so the code is 4
                      // * 16 + 1 = 65.
                      EXPECT_NE(Footer(result).find("#65 [41h]"), std::string::npos)
                          << Footer(result);
                  }},
        ClickCase{"a Shift click stretches the block", "Click(4,9) Shift+Click(22,10)",
                  [](const TempDir&, const DriveResult& result) {
                      // (22,10) is code 5 * 16 + 10 = 90, and the first click's 65 stays as the
                      // other end.
                      EXPECT_NE(Footer(result).find("#65 [41h]..#90 [5Ah]"), std::string::npos)
                          << Footer(result);
                  }},
        ClickCase{"a drag in the table stretches the block",
                  "Press(4,9) Move(10,9) Move(22,10) Release(22,10)",
                  [](const TempDir&, const DriveResult& result) {
                      // The drag passes code 68 at (10,9) on its way; only the cell where it ends,
                      // code 90, may show as the block's end.
                      EXPECT_NE(Footer(result).find("#65 [41h]..#90 [5Ah]"), std::string::npos)
                          << Footer(result);
                  }},
        ClickCase{"a double click in the table goes to the editor", "DoubleClick(4,9)",
                  [](const TempDir&, const DriveResult& result) {
                      EXPECT_NE(result.Text(24, 0, 80).find("Точка"_866), std::string::npos)
                          << "the editor's status line";
                      // Neither click of the pair may carry over into the editor as a painted
                      // pixel.
                      EXPECT_EQ(result.Glyph(result.bank0, 65, kHeight),
                                std::string(kHeight, '\0'));
                  }},
        ClickCase{"a click in the editor sets the pixel", "Click(39,5)",
                  [](const TempDir&, const DriveResult& result) {
                      // Column 39 is pixel (39 - 37) / 2 = 1 of row 0. The leftmost pixel is the
                      // top bit, so pixel 1 is 0x80 >> 1 = 0x40.
                      EXPECT_EQ(result.Glyph(result.bank0, 0, 1), "\x40");
                  }},
        ClickCase{"a second click clears it, a right click clears a set pixel",
                  "Click(39,5) Click(39,5) Click(41,5) RightClick(41,5) RightClick(43,5)",
                  [](const TempDir&, const DriveResult& result) {
                      // Pixel 1 is set and cleared by left clicks, pixel 2 is set and then cleared
                      // by the right button, and pixel 3 was blank and must stay so. The string is
                      // built with a length because a "\0" literal would compare as empty.
                      EXPECT_EQ(result.Glyph(result.bank0, 0, 1), std::string(1, '\0'));
                  }},
        ClickCase{"a drag paints every pixel it passes",
                  "Press(37,6) Move(51,6) Release(51,6) Press(37,8) Move(37,11) Release(37,11)",
                  [](const TempDir&, const DriveResult& result) {
                      // The first drag names only its ends, pixels 0 and 7 of row 1, yet the whole
                      // row must fill to 0xFF. The second runs down pixel 0 from row 3.
                      EXPECT_EQ(result.Glyph(result.bank0, 0, 4), std::string("\0\xFF\0\x80", 4));
                      // Screen rows 8 to 11 are glyph rows 3 to 6, so four bytes of 0x80 are
                      // followed by a blank row 7.
                      EXPECT_EQ(result.Glyph(result.bank0, 0, 8).substr(3),
                                std::string("\x80\x80\x80\x80\0", 5));
                  }},
        ClickCase{"a right drag clears every pixel it passes",
                  "Press(37,5) Move(51,5) Release(51,5) RightPress(41,5) Move(45,5) "
                  "RightRelease(45,5)",
                  [](const TempDir&, const DriveResult& result) {
                      // Columns 41 to 45 are pixels 2 to 4, bits 0x20, 0x10 and 0x08: 0xFF without
                      // 0x38 is 0xC7.
                      EXPECT_EQ(result.Glyph(result.bank0, 0, 1), "\xC7")
                          << "pixels 2 to 4 cleared";
                  }},
        ClickCase{"Alt-Z takes a whole drag back in one step",
                  "Click(37,5) Press(37,6) Move(51,6) Release(51,6) Alt+Z",
                  [](const TempDir&, const DriveResult& result) {
                      // Row 1 loses all eight pixels at once, while the 0x80 of the earlier click
                      // in row 0 shows that the undo went no further back than the drag.
                      EXPECT_EQ(result.Glyph(result.bank0, 0, 2), std::string("\x80\0", 2));
                  }},
        ClickCase{"a drag over the block paints every glyph of it",
                  "Click(2,5) Shift+Click(6,5) Press(37,5) Move(43,5) Release(43,5)",
                  [](const TempDir&, const DriveResult& result) {
                      // Columns 2 and 6 of the table are codes 0 and 2. The drag covers pixels 0
                      // to 3, which makes 0xF0 in the top row of each glyph in the block.
                      for (int code = 0; code <= 2; ++code) {
                          EXPECT_EQ(result.Glyph(result.bank0, code, 1), "\xF0") << code;
                      }
                      // Code 3 lies just past the block and must stay blank.
                      EXPECT_EQ(result.Glyph(result.bank0, 3, 1), std::string(1, '\0'));
                  }},
        ClickCase{"the editor's Space item sets the marker's pixel", "Tab Click(16,24)",
                  [](const TempDir&, const DriveResult& result) {
                      // Column 16 falls on the Space item of the editor's status line. The marker
                      // starts at the top-left pixel, so the result is 0x80.
                      EXPECT_EQ(result.Glyph(result.bank0, 0, 1), "\x80");
                  }},
        ClickCase{"a click on a bar of the height selector picks that height",
                  "F4 Click(36,10) Enter",
                  [](const TempDir&, const DriveResult& result) {
                      EXPECT_NE(result.Text(3, 0, 80).find("8x6"), std::string::npos);
                  }},
        ClickCase{"a second click on the bar picks the height half-way down it",
                  "F4 Click(36,10) Click(36,10) Enter",
                  [](const TempDir&, const DriveResult& result) {
                      // The same cell gave 6 after one click in the case above, so the second
                      // click must not simply choose the bar's height again.
                      EXPECT_NE(result.Text(3, 0, 80).find("8x5"), std::string::npos);
                  }},
        ClickCase{"a click on a topic of the help list opens it", "F1 F1 Click(45,15)",
                  [](const TempDir&, const DriveResult& result) {
                      EXPECT_TRUE(ScreenShows(result, "Редактор показывает"_866));
                  }},
        ClickCase{"a click in the sample text moves its cursor", "Click(60,8)",
                  [](const TempDir&, const DriveResult& result) {
                      EXPECT_EQ(result.state.at("cursor-row"), "8");
                      EXPECT_EQ(result.state.at("cursor-column"), "60");
                  }},
        ClickCase{"a drag in the sample text marks a rectangle",
                  "Press(58,6) Move(62,9) Release(62,9)",
                  [](const TempDir&, const DriveResult& result) {
                      // The rectangle spans columns 58 to 62 of rows 6 to 9. Cells are compared
                      // with each other, so the test does not depend on the marking's actual
                      // colour.
                      EXPECT_EQ(result.Attr(7, 60), result.Attr(9, 58)) << "inside";
                      EXPECT_NE(result.Attr(7, 60), result.Attr(12, 60)) << "outside";
                      // Column 64 is past the right edge on a marked row, which tells a rectangle
                      // from a run of text marked to the end of the line.
                      EXPECT_NE(result.Attr(7, 60), result.Attr(7, 64)) << "right of it";
                  }}),
    [](const testing::TestParamInfo<ClickCase>& info) {
        std::string name;
        // The hyphen goes the same way as the spaces: "Alt-Z takes" becomes "Alt_Z_takes".
        for (char c : info.param.name) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

// A notch of the wheel over the help text scrolls it a line, as Down does.
TEST(MouseWheelTest, ScrollsTheHelpTextAsTheKeysDo) {
    TempDir dir;
    dir.WriteFile("f.fnt", DistinctFont(kHeight));
    const DriveResult wheel = RunDrive(dir, "F1 Move(40,10) Wheel(3) Wheel(-1)", {"f.fnt"});
    // Three notches down and one up equal three Downs and an Up, two lines in all. The pointer is
    // moved here too, so that its inverted cell is the same in both pictures.
    const DriveResult keys = RunDrive(dir, "F1 Move(40,10) Down Down Down Up", {"f.fnt"});
    const DriveResult still = RunDrive(dir, "F1 Move(40,10)", {"f.fnt"});
    EXPECT_EQ(wheel.cells, keys.cells);
    // Without this the test would also pass if neither the wheel nor the keys scrolled anything.
    EXPECT_NE(wheel.cells, still.cells);
}

// The driver's cursor inverts the cell under the pointer and gives it back as it moves on, so
// that no mark is left behind in text memory.
TEST(MouseCursorTest, ShowsUnderThePointerAndLeavesNoMarkBehind) {
    TempDir dir;
    dir.WriteFile("f.fnt", DistinctFont(kHeight));
    const DriveResult still = RunDrive(dir, "", {"f.fnt"});
    const DriveResult over = RunDrive(dir, "Move(30,10)", {"f.fnt"});
    // A step to the neighbouring cell and then a long jump: both cells the pointer has left must
    // be restored.
    const DriveResult away = RunDrive(dir, "Move(30,10) Move(31,10) Move(0,0)", {"f.fnt"});
    EXPECT_EQ(over.Char(10, 30), still.Char(10, 30));
    // The mask drops the bright and blink bits and the XOR flips the remaining colour bits: 0x1F
    // would become 0x17 ^ 0x77 = 0x60. The character itself stays.
    EXPECT_EQ(over.Attr(10, 30), static_cast<std::uint8_t>((still.Attr(10, 30) & 0x77) ^ 0x77));
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            // The pointer ends at (0,0), so that cell is still inverted and cannot be compared.
            if (row != 0 || column != 0) {
                ASSERT_EQ(away.Attr(row, column), still.Attr(row, column))
                    << "row " << row << " column " << column;
                ASSERT_EQ(away.Char(row, column), still.Char(row, column))
                    << "row " << row << " column " << column;
            }
        }
    }
}

}  // namespace
}  // namespace korvelin
