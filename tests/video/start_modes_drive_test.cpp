/*
 * Runs the drive program as a child process from several starting text modes and checks the video
 * state it reports. Each run gets its own temporary directory, where the program writes STATE.TXT;
 * that text is parsed into a name-to-value map for the test to compare. Six starting modes, each
 * with and without a keystroke, make twelve runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

// The first word of a line is the name and the rest, spaces included, is the value; a repeated
// name keeps its last value.
std::map<std::string, std::string> StateLines(const std::string& text) {
    std::map<std::string, std::string> state;
    std::istringstream in(text);
    std::string name;
    std::string value;
    while (in >> name && std::getline(in >> std::ws, value)) {
        state[name] = value;
    }
    return state;
}

struct Start {
    std::string rows;
    std::string mode;
};

std::map<std::string, std::string> StateAfter(const Start& start, const std::string& keys) {
    const testsupport::TempDir dir;
    std::vector<std::string> arguments = {"--start-rows", start.rows, "--start-mode",
                                          start.mode,     "--state",  "STATE.TXT"};
    if (!keys.empty()) {
        arguments.insert(arguments.end(), {"--keys", keys});
    }
    const testsupport::ProcessResult result =
        testsupport::RunProcess(testsupport::DriveExecutable(), arguments, dir.Path());
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    return StateLines(dir.ReadFile("STATE.TXT"));
}

// Whatever text mode the program is started in, the editor runs and ends in 80 x 25 colour.
TEST(StartModes, TheProgramRunsAndEndsIn80By25Colour) {
    const Start starts[] = {{"25", "3"}, {"28", "3"}, {"33", "3"},
                            {"43", "3"}, {"50", "3"}, {"25", "7"}};
    for (const Start& start : starts) {
        for (const std::string keys : {"", "Alt+X"}) {
            SCOPED_TRACE("started in mode " + start.mode + " with " + start.rows + " rows, " +
                         (keys.empty() ? "while running" : "after " + keys));
            std::map<std::string, std::string> state = StateAfter(start, keys);
            // A name missing from the report reads as an empty string here, so the check fails.
            EXPECT_EQ(state["mode"], "3");
            EXPECT_EQ(state["rows"], "25");
            EXPECT_EQ(state["columns"], "80");
            EXPECT_EQ(state["char-height"], "16");
        }
    }
}

}  // namespace
}  // namespace korvelin
