// Every writer of the program failing at every byte: a font save, a sample save and a source
// export, with the write failing after k bytes for every k up to the new file's size, and with
// the new file's creation and the rename failing. Each time the box says so, the old file is byte
// for byte the old one, no temporary file is left, and the font keeps its mark. A writer killed
// on the way leaves the old file or the new one.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

const std::string kNotWritten("не записан."_866);

struct Writer {
    std::string name;
    std::string target;       // the file the writer replaces
    std::string oldContents;  // what it holds before
    std::string keys;         // from the editor's first screen; the font is edited first
};

std::vector<Writer> Writers() {
    const std::string font = testsupport::DistinctFont(4);
    return {
        {"FontSave", "D4.FNT", font, "Tab Space F2"},
        {"SampleSave", "OLD.SMP", std::string(336, 'o'),
         R"(Tab Space Ctrl+F2 "OLD.SMP" Enter Enter)"},
        {"BlockExport", "OUT.INC", std::string(5000, 'x'),
         R"(Tab Space F7 Tab Down Enter "OUT.INC" Enter Enter)"},
    };
}

// One run of a writer: D4.FNT is the font being edited, the target holds its old contents.
struct WriterRun {
    const Writer* writer;
    std::vector<std::string> rules;  // --fail-io
};

std::string Describe(const WriterRun& run) {
    std::string text = run.writer->name;
    for (const std::string& rule : run.rules) {
        text += " --fail-io " + rule;
    }
    return text;
}

DriveResult RunWriter(const TempDir& dir, const WriterRun& run) {
    const Writer& writer = *run.writer;
    if (writer.target != "D4.FNT") {
        dir.WriteFile("D4.FNT", testsupport::DistinctFont(4));
    }
    dir.WriteFile(writer.target, writer.oldContents);
    return RunDrive(dir, writer.keys, {"D4.FNT"}, filetest::FailIo(run.rules));
}

// What is wrong after a failed write; empty when nothing is.
std::string CheckFailed(const WriterRun& run) {
    TempDir dir;
    const DriveResult result = RunWriter(dir, run);
    std::vector<std::string> expectedFiles = {run.writer->target, "D4.FNT"};
    std::sort(expectedFiles.begin(), expectedFiles.end());
    expectedFiles.erase(std::unique(expectedFiles.begin(), expectedFiles.end()),
                        expectedFiles.end());
    if (result.exitCode != 0) {
        return "exit code " + std::to_string(result.exitCode) + ": " + result.standardError;
    }
    if (!filetest::ScreenShows(result, kNotWritten)) {
        return "no box says the file was not written";
    }
    if (dir.ReadFile(run.writer->target) != run.writer->oldContents) {
        return "the old file changed";
    }
    if (filetest::FolderEntries(dir) != expectedFiles) {
        return "a file was left behind";
    }
    if (!filetest::MarkedModified(result)) {
        return "the font lost its mark";
    }
    return {};
}

// Runs the checks on several processes at once; the failures, each with its run.
std::vector<std::string> CheckAll(const std::vector<WriterRun>& runs,
                                  std::string (*check)(const WriterRun&)) {
    std::atomic<std::size_t> next = 0;
    std::mutex lock;
    std::vector<std::string> failures;
    std::vector<std::thread> workers;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned i = 0; i < count; ++i) {
        workers.emplace_back([&] {
            for (std::size_t at; (at = next++) < runs.size();) {
                if (std::string problem = check(runs[at]); !problem.empty()) {
                    const std::lock_guard guard(lock);
                    failures.push_back(Describe(runs[at]) + ": " + problem);
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    return failures;
}

class FailureSweepTest : public testing::TestWithParam<Writer> {};

// Without a fault the writer replaces the file; with the write failing after k bytes for every
// k below the new file's size, or the creation or the rename failing, nothing is lost.
TEST_P(FailureSweepTest, EveryFailureLosesNothing) {
    const Writer& writer = GetParam();
    TempDir dir;
    const DriveResult written = RunWriter(dir, {&writer, {}});
    ASSERT_EQ(written.exitCode, 0) << written.standardError;
    const std::string newContents = dir.ReadFile(writer.target);
    ASSERT_NE(newContents, writer.oldContents);
    ASSERT_FALSE(newContents.empty());

    std::vector<WriterRun> runs = {{&writer, {"create"}}, {&writer, {"replace"}}};
    for (std::size_t k = 0; k < newContents.size(); ++k) {
        runs.push_back({&writer, {"write:after=" + std::to_string(k)}});
    }
    const std::vector<std::string> failures = CheckAll(runs, CheckFailed);
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << runs.size()
                                  << " runs failed, the first: " << failures.front();
    // A fault past the last byte never strikes: the new file is written whole.
    TempDir whole;
    const WriterRun pastTheEnd{&writer, {"write:after=" + std::to_string(newContents.size())}};
    const DriveResult result = RunWriter(whole, pastTheEnd);
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(whole.ReadFile(writer.target) == newContents);
}

// Killed in the middle of the save (before the new file is created, after k of its bytes, before
// the rename), the writer leaves the old file or the new one, never a mix of the two.
TEST_P(FailureSweepTest, AKilledSaveLeavesTheOldFileOrTheNew) {
    const Writer& writer = GetParam();
    TempDir dir;
    ASSERT_EQ(RunWriter(dir, {&writer, {}}).exitCode, 0);
    const std::string newContents = dir.ReadFile(writer.target);
    const std::size_t size = newContents.size();
    for (const std::string& rule : std::vector<std::string>{
             "create:kill", "write:after=0:kill", "write:after=1:kill",
             "write:after=" + std::to_string(size / 2) + ":kill",
             "write:after=" + std::to_string(size - 1) + ":kill",
             "write:after=" + std::to_string(size) + ":kill", "replace:kill"}) {
        SCOPED_TRACE(rule);
        TempDir killed;
        const DriveResult result = RunWriter(killed, {&writer, {rule}});
        EXPECT_EQ(result.exitCode, 128 + SIGKILL);
        const std::string left = killed.ReadFile(writer.target);
        EXPECT_TRUE(left == writer.oldContents || left == newContents);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, FailureSweepTest, testing::ValuesIn(Writers()),
                         [](const testing::TestParamInfo<Writer>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace korvelin
