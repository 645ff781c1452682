/*
 * Plays a key script into the file dialog and reads the results back from the text screens it
 * drew. Run fills the feeder's queue and starts the dialog; each idle pass then stores one screen
 * and hands over one key, until the dialog answers or the empty queue halts the machine. The
 * readers work on the screens and the dialog that the latest Run left behind, so a Run must come
 * before them. Screens stay in code page 866, one byte per cell, and turn into UTF-8 only when
 * text is returned.
 */
#include "file_chooser_fixture.h"

#include <filesystem>
#include <fstream>

#include "app/status_definitions.h"
#include "dialogs/file_list_box.h"
#include "dialogs/name_line.h"
#include "dialogs/run_dialog.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "ui/commands.h"
#include "video/application_palette.h"

namespace choosertest {

namespace {

using namespace cp866::literals;

// The dialog is 48 by 18, centred in the 80 by 24 desktop: its origin is column 16, row 4.
constexpr int kScreenRows = 25;
constexpr int kDialogLeft = 16;
constexpr int kDialogTop = 4;
constexpr int kNameLineRow = kDialogTop + 3;
constexpr int kListTop = kDialogTop + 6;
constexpr int kListRows = 9;
// Three columns of 15 cells from the list's left edge; each item's text starts one cell in and
// takes at most 13.
constexpr int kListLeft = kDialogLeft + 2;
constexpr int kColumnWidth = 15;
constexpr int kItemWidth = 13;

// Drops blanks at both ends and keeps inner ones: "  A.FNT " has its first other character at 2
// and its last at 6, so 5 characters remain. All blanks give an empty string.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

void KeyFeeder::Idle(pc::Machine& machine) {
    Screen screen;
    for (int row = 0; row < kScreenRows; ++row) {
        std::string text;
        for (int column = 0; column < pc::kTextColumns; ++column) {
            text.push_back(static_cast<char>(machine.Vga().text.At(row, column).character));
        }
        screen.push_back(std::move(text));
    }
    // Kept before the queue is checked, so even an empty script leaves one screen, and the last
    // screen shows the effect of the last key.
    screens.push_back(std::move(screen));
    if (keys.empty()) {
        throw pc::Halt{};
    }
    machine.Keys().Push(keys.front());
    keys.pop_front();
}

ChooserProgram::ChooserProgram(pc::Machine& machine) : Program(machine) {
    // Called from this constructor because virtual calls made while the base is being constructed
    // would not reach the overrides below.
    InitProgram();
}

tk::Palette ChooserProgram::GetPalette() const {
    return korvelin::kApplicationPalette;
}

std::unique_ptr<tk::StatusLine> ChooserProgram::InitStatusLine(tk::Rect extent) {
    return std::make_unique<tk::StatusLine>(
        tk::Rect(extent.a.x - 1, extent.b.y - 1, extent.b.x, extent.b.y),
        korvelin::StatusDefinitions());
}

FileChooserTest::FileChooserTest() {
    std::filesystem::create_directories(temp.Path() / "start");
    dos = std::make_unique<dos::Dos>(temp.Path() / "start", std::vector<std::string>{}, output);
    machine.AttachFrontEnd(&feeder);
    program = std::make_unique<ChooserProgram>(machine);
    program->DrawView();
}

FileChooserTest::~FileChooserTest() {
    // The dialog was built on the program and the DOS object, so it goes while both still exist.
    chooser.reset();
}

void FileChooserTest::MakeFile(std::string_view relative, std::string_view bytes) {
    temp.WriteFile("start/" + std::string(relative), bytes);
}

void FileChooserTest::MakeDirectory(std::string_view relative) {
    // The relative path must not start with a slash: joining an absolute path would discard the
    // temporary directory.
    std::filesystem::create_directories(temp.Path() / "start" / relative);
}

Outcome FileChooserTest::Run(std::string_view wildcard, const Keys& keys) {
    feeder.keys.clear();
    feeder.screens.clear();
    for (const KeyPart& part : keys) {
        feeder.keys.insert(feeder.keys.end(), part.keys.begin(), part.keys.end());
        for (const char c : part.typed) {
            // Through an unsigned byte, so that a character above 0x7F is not sign-extended: 0xEF
            // becomes key 0x00EF, not 0xFFEF.
            feeder.keys.push_back(static_cast<std::uint8_t>(c));
        }
    }
    chooser = std::make_unique<korvelin::FileChooser>(*program, *dos, std::string(wildcard),
                                                      std::string("Загpузка фонта"_866),
                                                      korvelin::HcFileDialog);
    // The single field is both the empty name the dialog starts from and the place its answer is
    // read from.
    tk::DataRecord record{std::string()};
    Outcome outcome;
    try {
        outcome.answer = korvelin::RunDialog(*program, chooser, &record, true);
        outcome.answered = true;
    } catch (const pc::Halt&) {
        // The script ran out: an expected end, with the answer left at 0. Other exceptions pass
        // through and fail the test.
        outcome.answered = false;
    }
    outcome.name = *record.Field<std::string>(0);
    return outcome;
}

std::vector<std::string> FileChooserTest::ListRow(int row) const {
    const Screen& screen = feeder.screens.back();
    std::vector<std::string> items;
    for (int column = 0; column < 3; ++column) {
        const std::string& line = screen.at(static_cast<std::size_t>(kListTop + row));
        // Cut before conversion, since cell offsets equal byte offsets only in code page 866. Row
        // 0, column 1 reads screen row 10, cells 34 to 46. A blank cell still gives an empty item,
        // so a row has three.
        items.push_back(cp866::ToUtf8(Trimmed(std::string_view(line).substr(
            static_cast<std::size_t>(kListLeft + column * kColumnWidth + 1), kItemWidth))));
    }
    return items;
}

std::vector<std::string> FileChooserTest::ListItems() const {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < kListRows; ++row) {
        rows.push_back(ListRow(row));
    }
    std::vector<std::string> items;
    // The list fills downwards, so columns are the outer loop: with 13 entries, list row 3 holds
    // entries 3 and 12.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < kListRows; ++row) {
            const std::string& item = rows[static_cast<std::size_t>(row)][column];
            if (!item.empty()) {
                items.push_back(item);
            }
        }
    }
    return items;
}

std::string FileChooserTest::NameLineText() const {
    const std::string& line = feeder.screens.back().at(kNameLineRow);
    return cp866::ToUtf8(Trimmed(std::string_view(line).substr(kListLeft + 1, 42)));
}

// Blanks are kept here, and the count is in screen cells, not UTF-8 bytes.
std::string FileChooserTest::Text(int row, int column, int count) const {
    const std::string& line = feeder.screens.back().at(static_cast<std::size_t>(row));
    return cp866::ToUtf8(
        line.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(count)));
}

bool FileChooserTest::ShowedMessage(std::string_view utf8) const {
    const std::string text = cp866::FromUtf8(utf8).value_or("");
    // Searches every screen of the run, as a box may be closed before the last one. Rows are
    // searched singly, so text wrapped over two rows is not found.
    for (const Screen& screen : feeder.screens) {
        for (const std::string& row : screen) {
            if (row.find(text) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

bool FileChooserTest::NameLineFocused() const {
    // The cast gives null when another kind of view is current.
    return dynamic_cast<const korvelin::NameLine*>(chooser->Current()) != nullptr;
}

bool FileChooserTest::ListFocused() const {
    return dynamic_cast<const korvelin::FileListBox*>(chooser->Current()) != nullptr;
}

}  // namespace choosertest
