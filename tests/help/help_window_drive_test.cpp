// The help window and the topic list as the user sees them, one korvelin-drive run per case. What
// the window should show is taken from the help block compiled into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_catalog.h"
#include "help/help_line.h"
#include "help/help_object_types.h"
#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DriveResult;

// The help window (7, 2)-(72, 22) and its text area (8, 4)-(71, 21).
constexpr int kWindowLeft = 7;
constexpr int kWindowTop = 2;
// Right and bottom lie one past the window: its columns are 7 to 71 and its rows 2 to 21.
constexpr int kWindowRight = 72;
constexpr int kWindowBottom = 22;
constexpr int kTextLeft = 8;
constexpr int kTextTop = 4;
constexpr int kTextWidth = 63;
// Rows 4 to 20; the bottom frame is on row 21.
constexpr int kTextRows = 17;
// The topic list (37, 4)-(76, 20) and its list (37, 6)-(76, 19).
constexpr int kListLeft = 37;
constexpr int kListTop = 4;
constexpr int kListRight = 76;
constexpr int kListRowsTop = 6;
// Rows 6 to 18, with the bottom frame on row 19.
constexpr int kListRows = 13;
using namespace testsupport::screen_map;

// Application entries 37 to 42.
constexpr std::uint8_t kTitleBar = 0xFD;
constexpr std::uint8_t kFrameLines = 0xCF;
constexpr std::uint8_t kText = 0xCD;
// The same value as the frame lines, so highlighted cells can be told apart by colour just within
// the text area.
constexpr std::uint8_t kHighlight = 0xCF;
constexpr std::uint8_t kSelected = 0x3F;
constexpr std::uint8_t kShadowBright = 0x0A;
constexpr std::uint8_t kShadowDark = 0x01;

constexpr std::uint8_t kRuleGlyph = 0xD6;

// The count must not be negative, as it is converted to an unsigned size.
std::string Repeat(int count, std::uint8_t character) {
    return std::string(static_cast<std::size_t>(count), static_cast<char>(character));
}

// The help index and topics as the program reads them.
class CompiledHelp {
  public:
    // Opens the block with the default reader, so the expected texts follow the help text when it
    // changes.
    CompiledHelp() {
        RegisterHelpObjectTypes(types_);
        catalog_ = HelpCatalog::Open(std::make_unique<HelpReader>(), types_);
    }

    int EntryCount() const { return static_cast<int>(catalog_->EntryCount()); }
    const CatalogEntry& Entry(int entry) const {
        return catalog_->EntryAt(static_cast<std::size_t>(entry));
    }
    // The entry must be a topic, because a separator has no record to read.
    std::vector<std::optional<std::string>> Lines(int entry) const {
        return catalog_->ReadTopic(Entry(entry))->lines;
    }
    int LineCount(int entry) const { return static_cast<int>(Lines(entry).size()); }
    // The topic with the most lines.
    int Longest() const {
        // Starting at 0 relies on the first entry being a topic. Separators are ruled out before
        // their lines are counted, and of equally long topics the earlier one is kept.
        int longest = 0;
        for (int i = 0; i < EntryCount(); ++i) {
            if (!Entry(i).separator && LineCount(i) > LineCount(longest)) {
                longest = i;
            }
        }
        return longest;
    }
    // The keys that open the topic list and select `entry` in it: Down skips the separators.
    std::string ListKeysTo(int entry) const {
        // The first F1 opens the help window, the second the list, and Ctrl+PgUp goes to entry 0.
        // One Down follows for each topic after that: for entry 4 three of them, since entry 1 is
        // a separator.
        std::string keys = "F1 F1 Ctrl+PgUp";
        for (int i = 1; i <= entry; ++i) {
            if (!Entry(i).separator) {
                keys += " Down";
            }
        }
        return keys;
    }

  private:
    // Declared before the catalog, so it outlives it.
    tk::ObjectRegistry types_;
    std::unique_ptr<HelpCatalog> catalog_;
};

const CompiledHelp& Help() {
    // Read once, on the first call, and shared by the tests of the process.
    static const CompiledHelp help;
    return help;
}

// A row of the text area as the viewer draws a stored line: a blank, then the expanded line,
// every "~" switching the colour and taking no cell.
struct ShownRow {
    // One byte for each cell in both strings, so equal positions describe the same cell.
    std::string text;
    std::string attributes;
};

ShownRow Shown(const std::optional<std::string>& stored) {
    // Starts as a blank row in the text colour, which is already the answer for an empty line or a
    // row below the end of the topic.
    ShownRow row{Repeat(kTextWidth, ' '), Repeat(kTextWidth, kText)};
    if (!stored) {
        return row;
    }
    bool highlighted = false;
    // Cell 0 stays blank, which leaves cells 1 to 62 for the line. "~AB~ c" puts A and B in cells
    // 1 and 2 in the highlight colour and c in cell 4 in the text colour.
    int column = 1;
    for (const char character : ExpandHelpLine(*stored)) {
        if (character == kHelpHighlightMark) {
            highlighted = !highlighted;
        } else if (column < kTextWidth) {
            row.text[static_cast<std::size_t>(column)] = character;
            row.attributes[static_cast<std::size_t>(column)] =
                static_cast<char>(highlighted ? kHighlight : kText);
            ++column;
        }
    }
    return row;
}

// Each run has a temporary directory of its own, so runs do not affect each other. With
// withFontFile a font is written there first and passed as an argument.
DriveResult RunHelp(const std::string& keys, bool withFontFile = false) {
    const testsupport::TempDir dir;
    std::vector<std::string> arguments;
    if (withFontFile) {
        dir.WriteFile("FONT.FNT", testsupport::DistinctFont(16));
        arguments.push_back("FONT.FNT");
    }
    DriveResult result = testsupport::RunDrive(dir, keys, arguments);
    // EXPECT and not ASSERT, because an ASSERT macro cannot be used in a function that returns a
    // value.
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    return result;
}

// With a font file open and edited, Esc asks in a message box whether to save it.
const std::string kSaveQuestion = "Alt+2 Space Esc";
// The export's file dialog refuses a name with a "|" in a message box over the dialog.
const std::string kBadNameBox = R"(F7 Enter "A|B" Enter)";

// The title in the help window's title bar, ending two columns before its right edge.
void ExpectTitle(const DriveResult& result, int entry) {
    const std::string& title = Help().Entry(entry).title;
    // Titles are aligned to the right, so the start depends on the length: the end is column 70,
    // and a title of 20 characters starts at column 50. The two cells after it are checked to be
    // blank.
    const int end = kWindowRight - 2;
    EXPECT_EQ(result.Text(kWindowTop, end - static_cast<int>(title.size()),
                          static_cast<int>(title.size())),
              title);
    EXPECT_EQ(result.Text(kWindowTop, end, 2), "  ");
}

// The text area shows the topic of `entry` from line `topLine` on.
void ExpectPage(const DriveResult& result, int entry, int topLine) {
    const std::vector<std::optional<std::string>> lines = Help().Lines(entry);
    for (int row = 0; row < kTextRows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const int line = topLine + row;
        // Rows below the last line are expected blank, so leftovers of a longer topic would be
        // noticed.
        const ShownRow shown =
            Shown(line < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(line)]
                                                        : std::nullopt);
        EXPECT_EQ(result.Text(kTextTop + row, kTextLeft, kTextWidth), shown.text);
        EXPECT_EQ(result.Attrs(kTextTop + row, kTextLeft, kTextWidth), shown.attributes);
    }
}

// The shadow may have either of two colours, and the tests accept both.
bool IsShadow(std::uint8_t attribute) {
    return attribute == kShadowBright || attribute == kShadowDark;
}

// The keys that lead to a place, and the index entry whose topic F1 must open there.
struct ContextCase {
    const char* where;
    std::string keys;
    int entry;
    bool withFontFile = false;
};

TEST(HelpWindow, F1OpensTheTopicOfTheCurrentContext) {
    // The entry numbers are those of the compiled index. With a message box over the file dialog
    // the topic is 19, that of the box, and not 18: the window on top decides. The save question
    // needs a font file, since it asks about an edited font.
    const std::vector<ContextCase> cases = {
        {"character table", "F1", 8},
        {"glyph editor", "Alt+2 F1", 9},
        {"sample text", "Alt+3 F1", 10},
        {"message box", kSaveQuestion + " F1", 19, true},
        {"font size dialog", "F4 F1", 12},
        {"export dialog", "F7 F1", 14},
        {"file dialog", "F7 Enter F1", 18},
        {"message box over the file dialog", kBadNameBox + " F1", 19},
        {"characters dialog", "Alt+U F1", 16},
    };
    for (const ContextCase& c : cases) {
        SCOPED_TRACE(c.where);
        const DriveResult result = RunHelp(c.keys, c.withFontFile);
        ExpectTitle(result, c.entry);
        ExpectPage(result, c.entry, 0);
    }
}

TEST(HelpWindow, StandsAtItsPlaceWithFrameShadowAndItsStatusLine) {
    const DriveResult result = RunHelp("F1");
    const int width = kWindowRight - kWindowLeft;
    EXPECT_EQ(result.Attrs(kWindowTop, kWindowLeft, width), Repeat(width, kTitleBar));
    EXPECT_EQ(result.Text(kWindowTop + 1, kWindowLeft, width),
              "\xC4" + Repeat(width - 2, 0xC2) + "\xC5");
    // The rows between the line under the title and the bottom frame, 4 to 20.
    for (int row = kWindowTop + 2; row < kWindowBottom - 1; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(result.Char(row, kWindowLeft), 0xC1);
        EXPECT_EQ(result.Char(row, kWindowRight - 1), 0xC0);
        EXPECT_EQ(result.Attr(row, kWindowLeft), kFrameLines);
    }
    EXPECT_EQ(result.Text(kWindowBottom - 1, kWindowLeft, width),
              "\xC6" + Repeat(width - 2, 0xC3) + "\xC7");
    EXPECT_EQ(result.Attrs(kWindowBottom - 1, kWindowLeft, width), Repeat(width, kFrameLines));

    // The shadow trails the window by two columns and one row.
    EXPECT_FALSE(IsShadow(result.Attr(kWindowTop, kWindowRight)));
    // The shadow starts one row below the top of the window, so the title row has none beside it.
    // It covers columns 72 and 73 and must stop before 74.
    for (int row = kWindowTop + 1; row <= kWindowBottom; ++row) {
        SCOPED_TRACE("shadow row " + std::to_string(row));
        EXPECT_TRUE(IsShadow(result.Attr(row, kWindowRight)));
        EXPECT_TRUE(IsShadow(result.Attr(row, kWindowRight + 1)));
        EXPECT_FALSE(IsShadow(result.Attr(row, kWindowRight + 2)));
    }
    // Below the window the shadow starts two columns in: column 8 is still free and column 9 is
    // the first one covered.
    EXPECT_FALSE(IsShadow(result.Attr(kWindowBottom, kWindowLeft + 1)));
    for (int column = kWindowLeft + 2; column < kWindowRight; ++column) {
        EXPECT_TRUE(IsShadow(result.Attr(kWindowBottom, column))) << "column " << column;
    }

    const std::string status(
        " F1  Разделы помощи   Gray+  Следующий pаздел   Gray-  Пpедыдущий   Esc  Откат"_866);
    EXPECT_EQ(result.Text(kStatusRow, 0, static_cast<int>(status.size())), status);
}

// The keys, the topic shown after them and the first visible line of that topic.
struct StepCase {
    std::string keys;
    int entry;
    int topLine = 0;
};

TEST(HelpWindow, GrayPlusAndMinusOrRightAndLeftStepThroughTheIndex) {
    const int last = Help().EntryCount() - 1;
    // The list is used to reach the two ends of the index, whatever topic F1 opened first.
    const std::string first = "F1 F1 Ctrl+PgUp Enter";
    const std::string lastTopic = "F1 F1 Ctrl+PgDn Enter";
    const std::vector<StepCase> cases = {
        {first, 0},
        {first + " Gray+", 2},  // over the separator at 1
        {first + " Gray+ Gray-", 0},
        {first + " Right", 2},
        {first + " Right Left", 0},
        {first + " Down Gray-", 0, 1},  // nothing before the first entry: the page stays
        {lastTopic, last},
        {lastTopic + " Gray+", last},
        {"F1 Gray-", 6},  // from the table's topic, over the separator at 7
        {"F1 Right", 9},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.keys);
        const DriveResult result = RunHelp(c.keys);
        ExpectTitle(result, c.entry);
        ExpectPage(result, c.entry, c.topLine);
    }
}

TEST(HelpWindow, KeysScrollTheTopicAndStopAtItsEnds) {
    const int longest = Help().Longest();
    // The first line of the last full page: a topic of 100 lines would give 83.
    const int lastPage = Help().LineCount(longest) - kTextRows;
    // Two page steps must fit before the last page, or the PgDn PgDn case would be stopped by the
    // end of the topic and not show the full step.
    ASSERT_GT(lastPage, 2 * (kTextRows - 1));
    const std::string open = Help().ListKeysTo(longest) + " Enter";
    // A page step is one row less than the window, 16 lines, so the last line of a page becomes
    // the first of the next.
    const std::vector<StepCase> cases = {
        {open + " Ctrl+PgDn", longest, lastPage},
        {open + " Ctrl+PgDn PgDn", longest, lastPage},
        {open + " Ctrl+PgDn Down", longest, lastPage},
        {open + " Ctrl+PgDn Ctrl+PgUp", longest, 0},
        {open + " PgDn", longest, kTextRows - 1},
        {open + " PgDn PgDn", longest, 2 * (kTextRows - 1)},
        {open + " PgDn PgUp", longest, 0},
        {open + " PgUp", longest, 0},
        {open + " Up", longest, 0},
        {open + " Down Down Up", longest, 1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.keys);
        ExpectPage(RunHelp(c.keys), c.entry, c.topLine);
    }
}

TEST(HelpWindow, ATopicShorterThanTheWindowDoesNotScroll) {
    // The message box topic, reached through the save question, which is why the run needs a font
    // file.
    const int shortTopic = 19;
    // Guards the premise of the test in case the help text grows.
    ASSERT_LT(Help().LineCount(shortTopic), kTextRows);
    for (const std::string keys : {"Down", "PgDn", "Ctrl+PgDn"}) {
        SCOPED_TRACE(keys);
        ExpectPage(RunHelp(kSaveQuestion + " F1 " + keys, true), shortTopic, 0);
    }
}

TEST(HelpWindow, TheLastPageEndsInTheRuleLineAndTheEndMark) {
    const DriveResult result = RunHelp("F1 Ctrl+PgDn");
    // The last two text rows, 19 and 20.
    const int ruleRow = kTextTop + kTextRows - 2;
    // One leading blank, 61 rule characters and one blank fill the 63 cells.
    EXPECT_EQ(result.Text(ruleRow, kTextLeft, kTextWidth), " " + Repeat(61, kRuleGlyph) + " ");
    // The leading blank and the 59 blanks of the end mark give 60; with the two characters and a
    // last blank this is 63 cells.
    EXPECT_EQ(result.Text(ruleRow + 1, kTextLeft, kTextWidth), Repeat(60, ' ') + "\xD8\xD9" + " ");
    EXPECT_EQ(result.Attrs(ruleRow, kTextLeft, kTextWidth), Repeat(kTextWidth, kText));
    EXPECT_EQ(result.Attrs(ruleRow + 1, kTextLeft, kTextWidth), Repeat(kTextWidth, kText));
}

TEST(HelpWindow, HighlightedPartsShowInTheHighlightColour) {
    const int longest = Help().Longest();
    // The first page of one topic and the last page of the longest, so that highlighting is
    // checked on a scrolled page too.
    const struct {
        std::string keys;
        int entry;
        int topLine;
    } pages[] = {
        {"F1", 8, 0},
        {Help().ListKeysTo(longest) + " Enter Ctrl+PgDn", longest,
         Help().LineCount(longest) - kTextRows},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.keys);
        const DriveResult result = RunHelp(page.keys);
        ExpectPage(result, page.entry, page.topLine);
        // The page check alone would also pass on a page without highlighting, so the cells in
        // that colour are counted to show that the test saw some.
        int highlighted = 0;
        for (int row = 0; row < kTextRows; ++row) {
            const std::string attributes = result.Attrs(kTextTop + row, kTextLeft, kTextWidth);
            highlighted += static_cast<int>(
                std::count(attributes.begin(), attributes.end(), static_cast<char>(kHighlight)));
        }
        EXPECT_GT(highlighted, 0) << "the page holds highlighted text";
    }
}

// The topic list's row for `entry` when the list starts at `topItem`.
void ExpectListRow(const DriveResult& result, int topItem, int entry, bool selected) {
    // The entry must be one of the 13 visible ones. With the list starting at 9, entry 21 is on
    // row 6 + 21 - 9 = 18.
    const int row = kListRowsTop + entry - topItem;
    const int width = kListRight - kListLeft;
    const CatalogEntry& item = Help().Entry(entry);
    const std::uint8_t colour = selected ? kSelected : kText;
    // The side lines take the background of the row and the foreground of the frame: 3F in the
    // selected row and CF in the others.
    const auto side = static_cast<std::uint8_t>((colour & 0xF0) | (kFrameLines & 0x0F));
    std::string inside = item.separator ? Repeat(width - 2, kRuleGlyph) : item.title;
    // Pads a shorter title with blanks to the 37 cells between the sides and cuts a longer one.
    inside.resize(static_cast<std::size_t>(width - 2), ' ');
    EXPECT_EQ(result.Text(row, kListLeft, width), "\xC1" + inside + "\xC0") << "entry " << entry;
    EXPECT_EQ(result.Attrs(row, kListLeft, width), std::string(1, static_cast<char>(side)) +
                                                       Repeat(width - 2, colour) +
                                                       std::string(1, static_cast<char>(side)))
        << "entry " << entry;
}

TEST(TopicList, OpensOverTheHelpWindowWithTheShownTopicSelected) {
    const DriveResult result = RunHelp("F1 F1");
    const std::string title("РАЗДЕЛЫ"_866);
    const int titleEnd = kListRight - 2;
    EXPECT_EQ(result.Text(kListTop, titleEnd - static_cast<int>(title.size()),
                          static_cast<int>(title.size())),
              title);
    EXPECT_EQ(result.Attr(kListTop, kListLeft), kTitleBar);
    const int width = kListRight - kListLeft;
    EXPECT_EQ(result.Text(kListTop + 1, kListLeft, width),
              "\xC4" + Repeat(width - 2, 0xC2) + "\xC5");
    // Entry 8 is the topic that F1 opens from the character table. It fits among the first 13
    // entries, so the list is not scrolled.
    for (int entry = 0; entry < kListRows; ++entry) {
        ExpectListRow(result, 0, entry, entry == 8);
    }
    EXPECT_EQ(result.Text(kListRowsTop + kListRows, kListLeft, width),
              "\xC6" + Repeat(width - 2, 0xC3) + "\xC7");
    EXPECT_TRUE(IsShadow(result.Attr(kListTop + 1, kListRight)));
    ExpectTitle(result, 8);  // the help window stays under the list

    const std::string status(" Space  Войти в pаздел   Esc  Откат"_866);
    EXPECT_EQ(result.Text(kStatusRow, 0, static_cast<int>(status.size())), status);
}

// The keys, the entry selected after them and the first entry visible in the list.
struct ListCase {
    std::string keys;
    int selected;
    int topItem = 0;
};

TEST(TopicList, UpAndDownSkipTheSeparatorsAndTheListScrolls) {
    // Entry 21 with the compiled index, so the list scrolled to its end starts at 21 - 13 + 1 = 9.
    const int last = Help().EntryCount() - 1;
    // A page step is 12 entries and stops at the ends: 0 goes to 12, then to 21. From 8 it reaches
    // 20, a separator, and goes on to 21. From 19 a step up reaches 7, a separator, and goes on to
    // 6, which also becomes the top of the list.
    const std::vector<ListCase> cases = {
        {"F1 F1 Up", 6},
        {"F1 F1 Down Down Down", 12},
        {"F1 F1 Ctrl+PgUp Up", 0},
        {"F1 F1 Ctrl+PgUp Down", 2},
        {"F1 F1 Ctrl+PgDn", last, last - kListRows + 1},
        {"F1 F1 Ctrl+PgDn Down", last, last - kListRows + 1},
        {"F1 F1 Ctrl+PgDn Ctrl+PgUp", 0},
        {"F1 F1 Ctrl+PgUp PgDn", 12},
        {"F1 F1 Ctrl+PgUp PgDn PgDn", last, last - kListRows + 1},
        {"F1 F1 Ctrl+PgDn PgUp", 9, 9},
        // A page step onto a separator goes one entry further in its direction.
        {"F1 F1 PgDn", last, last - kListRows + 1},
        {"F1 F1 Ctrl+PgDn Up PgUp", 6, 6},
        // The list opens on the topic shown, scrolled into view.
        {"F1 F1 Ctrl+PgDn Enter F1", last, last - kListRows + 1},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.keys);
        const DriveResult result = RunHelp(c.keys);
        // Checks all visible rows, so a second row left in the selected colour would fail as well.
        for (int entry = c.topItem; entry < c.topItem + kListRows; ++entry) {
            ExpectListRow(result, c.topItem, entry, entry == c.selected);
        }
    }
}

TEST(TopicList, EnterAndSpaceOpenTheTopicAndEscKeepsTheOldOne) {
    // Enter and Space replace the topic and show it from its first line. After Esc the moves made
    // in the list have no effect, and the old topic keeps its scroll position.
    const std::vector<StepCase> cases = {
        {"F1 F1 Up Enter", 6},          {"F1 F1 Up Space", 6}, {"F1 F1 Up Esc", 8},
        {"F1 Down F1 Up Up Esc", 8, 1},  // the old topic keeps its page
        {"F1 F1 Ctrl+PgUp Enter", 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.keys);
        const DriveResult result = RunHelp(c.keys);
        ExpectTitle(result, c.entry);
        ExpectPage(result, c.entry, c.topLine);
    }
}

TEST(TopicList, F1InTheListDoesNothing) {
    // Compares the cells of the whole screen with a run without the last F1. The Down before it
    // moves the selection, so a list opened again on the shown topic would be noticed.
    EXPECT_EQ(RunHelp("F1 F1 Down F1").cells, RunHelp("F1 F1 Down").cells);
}

TEST(HelpWindow, EscLeavesTheDialogsUnderItAsTheyWere) {
    // A second run without the help window gives the expected screen. Equal cells show that
    // closing the help restored all it had covered, its shadow included.
    EXPECT_EQ(RunHelp(kSaveQuestion + " F1 Esc", true).cells, RunHelp(kSaveQuestion, true).cells);
    EXPECT_EQ(RunHelp(kBadNameBox + " F1 Esc").cells, RunHelp(kBadNameBox).cells);
}

}  // namespace
}  // namespace korvelin
