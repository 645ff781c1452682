// Opening the editor on the font named on the command line: the font is taken only when the file
// is read whole, the notice is on screen while it is read, and the Shift keys cannot paint into it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "platform/dos/dos.h"
#include "platform/pc/cp866.h"
#include "platform/pc/machine.h"
#include "platform/pc/rom_fonts.h"
#include "support/drive_session.h"
#include "support/screen_map.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

using namespace testsupport::screen_map;
constexpr int kSourceHeaderLeft = 1;
constexpr int kSourceHeaderWidth = 33;

// A bank with the first `height` rows of each slot from `font` and zeros below.
std::string FontInBank(const std::string& font, int height) {
    std::string bank(8192, '\0');
    for (std::size_t code = 0; code < 256; ++code) {
        bank.replace(
            code * 32, static_cast<std::size_t>(height),
            font.substr(code * static_cast<std::size_t>(height), static_cast<std::size_t>(height)));
    }
    return bank;
}

std::string BuiltInFontBank() {
    return FontInBank(std::string(pc::kRomFont8x16.begin(), pc::kRomFont8x16.end()), 16);
}

bool ScreenShows(const DriveResult& result, const std::string& text) {
    for (int row = 0; row < 25; ++row) {
        if (result.Text(row, 0, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string SourceHeader(const DriveResult& result) {
    return result.Text(kSourceHeaderRow, kSourceHeaderLeft, kSourceHeaderWidth);
}

struct RefusedCase {
    std::string name;
    std::vector<std::string> faults;  // --fail-io rules; the command line's own tests open twice
    std::vector<std::string> messageLines;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.name;
}

class RefusedStartupFontTest : public testing::TestWithParam<RefusedCase> {};

// A file that passed the command line's tests and then vanished, or could no longer be read
// whole, leaves the adapter's font in the editor, without a name, and says so once the screen is
// up. The message names the file as it was typed, not by its DOS alias.
TEST_P(RefusedStartupFontTest, KeepsTheAdaptersFont) {
    TempDir dir;
    dir.WriteFile("my-font.fnt", DistinctFont(16));
    std::vector<std::string> driveOptions;
    for (const std::string& fault : GetParam().faults) {
        driveOptions.insert(driveOptions.end(), {"--fail-io", fault});
    }
    for (const bool dismissed : {false, true}) {
        SCOPED_TRACE(dismissed ? "after Esc" : "with the message up");
        const DriveResult result =
            RunDrive(dir, dismissed ? "Esc" : "", {"my-font.fnt"}, driveOptions);
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_TRUE(result.bank0 == BuiltInFontBank()) << "bank 0 does not hold the adapter's font";
        for (const std::string& line : GetParam().messageLines) {
            EXPECT_EQ(ScreenShows(result, line), !dismissed) << cp866::ToUtf8(line);
        }
        if (dismissed) {
            EXPECT_NE(SourceHeader(result).find("BIOS"), std::string::npos) << SourceHeader(result);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedStartupFontTest,
    testing::Values(RefusedCase{"Vanished",
                                {"open:call=3", "open:call=4"},
                                {std::string(" Файл MY-FONT.FNT"_866),
                                 std::string(" не найден."_866)}},
                    RefusedCase{"NoLongerWhole",
                                {"read:after=100"},
                                {std::string(" Ошибка чтения файла MY-FONT.FNT."_866)}}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(StartupFontLoadTest, TakesAReadableFontWithItsName) {
    TempDir dir;
    dir.WriteFile("F8.FNT", DistinctFont(8));
    const DriveResult result = RunDrive(dir, "", {"f8.fnt"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(result.bank0 == FontInBank(DistinctFont(8), 8));
    EXPECT_NE(SourceHeader(result).find("F8.FNT"), std::string::npos) << SourceHeader(result);
}

// Runs the program in the test's own process on an emulated PC, so that a test can hold a Shift
// key before the program starts and look at the screen while a file is read. It stops the
// program at its first wait for input.
class WatchingFrontEnd : public pc::FrontEnd {
  public:
    void Idle(pc::Machine& machine) override {
        const auto bank = machine.Vga().generator.Bank(0);
        bank0AtFirstWait.assign(bank.begin(), bank.end());
        throw pc::Halt{};
    }
    void Present(pc::Machine& machine) override { presented.push_back(machine.Vga().text); }

    std::string bank0AtFirstWait;
    std::vector<pc::TextMemory> presented;
};

void RunInProcess(const TempDir& dir, const std::vector<std::string>& arguments,
                  WatchingFrontEnd& frontEnd, std::uint8_t shiftFlags = 0) {
    pc::Machine machine;
    machine.AttachFrontEnd(&frontEnd);
    machine.Keys().SetShiftFlags(shiftFlags);
    std::ostringstream output;
    dos::Dos dos(dir.Path(), arguments, output);
    EXPECT_THROW(ProgramMain(machine, dos), pc::Halt);
}

// A Shift key held while the font is loaded must not paint into it: the editor's marker goes to
// the top-left corner and the table's block collapses without the line drawing of Shift.
TEST(StartupFontLoadTest, ShiftHeldThroughTheLoadLeavesTheFontAsTheFileHoldsIt) {
    TempDir dir;
    std::string font = DistinctFont(16);
    font[0] = '\xFF';  // every pixel of code 0's top row set, so a painted one shows
    dir.WriteFile("FONT.FNT", font);
    for (const std::uint8_t shift : {0x01, 0x02, 0x03}) {
        SCOPED_TRACE(static_cast<int>(shift));
        WatchingFrontEnd frontEnd;
        RunInProcess(dir, {"font.fnt"}, frontEnd, shift);
        EXPECT_TRUE(frontEnd.bank0AtFirstWait == FontInBank(font, 16));
    }
}

// While the file is read the notice stands centred on the workspace in a frame of the interface
// bank, its shadow two columns right and one row down.
TEST(StartupFontLoadTest, TheBusyNoticeIsOnScreenWhileTheFileIsRead) {
    TempDir dir;
    dir.WriteFile("FONT.FNT", DistinctFont(16));
    WatchingFrontEnd frontEnd;
    RunInProcess(dir, {"font.fnt"}, frontEnd);
    ASSERT_EQ(frontEnd.presented.size(), 1u);
    const pc::TextMemory& screen = frontEnd.presented.front();

    const std::string text(" Загpузка фонта из FONT.FNT"_866);
    const int width = static_cast<int>(text.size()) - 1 + 4;
    const int left = (80 - width) / 2;
    const int top = (24 - 3) / 2;
    const auto character = [&](int row, int column) { return screen.At(row, column).character; };
    const auto attribute = [&](int row, int column) { return screen.At(row, column).attribute; };
    constexpr std::uint8_t kFrame = 0xCF;
    constexpr std::uint8_t kText = 0xCD;

    EXPECT_EQ(character(top, left), 0xC4);
    EXPECT_EQ(character(top, left + 1), 0xC2);
    EXPECT_EQ(character(top, left + width - 1), 0xC5);
    EXPECT_EQ(character(top + 1, left), 0xC1);
    EXPECT_EQ(character(top + 1, left + width - 1), 0xC0);
    EXPECT_EQ(character(top + 2, left), 0xC6);
    EXPECT_EQ(character(top + 2, left + width - 2), 0xC3);
    EXPECT_EQ(character(top + 2, left + width - 1), 0xC7);
    for (int column = left; column < left + width; ++column) {
        EXPECT_EQ(attribute(top, column), kFrame) << "column " << column;
        EXPECT_EQ(attribute(top + 2, column), kFrame) << "column " << column;
    }
    std::string shown;
    for (int column = left + 1; column < left + width - 1; ++column) {
        shown += static_cast<char>(character(top + 1, column));
    }
    EXPECT_EQ(shown, text + " ");
    EXPECT_EQ(attribute(top + 1, left + 2), kText);
    // The shadow starts two columns right of the box on its second row and runs one row below
    // it; the cell under the box's second column is not shaded.
    for (const auto& [row, column] :
         {std::pair{top + 1, left + width}, std::pair{top + 3, left + 2},
          std::pair{top + 3, left + width + 1}}) {
        SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
        const std::uint8_t shade = attribute(row, column);
        EXPECT_TRUE(shade == 0x01 || shade == 0x0A) << static_cast<int>(shade);
    }
    EXPECT_NE(attribute(top + 3, left + 1), 0x01);
    EXPECT_NE(attribute(top + 3, left + 1), 0x0A);
}

}  // namespace
}  // namespace korvelin
