// A program on an emulated PC for the dialog tests: the application palette, a desktop of
// patterned cells, keys delivered one per idle pass, and the text memory to read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/toolkit/program.h"

namespace dialogtest {

// Delivers the script one key per idle pass, after letting the test look at the screen; when the
// script is used up it stops the machine, so that a loop that does not end fails the test.
class KeyScript : public pc::FrontEnd {
  public:
    void Idle(pc::Machine& machine) override;

    std::deque<std::uint16_t> keys;
    std::function<void()> onIdle;
};

// The desktop's background: every cell a letter of its own, in columns that alternate between a
// bright foreground (the interface font, bank 1) and a dark one (the edited font, bank 0), so that
// a shadow that loses a cell's character or bank shows.
class PatternView : public tk::View {
  public:
    explicit PatternView(tk::Rect bounds) : View(bounds) {}
    void Draw() override;
    int draws = 0;

    static pc::Cell CellAt(int row, int column);
};

class DialogProgram : public tk::Program {
  public:
    explicit DialogProgram(pc::Machine& machine);
    tk::Palette GetPalette() const override;

  protected:
    std::unique_ptr<tk::Desktop> InitDesktop(tk::Rect extent) override;
};

// A line of glyphs: its left end, `count` fills and its right end.
std::string GlyphLine(std::uint8_t left, std::uint8_t fill, int count, std::uint8_t right);

// A program on the emulated PC, drawn once, whose desktop the dialogs under test run in.
class ScreenTest : public ::testing::Test {
  protected:
    ScreenTest();
    ~ScreenTest() override;

    // Delivers the keys one at a time; `onIdle` runs at every idle pass before a key is given.
    void Script(std::initializer_list<std::uint16_t> keys, std::function<void()> onIdle = {});
    // Remembers the screen at the first idle pass of the next run, that is with the dialog up.
    void ShotAtFirstIdle(std::initializer_list<std::uint16_t> keys);

    // The cells of the 24 rows of the desktop.
    std::vector<pc::Cell> DesktopCells() const;
    pc::Cell CellAt(int row, int column) const;
    // The characters of `count` cells from (row, column), as code page 866 bytes.
    std::string Text(int row, int column, int count) const;
    // The same cells in a screen picture taken by ShotAtFirstIdle.
    pc::Cell ShotCell(int row, int column) const;
    std::string ShotText(int row, int column, int count) const;

    pc::Machine machine;
    KeyScript script;
    std::unique_ptr<DialogProgram> program;
    PatternView* pattern = nullptr;
    std::vector<pc::Cell> shot;  // 80 cells a row
};

}  // namespace dialogtest
