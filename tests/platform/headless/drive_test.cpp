/*
 * Drives the headless tool from its command line to its exit status, with small functions standing
 * in for the real program. Each run is judged by the status, the captured output streams and the
 * files written to a temporary directory. The fixture makes that directory the current one, so
 * relative names in the arguments and the fixture's own file helpers mean the same files. In these
 * cases a program's own exit code is passed through, 2 marks refused arguments or scripts, and 3
 * marks an output that could not be written.
 */
#include "platform/headless/drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pc/character_generator.h"
#include "platform/pc/rom_fonts.h"
#include "support/temp_dir.h"

namespace headless {
namespace {

// Runs the tool in a fresh current directory (the program's C:) with a stand-in program, and
// keeps what it printed.
class DriveRun : public testing::Test {
  protected:
    // The old directory is read in the initializer list, before the body switches away from it.
    // dir_ is declared ahead of previous_, so it is already constructed by then.
    DriveRun() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir_.Path());
    }
    // The body runs before the members are destroyed, so the temporary directory is no longer the
    // current one when dir_ goes away.
    ~DriveRun() override { std::filesystem::current_path(previous_); }

    // Takes the arguments by value because it puts the tool's name in front of them. out_ and err_
    // are replaced on every call, so a check sees only the latest run.
    int Run(std::vector<std::string> arguments, const platform::ProgramEntry& program) {
        arguments.insert(arguments.begin(), "korvelin-drive");
        // These pointers go into the strings of arguments, so that vector must not grow or change
        // until RunDrive has returned.
        std::vector<char*> argv;
        for (std::string& a : arguments)
            argv.push_back(a.data());
        // As for main, a null pointer ends the array; the count passed to RunDrive is taken from
        // arguments and leaves it out.
        argv.push_back(nullptr);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = RunDrive(static_cast<int>(arguments.size()), argv.data(), program);
        out_ = testing::internal::GetCapturedStdout();
        err_ = testing::internal::GetCapturedStderr();
        return status;
    }

    // Only meaningful after a run that was given --screen screen.txt.
    std::string Screen() const { return dir_.ReadFile("screen.txt"); }
    // If the text has no line end, find gives npos and substr keeps all of it.
    std::string FirstRow() const { return Screen().substr(0, Screen().find('\n')); }

    testsupport::TempDir dir_;
    std::string out_;
    std::string err_;

  private:
    std::filesystem::path previous_;
};

// Writes the character of every key it gets on row 0 and never ends by itself.
int EchoKeys(pc::Machine& machine, dos::Dos&) {
    // The loop has no condition: it is left only by the exception that WaitForKey throws once no
    // key can come any more.
    for (int column = 0;; ++column) {
        const std::uint16_t code = machine.WaitForKey();
        // The low byte of a key code is the character and the high byte the scan code, so 0x3062
        // puts 'b' on the screen.
        machine.Vga().text.PutCharacter(0, column, static_cast<std::uint8_t>(code & 0xFF));
    }
}

// For tests that look only at the start state and the written files.
int DoNothing(pc::Machine&, dos::Dos&) {
    return 0;
}

TEST_F(DriveRun, ScriptsRunInTheOrderGivenAndTheRunEndsWhenTheyAreUsedUp) {
    // The quoted bc types two keys, the text from # to the line end is skipped, and d on the next
    // line is a key name.
    dir_.WriteFile("keys.txt", "\"bc\" # typed second\nd");
    EXPECT_EQ(
        Run({"--keys", "a", "--keys-file", "keys.txt", "--keys", "\"e\"", "--screen", "screen.txt"},
            EchoKeys),
        0);
    // The blank after e shows that nothing more was typed.
    EXPECT_EQ(FirstRow().substr(0, 6), "abcde ");
}

// A view hides itself when its modal loop is left, also when the halt unwinds that loop.
TEST_F(DriveRun, AUsedUpScriptWritesTheScreenTheProgramWaitedOn) {
    struct HidesWhenLeft {
        pc::Machine& machine;
        // Runs while the exception from WaitForKey unwinds the program, and blanks the whole
        // screen.
        ~HidesWhenLeft() { machine.Vga().text.Fill(pc::Cell{}); }
    };
    auto program = [](pc::Machine& machine, dos::Dos&) {
        machine.Vga().text.PutCharacter(0, 0, 'D');
        const HidesWhenLeft dialog{machine};
        machine.WaitForKey();
        return 0;
    };
    // No keys are given, so the first wait already ends the run and the program's return is not
    // reached. Finding D afterwards means the picture was taken before the destructor cleared it.
    EXPECT_EQ(Run({"--screen", "screen.txt"}, program), 0);
    EXPECT_EQ(FirstRow().substr(0, 2), "D ");
}

// Whether it returns or terminates, and after waiting on a key or not, a program that ends by
// itself is shown as it left the screen.
TEST_F(DriveRun, AProgramThatEndsGivesItsExitCodeAndItsLastScreen) {
    for (const bool waits : {false, true}) {
        for (const bool terminates : {false, true}) {
            SCOPED_TRACE(std::string(waits ? "waits, " : "") +
                         (terminates ? "terminates" : "returns"));
            auto program = [waits, terminates](pc::Machine& machine, dos::Dos& dos) {
                machine.Vga().text.PutCharacter(0, 0, 'W');
                if (waits) {
                    // The Esc passed below satisfies this wait, so the program goes on to replace
                    // W by Z. In the runs that do not wait, Esc is simply left over.
                    machine.WaitForKey();
                }
                machine.Vga().text.PutCharacter(0, 0, 'Z');
                if (terminates) {
                    // Does not come back, so the return below serves only the other case.
                    dos.Terminate(7);
                }
                return 7;
            };
            EXPECT_EQ(Run({"--keys", "Esc", "--screen", "screen.txt"}, program), 7);
            EXPECT_EQ(FirstRow().substr(0, 2), "Z ");
        }
    }
}

TEST_F(DriveRun, TerminateEndsWithItsCodeAndStandardOutputReachesTheToolsOwn) {
    // The return type is spelled out because there is no return statement to deduce it from.
    auto program = [](pc::Machine&, dos::Dos& dos) -> int {
        dos.WriteStandardOutput("hello\r\n");
        dos.Terminate(5);
    };
    EXPECT_EQ(Run({}, program), 5);
    // Both the carriage return and the line feed come through unchanged.
    EXPECT_EQ(out_, "hello\r\n");
}

TEST_F(DriveRun, ProgramArgumentsFollowTheDoubleDash) {
    std::vector<std::string> seen;
    auto program = [&seen](pc::Machine&, dos::Dos& dos) {
        seen = dos.Parameters();
        return 0;
    };
    // Ahead of the double dash --keys would be the tool's own option and want a value; behind it,
    // it is plain text for the program.
    EXPECT_EQ(Run({"--", "-V", "--keys"}, program), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"-V", "--keys"}));
}

TEST_F(DriveRun, ScriptErrorStopsBeforeTheProgramStarts) {
    bool started = false;
    auto program = [&started](pc::Machine&, dos::Dos&) {
        started = true;
        return 0;
    };
    dir_.WriteFile("keys.txt", "Esc\n  Alt+Nope\n");
    // The first script is good, yet nothing may run. The source is named by its position among the
    // --keys options, and Foo starts at column 7, after the five letters of Enter and a blank.
    EXPECT_EQ(Run({"--keys", "Esc", "--keys", "Enter Foo"}, program), 2);
    EXPECT_NE(err_.find("--keys #2:1:7: unknown key name: Foo"), std::string::npos) << err_;
    EXPECT_EQ(Run({"--keys-file", "keys.txt"}, program), 2);
    EXPECT_NE(err_.find("keys.txt:2:3: unknown key name: Alt+Nope"), std::string::npos) << err_;
    EXPECT_EQ(Run({"--keys-file", "missing.txt"}, program), 2);
    EXPECT_NE(err_.find("missing.txt"), std::string::npos) << err_;
    EXPECT_FALSE(started);
}

TEST_F(DriveRun, UsageErrorsStopBeforeTheProgramStarts) {
    // The values fail in different ways: 30 is a number but no accepted row count, 25x has text
    // after the number, and mode 7 and 50 rows are each accepted alone, so there only the pair is
    // refused.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"stray"},
        {"--screen"},
        {"--start-rows", "30"},
        {"--start-rows", "25x"},
        {"--start-mode", "5"},
        {"--start-mode", "7", "--start-rows", "50"},
        {"--fail-io", "sneeze"},
    };
    bool started = false;
    auto program = [&started](pc::Machine&, dos::Dos&) {
        started = true;
        return 0;
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(Run(arguments, program), 2);
        EXPECT_NE(err_.find("korvelin-drive: "), std::string::npos) << err_;
    }
    EXPECT_FALSE(started);
    // Asking for help is no error: the status is 0 and the text goes to standard output.
    EXPECT_EQ(Run({"--help"}, program), 0);
    EXPECT_NE(out_.find("usage: korvelin-drive"), std::string::npos);
}

TEST_F(DriveRun, FaultsReachTheDosServices) {
    auto program = [](pc::Machine&, dos::Dos& dos) {
        const dos::Result<dos::Handle> first = dos.Create("A.TXT");
        // A.TXT exists after this, so a failing Open further down comes from the injected fault
        // and not from a missing file.
        if (first) {
            (void)dos.Close(*first);
        }
        const bool second = dos.Create("B.TXT").Ok();
        const bool opened = dos.Open("A.TXT", dos::OpenMode::Read).Ok();
        // Each call has its own bit, so the exit code tells which of the three succeeded.
        return (first.Ok() ? 1 : 0) | (second ? 2 : 0) | (opened ? 4 : 0);
    };
    // With call=2 the first Create is spared and the second fails; open without a call number
    // fails the only Open. Just bit 0 remains, hence 1.
    EXPECT_EQ(Run({"--fail-io", "create:call=2", "--fail-io", "open"}, program), 1);
}

TEST_F(DriveRun, AnOutputThatCannotBeWrittenIsReported) {
    // The status 3 replaces the 0 of the program, and the state file that can be written is still
    // written.
    EXPECT_EQ(Run({"--screen", "no/such/folder/screen.txt", "--state", "state.txt"}, DoNothing), 3);
    EXPECT_NE(err_.find("no/such/folder/screen.txt"), std::string::npos) << err_;
    EXPECT_NE(dir_.ReadFile("state.txt").find("mode 3\n"), std::string::npos);
}

TEST_F(DriveRun, StartFontGoesIntoBankZeroOverTheBuiltInFont) {
    // One byte per row, eight rows for each of 256 characters.
    std::vector<unsigned char> font(256 * 8);
    for (std::size_t i = 0; i < font.size(); ++i)
        font[i] = static_cast<unsigned char>(i * 7 + 1);
    dir_.WriteFile("start.fnt", font);
    ASSERT_EQ(Run({"--start-font", "start.fnt", "--bank0", "bank0.bin", "--state", "state.txt"},
                  DoNothing),
              0)
        << err_;
    const std::string bank = dir_.ReadFile("bank0.bin");
    ASSERT_EQ(bank.size(), static_cast<std::size_t>(pc::kBankBytes));
    for (int code = 0; code < 256; ++code) {
        for (int row = 0; row < 16; ++row) {
            // Each character has 32 bytes in the bank. For code 1, row 3 the byte comes from
            // font[11], which is 78, and is expected at offset 35. Rows 8 to 15 lie below the
            // eight-row glyph and keep the built-in font.
            const auto expected =
                row < 8 ? font[code * 8 + row] : pc::kRomFont8x16[code * 16 + row];
            ASSERT_EQ(static_cast<unsigned char>(bank[code * 32 + row]), expected)
                << "code " << code << " row " << row;
        }
    }
    // The eight-row font changes the glyphs only, not the character height of the mode.
    EXPECT_NE(dir_.ReadFile("state.txt").find("char-height 16\n"), std::string::npos);
}

TEST_F(DriveRun, StartFontOfAWrongSizeIsRefused) {
    bool started = false;
    auto program = [&started](pc::Machine&, dos::Dos&) {
        started = true;
        return 0;
    };
    // In turn: empty, 3 rows per character, 17 rows per character, and 2049 bytes, which is no
    // multiple of 256.
    for (const std::size_t size : {0, 256 * 3, 256 * 17, 256 * 8 + 1}) {
        SCOPED_TRACE(size);
        dir_.WriteFile("start.fnt", std::string(size, '\x55'));
        EXPECT_EQ(Run({"--start-font", "start.fnt"}, program), 2);
        // Only 4352 lies above 4096, which is 256 characters of 16 rows; the message then names
        // the limit instead of the size.
        const std::string told = size > 4096 ? "more than 4096" : std::to_string(size);
        EXPECT_NE(err_.find(told + " bytes"), std::string::npos) << err_;
    }
    EXPECT_EQ(Run({"--start-font", "missing.fnt"}, program), 2);
    EXPECT_FALSE(started);
}

// The values are text because they are pasted straight into the lines looked for in the state
// file.
struct StartCase {
    std::vector<std::string> options;
    std::string mode;
    std::string rows;
    std::string height;
};

TEST_F(DriveRun, StartStateIsTheModeTheBiosSets) {
    // The height does not follow from the rows alone: 43 and 50 rows both have characters 8 high,
    // taking 344 and 400 lines. 28 rows of 14 take 392 lines and 33 rows of 12 take 396.
    const std::vector<StartCase> cases = {
        {{}, "3", "25", "16"},
        {{"--start-rows", "28"}, "3", "28", "14"},
        {{"--start-rows", "33"}, "3", "33", "12"},
        {{"--start-rows", "43"}, "3", "43", "8"},
        {{"--start-rows", "50"}, "3", "50", "8"},
        {{"--start-mode", "7"}, "7", "25", "14"},
    };
    for (const StartCase& c : cases) {
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--state", "state.txt"});
        SCOPED_TRACE(testing::PrintToString(arguments));
        // Stops at a failed run, since state.txt could still hold the result of the case before.
        ASSERT_EQ(Run(arguments, DoNothing), 0) << err_;
        const std::string state = dir_.ReadFile("state.txt");
        // The line end in each text keeps a longer number with the same first digits from
        // matching.
        EXPECT_NE(state.find("mode " + c.mode + "\n"), std::string::npos) << state;
        EXPECT_NE(state.find("rows " + c.rows + "\n"), std::string::npos) << state;
        EXPECT_NE(state.find("char-height " + c.height + "\n"), std::string::npos) << state;
    }
}

}  // namespace
}  // namespace headless
