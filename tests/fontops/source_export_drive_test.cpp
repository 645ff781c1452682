// F7 and Ctrl-F7 through korvelin-drive: the export dialog, the file it writes byte for byte,
// the question before an existing file is replaced, and a write that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/run_process.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

constexpr std::string_view kLineEnd = "\r\n";

// The export dialog (21 x 12) centred on the desktop stands at column 29, row 7; the markers of
// its two clusters are in column 33, the syntax items on rows 10 to 12, the extent items on rows
// 14 and 15.
constexpr int kExportTitleRow = 7;
constexpr int kMarkerColumn = 33;
constexpr int kFirstSyntaxRow = 10;
constexpr int kFirstExtentRow = 14;
constexpr std::uint8_t kMarker = 0x07;
// The file dialog (48 x 18) stands at column 16, row 4.
constexpr int kFileTitleRow = 4;

using namespace testsupport::screen_map;
constexpr int kModifiedMarkColumn = 2;

// The 8-line font of every font export: distinct glyphs, and for code 65 a letter A with the rows
// 00 18 3C 66 7E 66 66 00, whose lines are written out below in each syntax.
std::string ExportFont() {
    std::string font = DistinctFont(8);
    font.replace(65 * 8, 8, std::string("\x00\x18\x3C\x66\x7E\x66\x66\x00", 8));
    return font;
}

const char* const kSyntaxFiles[] = {"assembler", "pascal", "c"};

std::string Golden(int syntax) {
    const std::filesystem::path path = testsupport::SourceDirectory() / "tests" / "fontops" /
                                       "golden" /
                                       (std::string("font8_") + kSyntaxFiles[syntax] + ".inc");
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines first..first + count - 1 of a text, each with its line end.
std::string Lines(const std::string& text, int first, int count) {
    std::size_t begin = 0;
    for (int line = 0; line < first; ++line) {
        begin = text.find(kLineEnd, begin) + kLineEnd.size();
    }
    std::size_t end = begin;
    for (int line = 0; line < count; ++line) {
        end = text.find(kLineEnd, end) + kLineEnd.size();
    }
    return text.substr(begin, end - begin);
}

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// The keys of one export from the moment its dialog opens: the syntax, the extent, the file.
std::string ExportKeys(int syntax, bool block, std::string_view name = "OUT.INC") {
    return Repeat("Down ", syntax) + (block ? "Tab Down " : "") + "Enter \"" + std::string(name) +
           "\" Enter ";
}

bool ScreenShows(const DriveResult& result, std::string_view text) {
    for (int row = 0; row < 25; ++row) {
        if (result.Text(row, 0, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The files a run left in the directory, apart from korvelin-drive's outputs.
std::vector<std::string> FilesIn(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(".drive-")) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every golden file is a whole 8-line font: 256 lines with CR LF, nothing after the last one,
// and for code 65 the letter A exactly as each syntax writes it.
TEST(SourceExportGoldenTest, GoldenFilesHoldTheLetterA) {
    const std::string examples[] = {
        "    db      00h,18h,3Ch,66h,7Eh,66h,66h,00h;  65 [41h]\r\n",
        "    $00,$18,$3C,$66,$7E,$66,$66,$00, {  65 [41h] }\r\n",
        "    \"\\x00\\x18\\x3C\\x66\\x7E\\x66\\x66\\x00\" /*  65 [41h] */\r\n",
    };
    for (int syntax = 0; syntax < 3; ++syntax) {
        SCOPED_TRACE(kSyntaxFiles[syntax]);
        const std::string golden = Golden(syntax);
        int lines = 0;
        for (std::size_t at = golden.find(kLineEnd); at != std::string::npos;
             at = golden.find(kLineEnd, at + 1)) {
            ++lines;
        }
        EXPECT_EQ(lines, 256);
        EXPECT_TRUE(golden.ends_with(kLineEnd));
        EXPECT_EQ(golden.find('\n'), golden.find(kLineEnd) + 1) << "a bare line feed";
        EXPECT_EQ(Lines(golden, 65, 1), examples[syntax]);
    }
}

struct ExportCase {
    std::string name;
    std::string keys;  // from the editor's first screen, the export dialog's keys included
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ExportCase& c) {
    return out << c.name;
}

class SourceExportTest : public testing::TestWithParam<ExportCase> {};

// The file holds exactly the expected text, the screen is back to the editor, and the font is
// not marked modified.
TEST_P(SourceExportTest, WritesTheFile) {
    TempDir dir;
    dir.WriteFile("F8.FNT", ExportFont());
    const DriveResult result = RunDrive(dir, GetParam().keys, {"F8.FNT"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(dir.ReadFile("out.inc") == GetParam().expected) << dir.ReadFile("out.inc");
    EXPECT_FALSE(ScreenShows(result, "КОНВЕPТОP"_866));
    EXPECT_FALSE(ScreenShows(result, "СОЗДАНИЕ INC"_866));
    EXPECT_EQ(result.Char(kSourceHeaderRow, kModifiedMarkColumn), ' ');
}

// The table's block 14..17, and a sample block of 3 x 2 cells holding "Hi!" over "abc".
const std::string kTableBlock = Repeat("Right ", 14) + "+shift Right Right Right -shift ";
const std::string kSampleBlock =
    "Alt+3 \"Hi!\" Down Home \"abc\" Ctrl+PgUp +shift Down Right Right -shift ";

std::string WholeSamplePascal() {
    const std::string zeros = Repeat("#$00", 18);
    std::string text = "    #$48#$69#$21" + zeros + ",\r\n    #$61#$62#$63" + zeros + ",\r\n";
    return text + Repeat("    " + Repeat("#$00", 21) + ",\r\n", 14);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, SourceExportTest,
    testing::Values(ExportCase{"WholeFontAssembler", "F7 " + ExportKeys(0, false), Golden(0)},
                    ExportCase{"WholeFontPascal", "F7 " + ExportKeys(1, false), Golden(1)},
                    ExportCase{"WholeFontC", "F7 " + ExportKeys(2, false), Golden(2)},
                    ExportCase{"TableBlockAssembler", kTableBlock + "F7 " + ExportKeys(0, true),
                               Lines(Golden(0), 14, 4)},
                    ExportCase{"TableBlockPascal", kTableBlock + "F7 " + ExportKeys(1, true),
                               Lines(Golden(1), 14, 4)},
                    ExportCase{"TableBlockC", kTableBlock + "F7 " + ExportKeys(2, true),
                               Lines(Golden(2), 14, 4)},
                    ExportCase{"SampleBlockAssembler",
                               kSampleBlock + "Ctrl+F7 " + ExportKeys(0, true),
                               "    db      48h,69h,21h;\r\n    db      61h,62h,63h;\r\n"},
                    ExportCase{"SampleBlockPascal", kSampleBlock + "Ctrl+F7 " + ExportKeys(1, true),
                               "    #$48#$69#$21,\r\n    #$61#$62#$63,\r\n"},
                    ExportCase{"SampleBlockC", kSampleBlock + "Ctrl+F7 " + ExportKeys(2, true),
                               "    \"\\x48\\x69\\x21\"\r\n    \"\\x61\\x62\\x63\"\r\n"},
                    ExportCase{"WholeSamplePascal",
                               kSampleBlock + "Ctrl+F7 " + ExportKeys(1, false),
                               WholeSamplePascal()}),
    [](const testing::TestParamInfo<ExportCase>& info) { return info.param.name; });

struct DialogCase {
    std::string name;
    std::string keys;
    std::string title;  // upper-cased by the frame
    int titleRow;
};

std::ostream& operator<<(std::ostream& out, const DialogCase& c) {
    return out << c.name;
}

class ExportDialogTest : public testing::TestWithParam<DialogCase> {};

// Each export dialog opens on "Assembler" and "Все", whatever the one before chose and whether
// it wrote a file; the file dialog's title names the chosen syntax.
TEST_P(ExportDialogTest, ShowsItsTitleAndPreselection) {
    TempDir dir;
    dir.WriteFile("F8.FNT", ExportFont());
    const DriveResult result = RunDrive(dir, GetParam().keys, {"F8.FNT"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_NE(result.Text(GetParam().titleRow, 0, 80).find(GetParam().title), std::string::npos)
        << cp866::ToUtf8(result.Text(GetParam().titleRow, 0, 80));
    if (GetParam().titleRow == kExportTitleRow) {
        for (int item = 0; item < 3; ++item) {
            EXPECT_EQ(result.Char(kFirstSyntaxRow + item, kMarkerColumn) == kMarker, item == 0)
                << "syntax item " << item;
        }
        for (int item = 0; item < 2; ++item) {
            EXPECT_EQ(result.Char(kFirstExtentRow + item, kMarkerColumn) == kMarker, item == 0)
                << "extent item " << item;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ExportDialogTest,
    testing::Values(DialogCase{"Font", "F7", std::string("КОНВЕPТОP/ФОНТ"_866), kExportTitleRow},
                    DialogCase{"Sample", "Ctrl+F7", std::string("КОНВЕPТОP/ПPОБА"_866),
                               kExportTitleRow},
                    DialogCase{"AfterACancel", "F7 Down Down Tab Down Esc F7",
                               std::string("КОНВЕPТОP/ФОНТ"_866), kExportTitleRow},
                    DialogCase{"AfterAnExport", "F7 " + ExportKeys(1, true) + "Ctrl+F7",
                               std::string("КОНВЕPТОP/ПPОБА"_866), kExportTitleRow},
                    DialogCase{"FileDialogAssembler", "F7 Enter",
                               std::string("СОЗДАНИЕ INC-ФАЙЛА (ASSEMBLER)"_866), kFileTitleRow},
                    DialogCase{"FileDialogPascal", "Ctrl+F7 Down Enter",
                               std::string("СОЗДАНИЕ INC-ФАЙЛА (PASCAL)"_866), kFileTitleRow},
                    DialogCase{"FileDialogC", "F7 Down Down Tab Down Enter",
                               std::string("СОЗДАНИЕ INC-ФАЙЛА (C)"_866), kFileTitleRow}),
    [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

// Cancelling the export dialog or the file dialog writes nothing.
TEST(SourceExportCancelTest, WritesNothing) {
    for (const std::string keys : {"F7 Esc", "F7 Tab Tab Tab Space", "F7 Enter Esc",
                                   "Ctrl+F7 Enter \"OUT.INC\" Tab Tab Tab Space"}) {
        SCOPED_TRACE(keys);
        TempDir dir;
        dir.WriteFile("F8.FNT", ExportFont());
        const DriveResult result = RunDrive(dir, keys, {"F8.FNT"});
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"F8.FNT"});
    }
}

class ExistingFileTest : public testing::Test {
  protected:
    ExistingFileTest() {
        dir.WriteFile("F8.FNT", ExportFont());
        dir.WriteFile("OUT.INC", oldText);
        std::filesystem::permissions(dir.Path() / "OUT.INC", std::filesystem::perms(0640));
    }

    DriveResult Run(const std::string& answer,
                    const std::vector<std::string>& driveOptions = {}) const {
        const DriveResult result =
            RunDrive(dir, "F7 " + ExportKeys(0, false) + answer, {"F8.FNT"}, driveOptions);
        EXPECT_EQ(result.exitCode, 0) << result.standardError;
        return result;
    }

    std::string OutFile() const { return dir.ReadFile("OUT.INC"); }

    // Longer than any export, so that a file written over it without truncation shows.
    const std::string oldText = std::string(30000, 'x');
    TempDir dir;
};

// The question names the file; " Да " replaces it completely and keeps its permissions, " Нет "
// and Esc leave it as it was.
TEST_F(ExistingFileTest, AsksBeforeReplacingIt) {
    const DriveResult asking = Run("");
    EXPECT_TRUE(ScreenShows(asking, "ПОДТВЕPЖДЕНИЕ"_866));
    EXPECT_TRUE(ScreenShows(asking, " Файл C:\\OUT.INC"_866));
    EXPECT_TRUE(ScreenShows(asking, " существует. Пеpеписать его ?"_866));
    EXPECT_TRUE(OutFile() == oldText);

    for (const std::string refusal : {"Tab Enter", "Esc"}) {
        SCOPED_TRACE(refusal);
        Run(refusal);
        EXPECT_TRUE(OutFile() == oldText);
    }

    Run("Enter");
    EXPECT_TRUE(OutFile() == Golden(0));
    EXPECT_EQ(std::filesystem::status(dir.Path() / "OUT.INC").permissions(),
              std::filesystem::perms(0640));
    EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"F8.FNT", "OUT.INC"}));
}

struct FailureCase {
    std::string name;
    std::vector<std::string> faults;  // --fail-io rules
    bool readOnly;
    bool existing;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
}

class FailedExportTest : public testing::TestWithParam<FailureCase> {};

// A file that cannot be written is reported once the busy notice is gone, and a file that was
// there keeps every byte; nothing half-written is left behind.
TEST_P(FailedExportTest, ReportsItAndKeepsTheOldFile) {
    const FailureCase& c = GetParam();
    const std::string oldText(30000, 'x');
    for (const bool dismissed : {false, true}) {
        SCOPED_TRACE(dismissed ? "after Esc" : "with the message up");
        TempDir dir;
        dir.WriteFile("F8.FNT", ExportFont());
        std::vector<std::string> expectedFiles = {"F8.FNT"};
        if (c.existing) {
            dir.WriteFile("OUT.INC", oldText);
            expectedFiles.push_back("OUT.INC");
            if (c.readOnly) {
                std::filesystem::permissions(dir.Path() / "OUT.INC", std::filesystem::perms(0444));
            }
        }
        std::vector<std::string> options;
        for (const std::string& fault : c.faults) {
            options.insert(options.end(), {"--fail-io", fault});
        }
        // Only a file that can be written is asked about; a read-only one fails when written.
        const bool asked = c.existing && !c.readOnly;
        const std::string keys =
            "F7 " + ExportKeys(0, false) + (asked ? "Enter " : "") + (dismissed ? "Esc" : "");
        const DriveResult result = RunDrive(dir, keys, {"F8.FNT"}, options);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;

        EXPECT_EQ(ScreenShows(result, "ОШИБКА"_866), !dismissed);
        EXPECT_EQ(ScreenShows(result, " Файл C:\\OUT.INC"_866), !dismissed);
        EXPECT_EQ(ScreenShows(result, " не записан."_866), !dismissed);
        EXPECT_FALSE(ScreenShows(result, "Генеpация INC-файла..."_866));
        EXPECT_EQ(FilesIn(dir), expectedFiles);
        if (c.existing) {
            EXPECT_TRUE(dir.ReadFile("OUT.INC") == oldText);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedExportTest,
    testing::Values(FailureCase{"WriteFailsOverAnOldFile", {"write:after=100"}, false, true},
                    FailureCase{"ReplaceFailsOverAnOldFile", {"replace"}, false, true},
                    FailureCase{"ReadOnlyOldFile", {}, true, true},
                    FailureCase{"WriteFailsForANewFile", {"write:after=0"}, false, false},
                    FailureCase{"CreateFailsForANewFile", {"create"}, false, false}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvelin
