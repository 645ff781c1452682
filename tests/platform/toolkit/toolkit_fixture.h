// A program on an emulated PC for the toolkit's tests, with keys to feed and a screen to read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/toolkit/program.h"

namespace tktest {

// Stops a loop that waits for input once the keys pushed beforehand are used up, so that a test
// whose loop does not end fails instead of hanging.
class HaltWhenIdle : public pc::FrontEnd {
  public:
    void Idle(pc::Machine&) override { throw pc::Halt{}; }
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

    void PushKeys(std::initializer_list<std::uint16_t> keys);
    // The characters of screen row `row` from `column`, as UTF-8.
    std::string Row(int row, int column = 0, int count = 80) const;
    std::uint8_t Attribute(int row, int column) const;
    tk::Desktop& Desktop() { return *program->GetDesktop(); }

    pc::Machine machine;
    HaltWhenIdle frontEnd;
    std::unique_ptr<TestProgram> program;
};

}  // namespace tktest
