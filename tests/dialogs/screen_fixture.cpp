/*
 * Builds the emulated PC, the program and the patterned desktop for the dialog tests, and feeds
 * keys from a script. A test sets the script and then runs a dialog, whose idle passes call
 * KeyScript::Idle; that shows the screen to the test's callback and pushes the next key. The cells
 * can be read live or from the picture kept in shot.
 */
#include "screen_fixture.h"

#include <utility>

#include "video/application_palette.h"

namespace dialogtest {

namespace {

// One less than the screen has, as InitDesktop leaves the last row out.
constexpr int kDesktopRows = 24;

}  // namespace

std::string GlyphLine(std::uint8_t left, std::uint8_t fill, int count, std::uint8_t right) {
    std::string line(1, static_cast<char>(left));
    line.append(static_cast<std::size_t>(count), static_cast<char>(fill));
    line.push_back(static_cast<char>(right));
    return line;
}

void KeyScript::Idle(pc::Machine& machine) {
    // The look comes before the check for an empty script, so the callback also runs on the pass
    // that ends in the halt.
    if (onIdle) {
        onIdle();
    }
    if (keys.empty()) {
        throw pc::Halt{};
    }
    machine.Keys().Push(keys.front());
    keys.pop_front();
}

pc::Cell PatternView::CellAt(int row, int column) {
    // Neighbours in a row are one letter apart and cells above each other seven, so a shifted cell
    // shows. Row 10, column 58 gives 128 % 26 = 24, a Y, in 0x43 because 58 / 3 = 19 is odd.
    const auto letter = static_cast<std::uint8_t>('A' + (row * 7 + column) % 26);
    const std::uint8_t attribute = (column / 3) % 2 == 0 ? 0x1F : 0x43;
    return {letter, attribute};
}

void PatternView::Draw() {
    ++draws;
    std::vector<pc::Cell> row(static_cast<std::size_t>(Width()));
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            row[static_cast<std::size_t>(x)] = CellAt(y, x);
        }
        WriteBuffer(0, y, Width(), 1, row);
    }
}

DialogProgram::DialogProgram(pc::Machine& machine) : Program(machine) {
    // Called here and not in the base constructor, where virtual calls would not reach the
    // overrides of this class.
    InitProgram();
}

tk::Palette DialogProgram::GetPalette() const {
    return korvelin::kApplicationPalette;
}

std::unique_ptr<tk::Desktop> DialogProgram::InitDesktop(tk::Rect extent) {
    return std::make_unique<tk::Desktop>(
        tk::Rect(extent.a.x, extent.a.y, extent.b.x, extent.b.y - 1),
        [](tk::Rect area) { return std::make_unique<PatternView>(area); });
}

ScreenTest::ScreenTest() {
    machine.AttachFrontEnd(&script);
    program = std::make_unique<DialogProgram>(machine);
    // The desktop owns the view; this pointer is good only as long as the program lives.
    pattern = dynamic_cast<PatternView*>(program->GetDesktop()->GetBackground());
    program->DrawView();
}

// Members are destroyed in reverse order, so the program goes before the script and the machine it
// runs on.
ScreenTest::~ScreenTest() = default;

void ScreenTest::Script(std::initializer_list<std::uint16_t> keys, std::function<void()> onIdle) {
    script.keys.assign(keys.begin(), keys.end());
    script.onIdle = std::move(onIdle);
}

void ScreenTest::ShotAtFirstIdle(std::initializer_list<std::uint16_t> keys) {
    // An empty shot is the sign that no picture has been taken, so one from an earlier run has to
    // go first.
    shot.clear();
    Script(keys, [this] {
        if (shot.empty()) {
            shot = DesktopCells();
        }
    });
}

std::vector<pc::Cell> ScreenTest::DesktopCells() const {
    std::vector<pc::Cell> cells;
    for (int row = 0; row < kDesktopRows; ++row) {
        for (int column = 0; column < pc::kTextColumns; ++column) {
            cells.push_back(CellAt(row, column));
        }
    }
    return cells;
}

pc::Cell ScreenTest::CellAt(int row, int column) const {
    return machine.Vga().text.At(row, column);
}

std::string ScreenTest::Text(int row, int column, int count) const {
    std::string text;
    for (int c = column; c < column + count; ++c) {
        text.push_back(static_cast<char>(CellAt(row, c).character));
    }
    return text;
}

pc::Cell ScreenTest::ShotCell(int row, int column) const {
    // Throws when no picture was taken or the row is below the desktop, but a column of 80 quietly
    // reads the start of the next row.
    return shot.at(static_cast<std::size_t>(row * pc::kTextColumns + column));
}

std::string ScreenTest::ShotText(int row, int column, int count) const {
    std::string text;
    for (int c = column; c < column + count; ++c) {
        text.push_back(static_cast<char>(ShotCell(row, c).character));
    }
    return text;
}

}  // namespace dialogtest
