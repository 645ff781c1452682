/*
 * Connects the tests to an emulated PC: keys go in through the keyboard buffer, either at once or
 * one per idle, and results are read from the text memory. The fixture attaches its front-end to
 * the machine first and then builds the program on it.
 */
#include "toolkit_fixture.h"

#include "platform/pc/cp866.h"

namespace tktest {

void ScriptFrontEnd::Idle(pc::Machine& machine) {
    // The hook runs even when no key is left, so it also sees the state just before Halt.
    if (onIdle) {
        onIdle();
    }
    if (script.empty()) {
        throw pc::Halt{};
    }
    machine.Keys().Push(script.front());
    script.pop_front();
}

TestProgram::TestProgram(pc::Machine& machine, std::vector<tk::StatusDef> defs)
    : Program(machine), defs_(std::move(defs)) {
    // Called from this constructor body because the InitStatusLine override needs defs_ filled and
    // would not be reached from the base constructor.
    InitProgram();
}

std::unique_ptr<tk::StatusLine> TestProgram::InitStatusLine(tk::Rect extent) {
    // Starting one column left of the screen pushes the first item's leading blank off it, so its
    // text begins at column 0.
    return std::make_unique<tk::StatusLine>(
        tk::Rect(extent.a.x - 1, extent.b.y - 1, extent.b.x, extent.b.y), defs_);
}

void FillView::Draw() {
    ++draws;
    tk::DrawBuffer buffer;
    buffer.FillCells(0, fill_, MapColor(1), Width());
    WriteLine(0, 0, Width(), Height(), buffer);
}

ToolkitTest::ToolkitTest(std::vector<tk::StatusDef> defs) {
    machine.AttachFrontEnd(&frontEnd);
    program = std::make_unique<TestProgram>(machine, std::move(defs));
}

void ToolkitTest::PushKeys(std::initializer_list<std::uint16_t> keys) {
    for (const std::uint16_t key : keys) {
        machine.Keys().Push(key);
    }
}

void ToolkitTest::Script(std::initializer_list<std::uint16_t> keys, std::function<void()> onIdle) {
    frontEnd.script.assign(keys.begin(), keys.end());
    frontEnd.onIdle = std::move(onIdle);
}

std::string ToolkitTest::Row(int row, int column, int count) const {
    std::string cells;
    for (int c = column; c < column + count; ++c) {
        cells.push_back(static_cast<char>(machine.Vga().text.At(row, c).character));
    }
    return cp866::ToUtf8Screen(cells);
}

std::uint8_t ToolkitTest::Attribute(int row, int column) const {
    return machine.Vga().text.At(row, column).attribute;
}

}  // namespace tktest
