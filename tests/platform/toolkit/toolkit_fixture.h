// A program on an emulated PC for the toolkit's tests, with keys to feed and a screen to read.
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

namespace tktest {

// Delivers the keys of a script one at a time, each when the program idles, after letting the
// test look at the machine; once they are used up it stops the program, so that a test whose loop
// does not end fails instead of hanging.
class ScriptFrontEnd : public pc::FrontEnd {
  public:
    void Idle(pc::Machine& machine) override;

    std::deque<std::uint16_t> script;
    std::function<void()> onIdle;
};

class TestProgram : public tk::Program {
  public:
    TestProgram(pc::Machine& machine, std::vector<tk::StatusDef> defs);

  protected:
    std::unique_ptr<tk::StatusLine> InitStatusLine(tk::Rect extent) override;

  private:
    std::vector<tk::StatusDef> defs_;
};

// A view that fills itself with one character in its colour 1 and counts its draws.
class FillView : public tk::View {
  public:
    FillView(tk::Rect bounds, char fill) : View(bounds), fill_(static_cast<std::uint8_t>(fill)) {}
    void Draw() override;
    int draws = 0;

  private:
    std::uint8_t fill_;
};

class ToolkitTest : public ::testing::Test {
  protected:
    explicit ToolkitTest(std::vector<tk::StatusDef> defs = {});

    // Puts the keys into the keyboard buffer at once.
    void PushKeys(std::initializer_list<std::uint16_t> keys);
    // Delivers the keys one at a time, calling `onIdle` each time the program idles.
    void Script(std::initializer_list<std::uint16_t> keys, std::function<void()> onIdle = {});
    // The characters of screen row `row` from `column`, as UTF-8.
    std::string Row(int row, int column = 0, int count = 80) const;
    std::uint8_t Attribute(int row, int column) const;
    tk::Desktop& Desktop() { return *program->GetDesktop(); }

    pc::Machine machine;
    ScriptFrontEnd frontEnd;
    std::unique_ptr<TestProgram> program;
};

}  // namespace tktest
