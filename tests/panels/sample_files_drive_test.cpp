// Ctrl-F3 and Ctrl-F2 through korvelin-drive: .SMP files of 336 bytes and more load, shorter or
// unreadable ones are refused with the text kept, and saves ask before overwriting, go through
// the safe replace and say when they fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using namespace cp866::literals;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

using namespace testsupport::screen_map;
constexpr std::size_t kSampleBytes = kSampleColumns * kSampleRows;
constexpr std::uint8_t kEmptyGlyph = 188;
constexpr std::uint8_t kInterfaceBank = 0x08;

const std::string kOverwriteQuestion("существует. Пеpеписать его ?"_866);
const std::string kNotWritten("не записан."_866);

// The panel's cells as the text they show: 0 for an empty cell, else the character's code.
std::string SampleText(const DriveResult& result) {
    std::string text;
    for (int y = 0; y < kSampleRows; ++y) {
        for (int x = 0; x < kSampleColumns; ++x) {
            const std::uint8_t code = result.Char(kSampleTop + y, kSampleLeft + x);
            const bool empty = code == kEmptyGlyph &&
                               (result.Attr(kSampleTop + y, kSampleLeft + x) & kInterfaceBank);
            text += empty ? '\0' : static_cast<char>(code);
        }
    }
    return text;
}

// `text` at the start of an otherwise empty sample.
std::string Sample(std::string text) {
    text.resize(kSampleBytes, '\0');
    return text;
}

// Bytes of every value, a 0 among them (at 219), so that a byte in the wrong cell shows.
std::string Pattern(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>((i * 7 + 3) % 256);
    }
    return bytes;
}

bool ScreenShows(const DriveResult& result, std::string_view text) {
    for (int row = 0; row < 25; ++row) {
        if (result.Text(row, 0, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The folder's names, the drive's outputs left out: a failed save leaves nothing behind.
std::vector<std::string> FolderEntries(const TempDir& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(".drive-")) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FailIo(const std::vector<std::string>& rules) {
    std::vector<std::string> options;
    for (const std::string& rule : rules) {
        options.insert(options.end(), {"--fail-io", rule});
    }
    return options;
}

void MakeReadOnly(const TempDir& dir, std::string_view relative) {
    fs::permissions(dir.Path() / relative,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

struct LoadCase {
    std::string name;
    int size;  // of T.SMP; -1: there is no such file
    bool readOnly;
    std::vector<std::string> rules;  // --fail-io
    bool loads;
    std::vector<std::string> message;
};

std::ostream& operator<<(std::ostream& out, const LoadCase& c) {
    return out << c.name;
}

class SampleLoadTest : public testing::TestWithParam<LoadCase> {};

// "abc" is typed first; Ctrl-F3 comes from the table, so the command reaches the panel without
// the focus. A loaded text shows from the top-left cell, where the cursor then stands.
TEST_P(SampleLoadTest, LoadsTheFirst336BytesOrKeepsTheText) {
    const LoadCase& c = GetParam();
    TempDir dir;
    const std::string bytes = Pattern(c.size < 0 ? 0 : static_cast<std::size_t>(c.size));
    if (c.size >= 0) {
        dir.WriteFile("T.SMP", bytes);
    }
    if (c.readOnly) {
        MakeReadOnly(dir, "T.SMP");
    }
    const std::string keys =
        std::string(R"(Alt+3 "abc" Alt+1 Ctrl+F3 "t.smp" Enter)") + (c.loads ? " Alt+3" : "");
    const DriveResult result = RunDrive(dir, keys, {}, FailIo(c.rules));
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    for (const std::string& line : c.message) {
        EXPECT_TRUE(ScreenShows(result, line)) << "no message line " << cp866::ToUtf8(line);
    }
    if (c.loads) {
        EXPECT_TRUE(SampleText(result) == bytes.substr(0, kSampleBytes));
        EXPECT_EQ(result.state.at("cursor-row"), std::to_string(kSampleTop));
        EXPECT_EQ(result.state.at("cursor-column"), std::to_string(kSampleLeft));
    } else {
        // The box stands over the lower rows; the text's first row is above it.
        EXPECT_EQ(SampleText(result).substr(0, kSampleColumns),
                  Sample("abc").substr(0, kSampleColumns));
    }
}

const std::vector<std::string> kWrongFormat = {std::string("Файл T.SMP невеpного фоpмата."_866)};
const std::vector<std::string> kReadError = {std::string("Ошибка чтения файла T.SMP."_866)};

INSTANTIATE_TEST_SUITE_P(
    Files, SampleLoadTest,
    testing::Values(LoadCase{"Bytes336", 336, false, {}, true, {}},
                    LoadCase{"Bytes400LoadsTheFirst336", 400, false, {}, true, {}},
                    LoadCase{"ReadOnlyLoads", 336, true, {}, true, {}},
                    LoadCase{"Bytes335", 335, false, {}, false, kWrongFormat},
                    LoadCase{"Empty", 0, false, {}, false, kWrongFormat},
                    LoadCase{"ReadFails", 336, false, {"read:after=100"}, false, kReadError},
                    LoadCase{"Missing",
                             -1,
                             false,
                             {},
                             false,
                             {std::string("Файл C:\\T.SMP"_866), std::string("не найден."_866)}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// Esc closes the box: the text is as it was, and the cursor where typing left it.
TEST(SampleLoadTest, ARefusedFileLeavesTheWholeTextAlone) {
    TempDir dir;
    dir.WriteFile("T.SMP", Pattern(335));
    const DriveResult result = RunDrive(dir, R"(Alt+3 "abc" Ctrl+F3 "t.smp" Enter Esc)");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(SampleText(result) == Sample("abc"));
    EXPECT_EQ(result.state.at("cursor-column"), std::to_string(kSampleLeft + 3));
}

struct SaveCase {
    std::string name;
    std::string keys;  // after "abc" is typed
    bool existing;     // T.SMP holds an old text
    bool readOnly;
    std::vector<std::string> rules;  // --fail-io
    bool asks;                       // the overwrite question is on screen at the end
    bool reportsFailure;
    bool writes;  // T.SMP holds "abc" at the end
};

std::ostream& operator<<(std::ostream& out, const SaveCase& c) {
    return out << c.name << ": " << c.keys;
}

class SampleSaveTest : public testing::TestWithParam<SaveCase> {};

TEST_P(SampleSaveTest, WritesTheWholeTextOrLeavesTheOldFile) {
    const SaveCase& c = GetParam();
    TempDir dir;
    const std::string old = Pattern(kSampleBytes);
    if (c.existing) {
        dir.WriteFile("t.smp", old);
    }
    if (c.readOnly) {
        MakeReadOnly(dir, "t.smp");
    }
    const DriveResult result = RunDrive(dir, R"(Alt+3 "abc" )" + c.keys, {}, FailIo(c.rules));
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(ScreenShows(result, kOverwriteQuestion), c.asks);
    EXPECT_EQ(ScreenShows(result, kNotWritten), c.reportsFailure);
    if (c.reportsFailure) {
        EXPECT_TRUE(ScreenShows(result, "Файл C:\\T.SMP"_866));
    }
    const bool fileThere = c.existing || c.writes;
    EXPECT_EQ(FolderEntries(dir),
              fileThere ? std::vector<std::string>{"t.smp"} : std::vector<std::string>{});
    if (fileThere) {
        EXPECT_TRUE(dir.ReadFile("t.smp") == (c.writes ? Sample("abc") : old));
    }
}

// In the overwrite question " Да " has the focus, Tab moves to " Нет ".
INSTANTIATE_TEST_SUITE_P(
    Files, SampleSaveTest,
    testing::Values(
        SaveCase{"NewFileTakesTheWildcardsExtension",
                 R"(Ctrl+F2 "t" Enter)",
                 false,
                 false,
                 {},
                 false,
                 false,
                 true},
        SaveCase{
            "FromTheTable", R"(Alt+1 Ctrl+F2 "t.smp" Enter)", false, false, {}, false, false, true},
        SaveCase{"CancelledWritesNothing", "Ctrl+F2 Esc", false, false, {}, false, false, false},
        SaveCase{
            "ExistingFileAsks", R"(Ctrl+F2 "t.smp" Enter)", true, false, {}, true, false, false},
        SaveCase{"NoKeepsTheOldFile",
                 R"(Ctrl+F2 "t.smp" Enter Tab Enter)",
                 true,
                 false,
                 {},
                 false,
                 false,
                 false},
        SaveCase{
            "YesOverwrites", R"(Ctrl+F2 "t.smp" Enter Enter)", true, false, {}, false, false, true},
        SaveCase{"FailedWriteKeepsTheOldFile",
                 R"(Ctrl+F2 "t.smp" Enter Enter)",
                 true,
                 false,
                 {"write:after=100"},
                 false,
                 true,
                 false},
        SaveCase{"FailedCreateOfANewFile",
                 R"(Ctrl+F2 "t.smp" Enter)",
                 false,
                 false,
                 {"create"},
                 false,
                 true,
                 false},
        // A read-only file is not offered for overwriting; its save fails.
        SaveCase{"ReadOnlyFileIsNotAskedAbout",
                 R"(Ctrl+F2 "t.smp" Enter)",
                 true,
                 true,
                 {},
                 false,
                 true,
                 false}),
    [](const testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvelin
