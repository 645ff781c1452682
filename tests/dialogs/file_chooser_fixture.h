// The file dialog run on an emulated PC over a temporary tree, from scripted keys, with every
// screen it showed kept for reading back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/file_chooser.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/program.h"
#include "support/temp_dir.h"

namespace choosertest {

// One part of a key script: text typed character by character, or one key.
struct KeyPart {
    KeyPart(const char* text) : typed(text) {}
    KeyPart(std::uint16_t key) : keys{key} {}

    std::string typed;
    std::vector<std::uint16_t> keys;
};
using Keys = std::vector<KeyPart>;

// What the screen showed when the program waited for a key: 25 rows of code page 866 characters.
using Screen = std::vector<std::string>;

// Hands over one key per idle pass, after keeping the screen; stops the machine when the script
// is used up, so that the dialog still open then is left as it stood.
class KeyFeeder : public pc::FrontEnd {
  public:
    void Idle(pc::Machine& machine) override;

    std::deque<std::uint16_t> keys;
    std::vector<Screen> screens;
};

// The application's palette and status line (Enter is CmdOk in the dialog's context) over a
// plain desktop.
class ChooserProgram : public tk::Program {
  public:
    explicit ChooserProgram(pc::Machine& machine);
    tk::Palette GetPalette() const override;

  protected:
    std::unique_ptr<tk::StatusLine> InitStatusLine(tk::Rect extent) override;
};

struct Outcome {
    bool answered = false;  // false: the script ran out with the dialog open
    std::uint16_t answer = 0;
    std::string name;  // the record's text after the run
};

class FileChooserTest : public ::testing::Test {
  protected:
    FileChooserTest();
    ~FileChooserTest() override;

    // Host files and directories below C:\ (UTF-8 names).
    void MakeFile(std::string_view relative, std::string_view bytes = "x");
    void MakeDirectory(std::string_view relative);

    // Builds the dialog with the wildcard and runs it centred from an empty name; the dialog stays
    // in `chooser` afterwards.
    Outcome Run(std::string_view wildcard, const Keys& keys);

    // Readings of the last screen, as UTF-8 without the blanks around them: the list's items
    // column after column, the items of one list row, the name line.
    std::vector<std::string> ListItems() const;
    std::vector<std::string> ListRow(int row) const;
    std::string NameLineText() const;
    // `count` characters of the last screen from (row, column), as UTF-8.
    std::string Text(int row, int column, int count) const;
    // Whether a message box showed the text at some time during the run.
    bool ShowedMessage(std::string_view utf8) const;

    bool NameLineFocused() const;
    bool ListFocused() const;

    testsupport::TempDir temp;
    std::ostringstream output;
    std::unique_ptr<dos::Dos> dos;
    pc::Machine machine;
    KeyFeeder feeder;
    std::unique_ptr<ChooserProgram> program;
    std::unique_ptr<korvelin::FileChooser> chooser;
};

}  // namespace choosertest
