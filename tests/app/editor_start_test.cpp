// The editor as it starts: what each font bank holds, how the adapter is set, the first screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"
#include "video/dac_colours.h"
#include "video/interface_glyphs.h"

namespace korvelin {
namespace {

using apptest::BuiltInFontBank;
using apptest::FontInBank;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

// The font a screen driver left on screen (0: the adapter's own) and the font named on the
// command line (0: none).
struct StartCase {
    std::string name;
    int startFontHeight;
    int fileHeight;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    return out << c.name;
}

// A start font that differs from the file's font in every slot.
std::string StartFont(int height) {
    std::string font = DistinctFont(height);
    for (char& byte : font) {
        byte = static_cast<char>(~byte);
    }
    return font;
}

// Bank 1: the font that was on screen, with the interface glyphs over the first 16 rows of
// characters 181 to 223.
std::string ExpectedInterfaceBank(const std::string& startBank) {
    std::string bank = startBank;
    for (int i = 0; i < kInterfaceGlyphCount; ++i) {
        for (int row = 0; row < kInterfaceGlyphHeight; ++row) {
            bank[static_cast<std::size_t>((kFirstInterfaceGlyph + i) * 32 + row)] =
                static_cast<char>(
                    kInterfaceGlyphs[static_cast<std::size_t>(i * kInterfaceGlyphHeight + row)]);
        }
    }
    return bank;
}

class EditorStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(EditorStartTest, BanksAndAdapterState) {
    const StartCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> driveOptions;
    std::string startBank = BuiltInFontBank();
    if (c.startFontHeight != 0) {
        dir.WriteFile("START.FNT", StartFont(c.startFontHeight));
        driveOptions = {"--start-font", "START.FNT"};
        // A screen driver loads only the font's rows; the rows below keep the built-in font's.
        startBank = FontInBank(StartFont(c.startFontHeight), c.startFontHeight, startBank);
    }
    std::vector<std::string> arguments;
    std::string workingBank = BuiltInFontBank();
    if (c.fileHeight != 0) {
        dir.WriteFile("FONT.FNT", DistinctFont(c.fileHeight));
        arguments = {"font.fnt"};
        workingBank = FontInBank(DistinctFont(c.fileHeight), c.fileHeight);
    }

    const DriveResult result = RunDrive(dir, "", arguments, driveOptions);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_TRUE(result.bank0 == workingBank) << "bank 0 is not the working font";
    EXPECT_TRUE(result.bank1 == ExpectedInterfaceBank(startBank))
        << "bank 1 is not the start font with the interface glyphs";

    const std::vector<std::pair<std::string, std::string>> screen = {
        {"mode", "3"},          {"rows", "25"},  {"columns", "80"}, {"bank-bit3-clear", "0"},
        {"bank-bit3-set", "1"}, {"blink", "off"}};
    for (const auto& [name, value] : screen) {
        EXPECT_EQ(result.state.at(name), value) << name;
    }
    for (int i = 0; i < kDacColourCount; ++i) {
        EXPECT_EQ(result.state.at("palette-" + std::to_string(i)), std::to_string(i));
        const auto level = [&](int component) {
            return std::to_string(kDacColours[static_cast<std::size_t>(i * 3 + component)]);
        };
        EXPECT_EQ(result.state.at("dac-" + std::to_string(i)),
                  level(0) + " " + level(1) + " " + level(2))
            << "DAC register " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, EditorStartTest,
                         testing::Values(StartCase{"AdapterFont", 0, 0},
                                         StartCase{"DriverFontOf8Lines", 8, 0},
                                         StartCase{"FileOf16Lines", 0, 16},
                                         StartCase{"DriverFontAndFileOf8Lines", 14, 8}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return info.param.name;
                         });

// The banner's texts are the makers' to word; their cells keep their colour.
void MaskBannerProse(DriveResult& result) {
    constexpr int kBannerTextRow = 1;
    for (int column = 0; column < 80; ++column) {
        result.cells[static_cast<std::size_t>((kBannerTextRow * 80 + column) * 2)] = '.';
    }
}

struct FirstScreenCase {
    std::string golden;
    std::vector<std::string> arguments;
};

std::ostream& operator<<(std::ostream& out, const FirstScreenCase& c) {
    return out << c.golden;
}

class FirstScreenTest : public testing::TestWithParam<FirstScreenCase> {};

// Every position, character and attribute of the screen, against a reviewed copy.
TEST_P(FirstScreenTest, MatchesTheGoldenCopy) {
    TempDir dir;
    dir.WriteFile("F14.FNT", DistinctFont(14));
    DriveResult result = RunDrive(dir, "", GetParam().arguments);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    MaskBannerProse(result);
    const std::string picture = apptest::ScreenPicture(result);
    EXPECT_EQ(picture, apptest::Golden(GetParam().golden, picture));
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstScreenTest,
                         testing::Values(FirstScreenCase{"first_screen.txt", {}},
                                         FirstScreenCase{"first_screen_font14.txt", {"f14.fnt"}}),
                         [](const testing::TestParamInfo<FirstScreenCase>& info) {
                             return std::to_string(info.index);
                         });

}  // namespace
}  // namespace korvelin
