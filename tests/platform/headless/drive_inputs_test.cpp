// korvelin-drive's own inputs given wrongly: each is refused with a message and status 2 before
// the program starts, never read forever or taken silently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testsupport::DriveExecutable;
using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

struct InputCase {
    std::vector<std::string> arguments;
    std::string message;  // what standard error says, after "korvelin-drive: "
};

TEST(DriveInputsTest, AWrongInputIsRefusedWithAMessage) {
    TempDir dir;
    // One byte over the limit of 256 x 16 = 4096, so the smallest size that is refused as too
    // long.
    dir.WriteFile("big.fnt", std::string(4097, 'x'));
    const std::string folder = dir.Path().string();
    // The devices never end, so their rows come back only if reading stops at the cap, which for
    // key scripts is 16777216 bytes or 16 MiB. A directory and a missing file give the error text
    // of the system instead.
    const InputCase cases[] = {
        {{"--start-font", folder}, "cannot read the start font " + folder + ": Is a directory"},
        {{"--start-font", "/dev/zero"},
         "the start font /dev/zero has more than 4096 bytes; a font has 256 x 4 to 256 x 16 "
         "(1024 to 4096, a multiple of 256)"},
        {{"--start-font", "big.fnt"},
         "the start font big.fnt has more than 4096 bytes; a font has 256 x 4 to 256 x 16 (1024 "
         "to 4096, a multiple of 256)"},
        {{"--keys-file", "/dev/zero"},
         "cannot read the key script /dev/zero: longer than 16777216 bytes"},
        {{"--keys-file", "/dev/urandom"},
         "cannot read the key script /dev/urandom: longer than 16777216 bytes"},
        {{"--keys-file", folder}, "cannot read the key script " + folder + ": Is a directory"},
        {{"--keys-file", "missing.keys"},
         "cannot read the key script missing.keys: No such file or directory"},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ProcessResult result = RunProcess(DriveExecutable(), c.arguments, dir.Path());
        EXPECT_EQ(result.exitCode, 2);
        // Compares the whole of standard error, so any extra output, such as a second message,
        // fails the row too.
        EXPECT_EQ(result.standardError, "korvelin-drive: " + c.message + "\n");
    }
}

// Started in a directory that was deleted: C: cannot be had, and the tool says so.
TEST(DriveInputsTest, ADeletedCurrentDirectoryIsReported) {
    TempDir dir;
    const std::string gone = (dir.Path() / "gone").string();
    // The shell makes a directory, enters it and removes it, so the tool starts with a current
    // directory that no longer exists. exec replaces the shell with the tool, which makes the exit
    // code the tool's own, and && stops the chain at the first step that fails.
    const ProcessResult result =
        RunProcess("/bin/sh",
                   {"-c", "mkdir '" + gone + "' && cd '" + gone + "' && rmdir '" + gone +
                              "' && exec '" + DriveExecutable().string() + "' --keys Esc"},
                   dir.Path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.standardError,
              "korvelin-drive: the current directory is unreadable: No such file or directory\n");
}

}  // namespace
