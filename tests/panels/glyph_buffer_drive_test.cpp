// The internal buffer through korvelin-drive: Ctrl-Ins copies the table's block, Shift-Ins lays it
// over another block, Alt-= combines it with the block through the overlay dialog, and the buffer
// keeps its glyphs across a change of the height.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pc/cp866.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"
#include "table_editor_fixture.h"

namespace tabletest {
namespace {

using namespace cp866::literals;

std::string Repeat(const std::string& key, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) {
        script += key + " ";
    }
    return script;
}

// From anywhere in the table: the block of `count` codes from `first`.
std::string Block(int first, int count) {
    return "Ctrl+PgUp " + Repeat("Down", first / 16) + Repeat("Right", first % 16) + "+shift " +
           Repeat("Right", count - 1) + "-shift ";
}

// F4 from `from` lines to `to`: the selector steps one line a key.
std::string NewHeight(int from, int to) {
    return "F4 " + Repeat(to < from ? "Up" : "Down", to < from ? from - to : to - from) + "Enter ";
}

enum class Rule { Copy, Or, And, Xor, Not };

// A slot after the run: the file's glyph `code` combined with the file's glyph `from`.
struct Laid {
    int from;
    Rule rule;
};

std::uint8_t Combined(std::uint8_t slot, std::uint8_t buffer, Rule rule) {
    switch (rule) {
        case Rule::Or:
            return slot | buffer;
        case Rule::And:
            return slot & buffer;
        case Rule::Xor:
            return slot ^ buffer;
        case Rule::Not:
            return static_cast<std::uint8_t>(slot & ~buffer);
        case Rule::Copy:
            break;
    }
    return buffer;
}

struct BufferCase {
    std::string name;
    std::string keys;
    int fileHeight;
    int rows;  // the rows of the file's glyphs that the run keeps
    std::map<int, Laid> laid;
    bool modified;
};

std::ostream& operator<<(std::ostream& out, const BufferCase& c) {
    return out << c.name;
}

// The file's glyphs cut to `rows` rows, as bank 0 holds them, with the slots of `laid` combined.
std::string ExpectedBank(const BufferCase& c) {
    const std::string file = FontSlots(c.fileHeight);
    std::string bank(file.size(), '\0');
    for (std::size_t code = 0; code < 256; ++code) {
        bank.replace(code * 32, static_cast<std::size_t>(c.rows),
                     file.substr(code * 32, static_cast<std::size_t>(c.rows)));
    }
    const std::string cut = bank;
    for (const auto& [code, laid] : c.laid) {
        for (std::size_t row = 0; row < static_cast<std::size_t>(c.rows); ++row) {
            const std::size_t at = static_cast<std::size_t>(code) * 32 + row;
            const auto slot = static_cast<std::uint8_t>(cut[at]);
            const auto buffer =
                static_cast<std::uint8_t>(cut[static_cast<std::size_t>(laid.from) * 32 + row]);
            bank[at] = static_cast<char>(Combined(slot, buffer, laid.rule));
        }
    }
    return bank;
}

bool ShowsModifiedMark(const testsupport::DriveResult& result) {
    return result.Char(kSourceHeaderRow, 2) == kModifiedMark;
}

// Copies 65 and 66, then combines them with 100 and 101 in the mode chosen by `downs` presses.
std::string OverlayOntoHundred(int downs) {
    return Block(65, 2) + "Ctrl+Ins " + Block(100, 2) + "Alt+= " + Repeat("Down", downs) + "Enter";
}

const std::string kCopyABC = Block(65, 3) + "Ctrl+Ins ";

class BufferTest : public testing::TestWithParam<BufferCase> {};

// Every slot of bank 0 is checked, so a paste that reaches past the block, into rows below the
// height or into the wrong code shows.
TEST_P(BufferTest, LaysTheBufferOverTheBlock) {
    const BufferCase& c = GetParam();
    SCOPED_TRACE("keys: " + c.keys);
    const testsupport::DriveResult result = RunOnFont(c.keys, c.fileHeight);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const std::string expected = ExpectedBank(c);
    ASSERT_EQ(result.bank0.size(), expected.size());
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(result.Glyph(result.bank0, code), expected.substr(code * 32, 32))
            << "slot " << code;
    }
    EXPECT_EQ(ShowsModifiedMark(result), c.modified);
}

const std::map<int, Laid> kNothingLaid;

const std::map<int, Laid> kCopiedToHundred = {
    {100, {65, Rule::Copy}}, {101, {66, Rule::Copy}}, {102, {67, Rule::Copy}},
    {103, {65, Rule::Copy}}, {104, {66, Rule::Copy}}, {105, {67, Rule::Copy}},
    {106, {65, Rule::Copy}},
};

const std::map<int, Laid> kFirstOnHundred = {{100, {65, Rule::Copy}}};

// 65 and 66 laid over 100 and 101.
std::map<int, Laid> OverHundred(Rule rule) {
    return {{100, {65, rule}}, {101, {66, rule}}};
}

std::map<int, Laid> OverItself(Rule rule) {
    return {{65, {65, rule}}, {66, {66, rule}}};
}

const std::string kCopyAB = Block(65, 2) + "Ctrl+Ins ";

INSTANTIATE_TEST_SUITE_P(
    Pastes, BufferTest,
    testing::Values(BufferCase{"three glyphs repeat over seven codes",
                               kCopyABC + Block(100, 7) + "Shift+Ins", 8, 8, kCopiedToHundred,
                               true},
                    BufferCase{"five glyphs onto one code give the first",
                               Block(65, 5) + "Ctrl+Ins " + Block(100, 1) + "Shift+Ins", 8, 8,
                               kFirstOnHundred, true},
                    BufferCase{"a paste from the editor",
                               kCopyABC + Block(100, 2) + "Enter Shift+Ins", 8, 8,
                               OverHundred(Rule::Copy), true},
                    BufferCase{"a copy in the editor, an overlay from the sample text",
                               Block(65, 2) + "Enter Ctrl+Ins Alt+1 " + Block(100, 2) +
                                   "Alt+3 Alt+= Down Enter",
                               8, 8, OverHundred(Rule::And), true},
                    BufferCase{"a copy changes nothing", kCopyABC, 8, 8, kNothingLaid, false},
                    BufferCase{"an empty buffer pastes nothing", Block(65, 3) + "Shift+Ins", 8, 8,
                               kNothingLaid, false}));

INSTANTIATE_TEST_SUITE_P(
    Overlays, BufferTest,
    testing::Values(
        BufferCase{"OR", OverlayOntoHundred(0), 8, 8, OverHundred(Rule::Or), true},
        BufferCase{"AND", OverlayOntoHundred(1), 8, 8, OverHundred(Rule::And), true},
        BufferCase{"XOR", OverlayOntoHundred(2), 8, 8, OverHundred(Rule::Xor), true},
        BufferCase{"NOT", OverlayOntoHundred(3), 8, 8, OverHundred(Rule::Not), true},
        BufferCase{"NOT at 16 lines", OverlayOntoHundred(3), 16, 16, OverHundred(Rule::Not), true},
        BufferCase{"OR with itself still marks the font", kCopyAB + "Alt+= Enter", 8, 8,
                   kNothingLaid, true},
        BufferCase{"XOR with itself clears", kCopyAB + "Alt+= Down Down Enter", 16, 16,
                   OverItself(Rule::Xor), true},
        BufferCase{"NOT with itself clears", kCopyAB + "Alt+= Up Enter", 8, 8,
                   OverItself(Rule::Not), true},
        BufferCase{"Esc in the dialog", kCopyAB + Block(100, 2) + "Alt+= Down Esc", 8, 8,
                   kNothingLaid, false},
        BufferCase{"Откат in the dialog", kCopyAB + Block(100, 2) + "Alt+= Down Tab Tab Space", 8,
                   8, kNothingLaid, false}));

// The buffer outlives a change of the height. Lowering it cuts the buffer's glyphs as well, so
// that raising it again and pasting brings back no row the font lost.
INSTANTIATE_TEST_SUITE_P(Heights, BufferTest,
                         testing::Values(BufferCase{"copy at 16, paste at 8",
                                                    kCopyAB + NewHeight(16, 8) + Block(100, 2) +
                                                        "Shift+Ins",
                                                    16, 8, OverHundred(Rule::Copy), true},
                                         BufferCase{"copy at 16, paste after 8 and back to 16",
                                                    kCopyAB + NewHeight(16, 8) + NewHeight(8, 16) +
                                                        Block(100, 2) + "Shift+Ins",
                                                    16, 8, OverHundred(Rule::Copy), true}));

// A font loaded after the copy takes the buffer's glyphs up to its own height: a paste leaves
// nothing of the 16-line glyphs below row 8, and an overlay works on rows 0 to 7 alone.
TEST(BufferCarry, GlyphsCopiedAtSixteenLinesArriveInAnEightLineFontCutToItsHeight) {
    struct CarryCase {
        std::string name;
        std::string laying;
        Rule rule;
    };
    const std::string sixteen = testsupport::DistinctFont(16);
    for (const CarryCase& c : std::vector<CarryCase>{{"paste", "Shift+Ins", Rule::Copy},
                                                     {"OR", "Alt+= Enter", Rule::Or}}) {
        SCOPED_TRACE(c.name);
        const testsupport::TempDir dir;
        dir.WriteFile("FONT.FNT", sixteen);
        dir.WriteFile("EIGHT.FNT", testsupport::DistinctFont(8));
        const testsupport::DriveResult result = testsupport::RunDrive(
            dir, kCopyAB + R"(F3 "eight.fnt" Enter )" + Block(100, 2) + c.laying, {"FONT.FNT"});
        ASSERT_EQ(result.exitCode, 0) << result.standardError;

        std::string expected = FontSlots(8);
        for (const auto& [code, from] : {std::pair{100, 65}, std::pair{101, 66}}) {
            for (std::size_t row = 0; row < 8; ++row) {
                const std::size_t at = static_cast<std::size_t>(code) * 32 + row;
                expected[at] = static_cast<char>(Combined(
                    static_cast<std::uint8_t>(expected[at]),
                    static_cast<std::uint8_t>(sixteen[static_cast<std::size_t>(from) * 16 + row]),
                    c.rule));
            }
        }
        for (int code = 0; code < 256; ++code) {
            EXPECT_EQ(result.Glyph(result.bank0, code), expected.substr(code * 32, 32))
                << "slot " << code;
        }
        EXPECT_TRUE(ShowsModifiedMark(result));
    }
}

bool ScreenShows(const testsupport::DriveResult& result, std::string_view text) {
    for (int row = 0; row < 25; ++row) {
        if (result.Text(row, 0, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Alt-= with an empty buffer says so instead of asking, and the answer leaves everything as it was.
TEST(BufferOverlay, AnEmptyBufferIsReported) {
    const testsupport::DriveResult before = RunOnFont(Block(65, 2), 8);
    const testsupport::DriveResult shown = RunOnFont(Block(65, 2) + "Alt+=", 8);
    ASSERT_EQ(shown.exitCode, 0) << shown.standardError;
    EXPECT_TRUE(ScreenShows(shown, "СООБЩЕНИЕ"_866));
    EXPECT_TRUE(ScreenShows(shown, "Внутpенний буфеp пуст."_866));
    EXPECT_TRUE(ScreenShows(shown, "Пpодолжить"_866));
    EXPECT_FALSE(ScreenShows(shown, "НАЛОЖИТЬ ИЗ БУФЕPА"_866));

    const testsupport::DriveResult answered = RunOnFont(Block(65, 2) + "Alt+= Enter", 8);
    ASSERT_EQ(answered.exitCode, 0) << answered.standardError;
    EXPECT_TRUE(answered.cells == before.cells);
    EXPECT_TRUE(answered.bank0 == FontSlots(8));
    EXPECT_FALSE(ShowsModifiedMark(answered));
}

// The 24 x 8 dialog centred on the 80 x 24 desktop stands at column 28, row 9.
constexpr int kDialogLeft = 28;
constexpr int kDialogTop = 9;
constexpr int kDialogWidth = 24;

std::string Cells(std::uint8_t glyph, int count) {
    return std::string(static_cast<std::size_t>(count), static_cast<char>(glyph));
}

std::string Padded(std::string_view text, int width) {
    std::string padded(text);
    padded.resize(static_cast<std::size_t>(width), ' ');
    return padded;
}

// Title, label, the four items in two columns with OR chosen and focused, and the two buttons on
// the bottom frame row, "Готово" the default.
TEST(BufferOverlay, DialogShowsTheFourOperationsWithOrChosen) {
    const testsupport::DriveResult result = RunOnFont("Ctrl+Ins Alt+=", 8);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const std::vector<std::string> text = {
        Padded("    НАЛОЖИТЬ ИЗ БУФЕPА"_866, kDialogWidth),
        "\xC4" + Cells(0xC2, 22) + "\xC5",
        "\xC1  " + Padded("Тип опеpации"_866, 20) + "\xC0",
        "\xC1  (\x07) OR   ( ) XOR    \xC0",
        "\xC1  ( ) AND  ( ) NOT    \xC0",
        "\xC1   \xCA" + Cells(0xC3, 8) + "\xCB\xCA" + Cells(0xC3, 7) + "\xCB\xC0",
        "\xC1   \xC0 " + std::string("Готово"_866) + " \xC1\xC0 " + std::string("Откат"_866) +
            " \xC1\xC0",
        "\xC6\xC3\xC3\xC3\xCC" + Cells(0xD0, 8) + "\xCD\xCC" + Cells(0xD0, 7) + "\xCD\xC7",
    };
    const std::string frame = Cells(0x2F, kDialogWidth);
    const std::string items = Cells(0x2F, 2) + Cells(0x6E, 20) + Cells(0x2F, 2);
    const std::vector<std::string> attributes = {
        Cells(0xFD, kDialogWidth),
        frame,
        frame,
        Cells(0x2F, 2) + Cells(0x68, 9) + Cells(0x6E, 11) + Cells(0x2F, 2),
        items,
        frame,
        Cells(0x2F, 5) + Cells(0x2D, 8) + Cells(0x2F, 2) + Cells(0x2E, 7) + Cells(0x2F, 2),
        frame,
    };
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE("dialog row " + std::to_string(row));
        EXPECT_EQ(result.Text(kDialogTop + row, kDialogLeft, kDialogWidth),
                  text[static_cast<std::size_t>(row)]);
        EXPECT_EQ(result.Attrs(kDialogTop + row, kDialogLeft, kDialogWidth),
                  attributes[static_cast<std::size_t>(row)]);
    }
}

}  // namespace
}  // namespace tabletest
