/*
 * Runs ParseCommandLine inside the test process, on a machine object and a DOS rooted in a
 * temporary directory, and checks the exit code, the output, bank 0 and the text screen. The
 * fixture's Run turns the ProgramExit exception into a value, so a test can tell a finished
 * program from one that goes on to the editor. Tests that need to see the screen during the key
 * wait, or to play the host console, attach a WatchingFrontEnd to the machine before they call
 * Run.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line_error.h"
#include "model/font_image.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/pc/text_memory.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using testsupport::TempDir;

// A front-end that sees the screen while the program waits for its key, then gives the key.
class WatchingFrontEnd : public pc::FrontEnd {
  public:
    explicit WatchingFrontEnd(bool adapterOutlivesProgram, bool hostConsole = false)
        : adapterOutlivesProgram_(adapterOutlivesProgram), hostConsole_(hostConsole) {}

    // The copies are taken before the key is pushed, because the key ends the wait and the program
    // then puts the built-in font and a blank screen in their place.
    void Idle(pc::Machine& machine) override {
        ++waits;
        screenWhileWaiting = machine.Vga().text;
        const auto bank = machine.Vga().generator.Bank(0);
        bank0WhileWaiting.assign(bank.begin(), bank.end());
        machine.Keys().Push(0x1C0D);
    }
    // Decides where -I puts the font: with true it goes into bank 0, with false it is offered to
    // InstallHostConsoleFont.
    bool AdapterOutlivesProgram() const override { return adapterOutlivesProgram_; }
    // Keeps the bytes whatever the answer; an answer of false makes the install end with exit code
    // 1 and an error line.
    bool InstallHostConsoleFont(std::span<const std::uint8_t> slots) override {
        consoleFont.assign(slots.begin(), slots.end());
        return hostConsole_;
    }

    int waits = 0;
    pc::TextMemory screenWhileWaiting;
    std::vector<std::uint8_t> bank0WhileWaiting;
    std::vector<std::uint8_t> consoleFont;

  private:
    bool adapterOutlivesProgram_;
    bool hostConsole_;
};

struct Outcome {
    std::optional<int> exitCode;  // nothing: the interactive start goes on
    std::string output;
    CommandLine line;  // what the interactive start is handed
};

class CommandLineTest : public testing::Test {
  protected:
    // A fault has to be injected before parsing, since the parser itself opens and reads the font.
    // When ParseCommandLine returns, exitCode stays empty; when it throws ProgramExit, the
    // assignment to line never happens and line keeps its defaults. The output is collected after
    // the catch, so error text written before the exit is included.
    Outcome Run(const std::vector<std::string>& arguments,
                std::optional<dos::Fault> fault = std::nullopt) {
        std::ostringstream output;
        dos::Dos dos(dir.Path(), arguments, output);
        if (fault) {
            dos.InjectFault(*fault);
        }
        Outcome outcome;
        try {
            outcome.line = ParseCommandLine(*machine, dos);
        } catch (const dos::ProgramExit& exit) {
            outcome.exitCode = exit.code;
        }
        outcome.output = output.str();
        return outcome;
    }

    // A 10-line font whose every byte is set, so the zero rows below it show in the bank.
    std::string TenLineFont() const {
        std::string bytes(2560, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The values run from 1 to 251 and then repeat. Because 251 is prime, glyphs fewer
            // than 251 codes apart start with different bytes, so a glyph copied to the wrong slot
            // shows: code 1 starts with 11, code 26 with 10.
            bytes[i] = static_cast<char>(i % 251 + 1);
        }
        return bytes;
    }

    void ExpectBank0HoldsTenLineFont(std::span<const std::uint8_t> bank) const {
        const std::string font = TenLineFont();
        // The size is checked first so that the indexing below stays inside the bank. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(bank.size(), static_cast<std::size_t>(kFontBytes));
        for (int code = 0; code < kGlyphCount; ++code) {
            for (int row = 0; row < kSlotBytes; ++row) {
                // For code 2, row 3 the expected byte is font[23], which is 24, and for row 10 and
                // below it is 0.
                const auto expected =
                    row < 10 ? static_cast<std::uint8_t>(font[code * 10 + row]) : std::uint8_t{0};
                ASSERT_EQ(bank[code * kSlotBytes + row], expected)
                    << "code " << code << " row " << row;
            }
        }
    }

    TempDir dir;
    // Lives as long as the test, not just one Run, so a test can prepare the adapter beforehand
    // and examine it afterwards.
    std::unique_ptr<pc::Machine> machine = std::make_unique<pc::Machine>();
};

TEST_F(CommandLineTest, NoParametersStartTheEditorOnTheAdaptersFont) {
    const Outcome outcome = Run({});
    EXPECT_FALSE(outcome.exitCode);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.line.file, "");
    EXPECT_FALSE(outcome.line.installRequested);
    EXPECT_FALSE(outcome.line.viewRequested);
}

// Only the last name counts, and it reaches the editor upper-cased.
TEST_F(CommandLineTest, ValidNameIsHandedToTheEditor) {
    // Both sizes are valid, 16 lines and 4 lines, so only the order of the names decides which
    // file is handed on.
    dir.WriteFile("FIRST.FNT", std::string(4096, 'x'));
    dir.WriteFile("SECOND.FNT", std::string(1024, 'x'));
    const Outcome outcome = Run({"first.fnt", "second.fnt"});
    EXPECT_FALSE(outcome.exitCode);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.line.file, "SECOND.FNT");
    EXPECT_FALSE(outcome.line.installRequested);
}

// The mode stays, so the character height does too: the ten lines sit on top of blank rows.
TEST_F(CommandLineTest, InstallPutsTheFontIntoBank0AndLeavesTheScreenAlone) {
    dir.WriteFile("TEN.FNT", TenLineFont());
    // A marked cell that clearing the screen or setting a mode would wipe out. It lies at byte 160
    // * 3 + 6, with 160 bytes to a row and 2 to a cell.
    machine->Vga().text.Put(3, 3, {'K', 0x1E});
    const pc::TextMemory screenBefore = machine->Vga().text;
    const int heightBefore = machine->Vga().crtc.CharacterHeight();

    const Outcome outcome = Run({"-i", "ten.fnt"});

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "");
    ExpectBank0HoldsTenLineFont(machine->Vga().generator.Bank(0));
    EXPECT_EQ(machine->Vga().text.Bytes()[160 * 3 + 6], 'K');
    EXPECT_TRUE(std::equal(screenBefore.Bytes().begin(), screenBefore.Bytes().end(),
                           machine->Vga().text.Bytes().begin()));
    EXPECT_EQ(machine->Vga().crtc.CharacterHeight(), heightBefore);
}

// In a window the adapter closes with the program, so the font goes to the host console.
TEST_F(CommandLineTest, InstallInAWindowGoesToTheHostConsole) {
    dir.WriteFile("TEN.FNT", TenLineFont());
    WatchingFrontEnd console(false, true);
    machine->AttachFrontEnd(&console);
    EXPECT_EQ(Run({"-I", "TEN.FNT"}).exitCode, 0);
    ExpectBank0HoldsTenLineFont(console.consoleFont);

    // The same window, but its host refuses the font, so the install has nowhere to go.
    WatchingFrontEnd noConsole(false, false);
    machine->AttachFrontEnd(&noConsole);
    const Outcome outcome = Run({"-I", "TEN.FNT"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output,
              "\r\n[KORVELIN ERROR] No text-mode console to install the font into.\r\n");
}

// -I wins over -V: with both, the font is only installed and no key is awaited.
TEST_F(CommandLineTest, InstallWinsOverView) {
    dir.WriteFile("TEN.FNT", TenLineFont());
    WatchingFrontEnd frontEnd(true);
    machine->AttachFrontEnd(&frontEnd);
    EXPECT_EQ(Run({"-V", "-I", "TEN.FNT"}).exitCode, 0);
    EXPECT_EQ(frontEnd.waits, 0);
    ExpectBank0HoldsTenLineFont(machine->Vga().generator.Bank(0));
}

TEST_F(CommandLineTest, ViewShowsTheTableUntilAKeyThenGivesTheBuiltInFontBack) {
    dir.WriteFile("TEN.FNT", TenLineFont());
    WatchingFrontEnd frontEnd(true);
    machine->AttachFrontEnd(&frontEnd);
    // Bank 0 has to be saved before Run, because the view overwrites it.
    FontImage builtIn;
    std::copy_n(machine->Vga().generator.Bank(0).begin(), kFontBytes, builtIn.Bytes().begin());

    const Outcome outcome = Run({"-v", "ten.fnt"});

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(frontEnd.waits, 1);
    ExpectBank0HoldsTenLineFont(frontEnd.bank0WhileWaiting);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const bool inGrid =
                row >= 4 && row < 20 && column >= 24 && column <= 54 && (column - 24) % 2 == 0;
            // Meaningful only inside the grid, as it is negative above row 4. Row 5, column 28
            // gives 16 + 2 = 18, and the last cell, row 19, column 54, gives 255.
            const int code = 16 * (row - 4) + (column - 24) / 2;
            const pc::Cell expected{static_cast<std::uint8_t>(inGrid ? code : 0x20), 0x17};
            ASSERT_EQ(frontEnd.screenWhileWaiting.At(row, column), expected)
                << "row " << row << " column " << column;
        }
    }
    EXPECT_TRUE(std::equal(builtIn.Bytes().begin(), builtIn.Bytes().end(),
                           machine->Vga().generator.Bank(0).begin()));
    // This cell held code 0 with attribute 0x17 during the view, so a blank with 0x07 shows that
    // the table is gone.
    EXPECT_EQ(machine->Vga().text.At(4, 24), (pc::Cell{0x20, 0x07}));
}

// A file that passes the tests but cannot be read whole is never installed half-read, and the
// message says so.
TEST_F(CommandLineTest, ReadFailureIsReportedAndNothingIsInstalled) {
    dir.WriteFile("TEN.FNT", TenLineFont());
    const std::vector<std::uint8_t> bankBefore(machine->Vga().generator.Bank(0).begin(),
                                               machine->Vga().generator.Bank(0).end());
    const Outcome outcome = Run({"-I", "TEN.FNT"}, dos::Fault{dos::Operation::Read, 0, 1000});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, "\r\n[KORVELIN ERROR] File TEN.FNT. Read error.\r\n");
    EXPECT_TRUE(
        std::equal(bankBefore.begin(), bankBefore.end(), machine->Vga().generator.Bank(0).begin()));
}

// The error line is one string of at most 255 characters, cut at the end.
TEST(CommandLineErrorTest, LongMessageIsCutTo255Characters) {
    TempDir dir;
    std::ostringstream output;
    dos::Dos dos(dir.Path(), {}, output);
    const std::string message(300, 'N');
    std::optional<int> exitCode;
    try {
        // Has to leave by ProgramExit; if it returned, exitCode would stay empty and the
        // comparison below would fail.
        CommandLineError(dos, message);
    } catch (const dos::ProgramExit& exit) {
        exitCode = exit.code;
    }
    EXPECT_EQ(exitCode, 1);
    // The opening takes 19 characters, which leaves room for 236 of the 300 letters; the closing
    // line break is cut off as well.
    EXPECT_EQ(output.str(), ("\r\n[KORVELIN ERROR] " + message).substr(0, 255));
}

}  // namespace
}  // namespace korvelin
