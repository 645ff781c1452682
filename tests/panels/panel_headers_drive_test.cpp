// The headers above the panels and the footers below them, as the editor's screen shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;

// Where each line lies on screen: row, first column and width.
struct Line {
    int row;
    int column;
    int width;
};

constexpr Line kFontSourceHeader = {3, 1, 33};
constexpr Line kFontHeightHeader = {3, 36, 18};
constexpr Line kSampleTitleHeader = {3, 56, 23};
constexpr Line kTableFooter = {22, 2, 31};
constexpr Line kEditorFooter = {22, 37, 16};
constexpr Line kSampleFooter = {22, 57, 21};

constexpr std::uint8_t kHeaderPlain = 0x68;
constexpr std::uint8_t kHeaderBright = 0x6D;
constexpr std::uint8_t kFooterBright = 0x1F;
constexpr std::uint8_t kFooterPlain = 0x1D;

std::string Text(const testsupport::DriveResult& result, Line line) {
    return result.Text(line.row, line.column, line.width);
}

std::string Attrs(const testsupport::DriveResult& result, Line line) {
    return result.Attrs(line.row, line.column, line.width);
}

// `text` placed so that its last character is `margin` columns before the end of a line of
// `width` blanks.
std::string RightAligned(std::string_view text, int width, int margin = 0) {
    std::string line(static_cast<std::size_t>(width), ' ');
    line.replace(line.size() - text.size() - static_cast<std::size_t>(margin), text.size(), text);
    return line;
}

// The line with `left` at its start and `right` at its end.
std::string LeftAndRight(std::string_view left, std::string_view right, int width) {
    std::string line = RightAligned(right, width);
    line.replace(0, left.size(), left);
    return line;
}

// Attributes in the same layout: `fill` everywhere, then the runs given.
std::string Colours(int width, std::uint8_t fill,
                    const std::vector<std::pair<int, std::string>>& runs) {
    std::string line(static_cast<std::size_t>(width), static_cast<char>(fill));
    for (const auto& [at, run] : runs) {
        line.replace(static_cast<std::size_t>(at), run.size(), run);
    }
    return line;
}

std::string Repeat(std::uint8_t attribute, int count) {
    return std::string(static_cast<std::size_t>(count), static_cast<char>(attribute));
}

testsupport::DriveResult Drive(const testsupport::TempDir& dir, const std::string& keys,
                               const std::vector<std::string>& arguments = {}) {
    testsupport::DriveResult result = testsupport::RunDrive(dir, keys, arguments);
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    return result;
}

// The footers under the table and the editor show the table's block; codes are highlighted.
TEST(PanelFooters, TheTableAndEditorFootersShowTheBlock) {
    struct Case {
        std::string keys;
        std::string_view codes;
        std::string_view block;
    };
    const Case cases[] = {
        {"", "#0 [00h]", "Символ"_866},
        {"Down Down Down Down Right", "#65 [41h]", "Символ"_866},
        {"Ctrl+PgDn", "#255 [FFh]", "Символ"_866},
        {"+shift Ctrl+PgDn -shift", "#0 [00h]..#255 [FFh]", "Блок (256)"_866},
        {"Down Down Down Down Right +shift Right Right -shift", "#65 [41h]..#67 [43h]",
         "Блок (3)"_866},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const testsupport::TempDir dir;
        const testsupport::DriveResult result = Drive(dir, c.keys);
        EXPECT_EQ(Text(result, kTableFooter), LeftAndRight("Alt-1", c.codes, kTableFooter.width));
        EXPECT_EQ(Text(result, kEditorFooter), LeftAndRight("Alt-2", c.block, kEditorFooter.width));
        const int blockLength = static_cast<int>(c.block.size());
        EXPECT_EQ(
            Attrs(result, kEditorFooter),
            Colours(kEditorFooter.width, kFooterPlain,
                    {{kEditorFooter.width - blockLength, Repeat(kFooterBright, blockLength)}}));
    }
}

// "#65 [41h]": the numbers and the blank after the decimal one stand out.
TEST(PanelFooters, ACharacterCodeHighlightsItsNumbers) {
    const testsupport::TempDir dir;
    const testsupport::DriveResult result = Drive(dir, "Down Down Down Down Right");
    const int at = kTableFooter.width - 9;
    const std::string highlighted = Repeat(kFooterPlain, 1) + Repeat(kFooterBright, 3) +
                                    Repeat(kFooterPlain, 1) + Repeat(kFooterBright, 2) +
                                    Repeat(kFooterPlain, 2);
    EXPECT_EQ(Attrs(result, kTableFooter),
              Colours(kTableFooter.width, kFooterPlain, {{at, highlighted}}));
}

// The sample footer shows the code under the sample cursor only while the sample panel has the
// focus.
TEST(PanelFooters, TheSampleFooterShowsTheCodeUnderTheCursorWhileFocused) {
    struct Case {
        std::string keys;
        std::string code;
    };
    const Case cases[] = {
        {"", ""},
        {"Alt+3", "0 [00h]"},
        {R"(Alt+3 "A" Left)", "65 [41h]"},
        {R"(Alt+3 "A" Left Alt+1)", ""},
        {R"(Alt+3 "A" Left Alt+1 Alt+3)", "65 [41h]"},
        {R"(Alt+3 "AB" Home Del)", "66 [42h]"},
        {R"(Alt+3 "A" Left Ctrl+Y)", "0 [00h]"},
        {R"(Alt+3 "A" Left Ctrl+Enter)", "0 [00h]"},
        {R"(Alt+3 "A" Left Ctrl+Enter Ctrl+Y)", "65 [41h]"},
        {R"(Alt+1 Right Right Alt+3 Enter Left)", "2 [02h]"},
        {R"(Alt+1 Down Down Down Down Right +shift Right -shift Alt+3 Enter)", "65 [41h]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const testsupport::TempDir dir;
        const testsupport::DriveResult result = Drive(dir, c.keys);
        EXPECT_EQ(Text(result, kSampleFooter), LeftAndRight("Alt-3", c.code, kSampleFooter.width));
    }
    const testsupport::TempDir dir;
    const testsupport::DriveResult result = Drive(dir, R"(Alt+3 "A" Left)");
    const int at = kSampleFooter.width - 8;
    const std::string highlighted = Repeat(kFooterBright, 2) + Repeat(kFooterPlain, 2) +
                                    Repeat(kFooterBright, 2) + Repeat(kFooterPlain, 2);
    EXPECT_EQ(Attrs(result, kSampleFooter),
              Colours(kSampleFooter.width, kFooterBright,
                      {{0, Repeat(kFooterPlain, 5)}, {at, highlighted}}));
}

// The source header names where the font came from, one column before its end, and shows the
// modified mark from the first edit on; the height header shows the height.
TEST(PanelHeaders, TheFontHeadersShowSourceHeightAndModifiedMark) {
    struct Case {
        std::string file;  // a font file to start with, in the fonts folder; none: the adapter's
        int height;
        std::string keys;
        std::string source;
        std::uint8_t sourceColour;
        bool modified;
        // The current glyph differs from the file's: the height header says "изменён".
        bool currentChanged;
    };
    const Case cases[] = {
        {"", 16, "", "BIOS", kHeaderBright, false, false},
        {"", 16, "Enter Space", "BIOS", kHeaderBright, true, true},
        {"MY.FNT", 16, "", "MY.FNT", kHeaderPlain, false, false},
        {"MY.FNT", 16, "Down Enter Right", "MY.FNT", kHeaderPlain, false, false},
        {"MY.FNT", 16, "Enter Space", "MY.FNT", kHeaderPlain, true, true},
        // Inverted twice: modified in the history, and yet as in the file.
        {"SMALL.FNT", 8, "Alt+2 Alt+I Alt+I", "SMALL.FNT", kHeaderPlain, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.keys);
        const testsupport::TempDir dir;
        std::vector<std::string> arguments;
        if (!c.file.empty()) {
            dir.WriteFile("fonts/" + c.file, testsupport::DistinctFont(c.height));
            arguments.push_back("fonts/" + c.file);
        }
        const testsupport::DriveResult result = Drive(dir, c.keys, arguments);
        std::string source = RightAligned(c.source, kFontSourceHeader.width, 1);
        std::string sourceColours =
            Colours(kFontSourceHeader.width, kHeaderPlain,
                    {{kFontSourceHeader.width - 1 - static_cast<int>(c.source.size()),
                      Repeat(c.sourceColour, static_cast<int>(c.source.size()))}});
        if (c.modified) {
            source[1] = '\x0F';
            sourceColours[1] = static_cast<char>(kHeaderBright);
        }
        EXPECT_EQ(Text(result, kFontSourceHeader), source);
        EXPECT_EQ(Attrs(result, kFontSourceHeader), sourceColours);
        const std::string size = "8x" + std::to_string(c.height);
        std::string sizeText = RightAligned(size, kFontHeightHeader.width, 1);
        std::string sizeColours = Repeat(kHeaderPlain, kFontHeightHeader.width);
        if (c.currentChanged) {
            const std::string changed("изменён"_866);
            sizeText.replace(1, changed.size(), changed);
            sizeColours.replace(1, changed.size(), Repeat(kHeaderBright, 7));
        }
        EXPECT_EQ(Text(result, kFontHeightHeader), sizeText);
        EXPECT_EQ(Attrs(result, kFontHeightHeader), sizeColours);
    }
}

TEST(PanelHeaders, TheSampleTitleEndsOneColumnBeforeItsEdge) {
    const testsupport::TempDir dir;
    const testsupport::DriveResult result = Drive(dir, "");
    const std::string_view title = "ПРОБА"_866;
    EXPECT_EQ(Text(result, kSampleTitleHeader), RightAligned(title, kSampleTitleHeader.width, 1));
    EXPECT_EQ(Attrs(result, kSampleTitleHeader),
              Colours(kSampleTitleHeader.width, kHeaderPlain,
                      {{kSampleTitleHeader.width - 1 - 5, Repeat(kHeaderBright, 5)}}));
}

}  // namespace
}  // namespace korvelin
