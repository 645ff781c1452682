// Real misuses from outside, through both executables: a directory, a FIFO, /dev/zero and
// /dev/urandom as the font, the sample file and the extraction's source; names with every byte;
// a path of 4096 characters; a key script of 10 MB; the window without a display. Each gets its
// message or leaves the editor as it was, never a crash or a hang.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "support/drive_session.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using testsupport::DriveResult;
using testsupport::ProcessResult;
using testsupport::RunDrive;
using testsupport::RunProcess;
using testsupport::TempDir;

// Every byte from 1 to 255 but the host's separator, once each.
std::string EveryByte() {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '/') {
            bytes += static_cast<char>(byte);
        }
    }
    return bytes;
}

std::string LongPath() {
    std::string path;
    while (path.size() < 4094) {
        path += "A\\";
    }
    return path + "XY";
}

// A folder with the odd entries: a directory, a FIFO and a file named with every byte.
class BadInputTest : public testing::Test {
  protected:
    BadInputTest() {
        std::filesystem::create_directory(dir.Path() / "SUBDIR");
        mkfifo((dir.Path() / "PIPE.FNT").c_str(), 0644);
        dir.WriteFile(EveryByte().substr(0, 200), "x");
    }

    TempDir dir;
};

TEST_F(BadInputTest, AFontOnTheCommandLineThatIsNoFileIsNotFound) {
    for (const std::string& name :
         {std::string("SUBDIR"), std::string("PIPE.FNT"), std::string("/dev/zero"),
          std::string("/dev/urandom"), LongPath(), EveryByte()}) {
        SCOPED_TRACE(name.substr(0, 40));
        for (const auto& program :
             {testsupport::DriveExecutable(), testsupport::WindowExecutable()}) {
            const std::vector<std::string> arguments =
                program == testsupport::DriveExecutable()
                    ? std::vector<std::string>{"--keys", "Esc", "--", name}
                    : std::vector<std::string>{name};
            const ProcessResult result = RunProcess(program, arguments, dir.Path());
            EXPECT_EQ(result.exitCode, 1) << program;
            // The message is one line of at most 255 characters: a long name loses its end.
            const std::string& line = result.standardOutput;
            EXPECT_TRUE(line.starts_with("\r\n[KORVELIN ERROR] ")) << line;
            EXPECT_TRUE(line.ends_with(" not found.\r\n") || line.size() == 255) << line;
        }
    }
}

// F3, Ctrl-F3 and F6 given what is no file, a name longer than the name line holds, or every code
// from 1 to 255 typed into it, leave the font and the editor as they were.
TEST_F(BadInputTest, ASourceThatIsNoFileChangesNothing) {
    const DriveResult before = RunDrive(dir, "");
    std::string typedBytes;
    for (int byte = 1; byte < 256; ++byte) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%04X ", byte);
        typedBytes += code;
    }
    const std::vector<std::string> names = {
        R"("SUBDIR" Enter)",
        R"("SUBDIR\\" Enter)",
        R"("PIPE.FNT" Enter)",
        R"("Z:\\DEV\\ZERO." Enter)",
        R"("Z:\\DEV\\URANDOM." Enter)",
        R"("Z:\\DEV\\NULL." Enter)",
        R"("Z:\\DEV\\" Enter)",
        "\"" + std::string(300, 'N') + "\" Enter",
        typedBytes + "Enter",
    };
    for (const std::string command : {"F3 ", "Ctrl+F3 ", "F6 "}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(command + name.substr(0, 40));
            const DriveResult result = RunDrive(dir, command + name + " Esc Esc Esc Esc");
            EXPECT_EQ(result.exitCode, 0) << result.standardError;
            EXPECT_TRUE(result.bank0 == before.bank0);
            EXPECT_FALSE(filetest::MarkedModified(result));
        }
    }
}

// The file dialog lists a folder holding a name of every byte and walks through it.
TEST_F(BadInputTest, TheFileDialogListsNamesOfEveryByte) {
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '/' && byte != '.') {
            dir.WriteFile(std::string(1, static_cast<char>(byte)) + ".fnt", "x");
        }
    }
    std::string keys = R"(F3 "*.*" Enter Tab)";
    for (int i = 0; i < 300; ++i) {
        keys += i % 40 == 39 ? " PgDn" : " Down";
    }
    const DriveResult result = RunDrive(dir, keys + " Enter Esc Esc");
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
}

// 10 MB of script, nearly all comments, is read and run as the few keys it holds.
TEST_F(BadInputTest, AKeyScriptOfTenMegabytesRuns) {
    std::string script;
    const std::string comment = "# " + std::string(100, 'c') + "\n";
    while (script.size() < 10'000'000) {
        script += "Down\n";
        for (int line = 0; line < 1000; ++line) {
            script += comment;
        }
    }
    dir.WriteFile("big.keys", script + "Esc\n");
    const ProcessResult result =
        RunProcess(testsupport::DriveExecutable(), {"--keys-file", "big.keys"}, dir.Path());
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
}

// Without a display the window says so and ends; nothing of the program runs.
TEST_F(BadInputTest, TheWindowWithoutADisplaySaysSo) {
    dir.WriteFile("OK.FNT", testsupport::DistinctFont(16));
    const ProcessResult result =
        RunProcess("/usr/bin/env",
                   {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11",
                    testsupport::WindowExecutable().string(), "OK.FNT"},
                   dir.Path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.standardError.find("korvelin: no window could be opened: "), std::string::npos)
        << result.standardError;
}

}  // namespace
}  // namespace korvelin
