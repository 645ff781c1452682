// Files by the names a Linux user has, through korvelin-drive: a tree of long names made here
// (installed console fonts copied under their real names, names with blanks, Cyrillic UTF-8
// names, case twins) loaded, listed, chosen with Enter, saved and refused as the user sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

namespace fs = std::filesystem;
using namespace cp866::literals;
using filetest::FontInBank;
using filetest::HeightHeader;
using filetest::ScreenShows;
using filetest::SourceHeaderName;
using testsupport::ConsoleFontFile;
using testsupport::DistinctFont;
using testsupport::DriveResult;
using testsupport::RunDrive;
using testsupport::TempDir;

// A 16-line gzipped console font of the installed ones: the one copied as Lat2-Terminus16.
const ConsoleFontFile& SixteenLineFont() {
    for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
        if (font.gzipped && font.height == 16 &&
            font.path.filename().string().ends_with(".psf.gz")) {
            return font;
        }
    }
    throw std::runtime_error("no installed 16-line .psf.gz console font");
}

std::string FirstGlyphs(const ConsoleFontFile& font) {
    return font.psf.substr(static_cast<std::size_t>(font.headerSize),
                           static_cast<std::size_t>(256 * font.height));
}

// A DOS path as a key script's string holds it: each "\" doubled.
std::string Typed(std::string_view path) {
    std::string typed = "\"";
    for (const char c : path) {
        typed += c;
        if (c == '\\') {
            typed += '\\';
        }
    }
    return typed + "\"";
}

// The fonts of the tree, each with a height of its own, so that bank 0 tells which one loaded.
struct TreeFont {
    const char* path;  // below C:, UTF-8
    int height;
};
constexpr TreeFont kTreeFonts[] = {
    {"My Fonts/My Font.fnt", 16},
    {"My Fonts/a8.fnt", 8},
    {"шрифты/Курсив жирный.fnt", 14},
    {"twins/Font.fnt", 10},
    {"twins/font.fnt", 12},
    {"twins/Wide Font.fnt", 6},
    {"twins/wide font.fnt", 4},
    {"twins/a8.f08", 5},
    {"twins/a8.f14", 7},
    {"wide/A Font With A Name Wider Than Its Header.fnt", 9},
};

class LongNamesDrive : public testing::Test {
  protected:
    LongNamesDrive() {
        const ConsoleFontFile& lat2 = SixteenLineFont();
        dir.WriteFile("consolefonts/Lat2-Terminus16.psf.gz", ReadBytes(lat2.path));
        // Installed fonts under their own names beside it; their names sort after "Lat2".
        int copied = 0;
        for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
            const std::string name = font.path.filename().string();
            if (copied < 3 && name.front() >= 'a' && name.front() <= 'z') {
                dir.WriteFile("consolefonts/" + name, ReadBytes(font.path));
                ++copied;
            }
        }
        for (const TreeFont& font : kTreeFonts) {
            dir.WriteFile(font.path, DistinctFont(font.height));
        }
        dir.WriteFile("My Fonts/Bad Font.fnt", std::string(1000, 'x'));
    }

    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDir dir;
};

struct LoadCase {
    std::string name;
    std::string keys;
    // The font bank 0 holds at the end: a font of the tree by its height, "lat2", or "" for the
    // adapter's font still there.
    std::string loads;
    std::string header;   // the source header's name, in UTF-8
    std::string message;  // a text on screen at the end, in UTF-8; "" for none
};

std::ostream& operator<<(std::ostream& out, const LoadCase& c) {
    return out << c.name << ": " << c.keys;
}

class LongNamesLoadTest : public LongNamesDrive, public testing::WithParamInterface<LoadCase> {};

TEST_P(LongNamesLoadTest, LoadsWhatTheNameOrTheListEntryNames) {
    const LoadCase& c = GetParam();
    const DriveResult result = RunDrive(dir, c.keys);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    if (c.loads == "lat2") {
        const ConsoleFontFile& lat2 = SixteenLineFont();
        EXPECT_TRUE(result.bank0 == FontInBank(FirstGlyphs(lat2), lat2.height));
    } else if (c.loads.empty()) {
        EXPECT_EQ(HeightHeader(result), "8x16");
    } else {
        const int height = std::stoi(c.loads);
        EXPECT_TRUE(result.bank0 == FontInBank(DistinctFont(height), height));
        EXPECT_EQ(HeightHeader(result), "8x" + c.loads);
    }
    EXPECT_EQ(cp866::ToUtf8(SourceHeaderName(result)), c.header);
    if (!c.message.empty()) {
        EXPECT_TRUE(ScreenShows(result, cp866::FromUtf8(c.message).value())) << "no " << c.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, LongNamesLoadTest,
    testing::Values(
        LoadCase{"ExactLongName", "F3 " + Typed("consolefonts\\Lat2-Terminus16.psf.gz") + " Enter",
                 "lat2", "Lat2-Terminus16.psf.gz", ""},
        LoadCase{"LongNameInAnotherCase",
                 "F3 " + Typed("CONSOLEFONTS\\lat2-terminus16.psf.gz") + " Enter", "lat2",
                 "Lat2-Terminus16.psf.gz", ""},
        LoadCase{"LongWildcardThenEnterOnTheFirstEntry",
                 "F3 " + Typed("consolefonts\\Lat2*") + " Enter Enter", "lat2",
                 "Lat2-Terminus16.psf.gz", ""},
        LoadCase{"NameWithBlanks", "F3 " + Typed("my fonts\\my font.fnt") + " Enter", "16",
                 "My Font.fnt", ""},
        LoadCase{"ExtensionOfTheOnlyMatchingFile", "F3 " + Typed("My Fonts\\a8") + " Enter", "8",
                 "A8.FNT", ""},
        LoadCase{"EightThreeNameInLowerCaseOnDisk", "F3 " + Typed("My Fonts\\A8.FNT") + " Enter",
                 "8", "A8.FNT", ""},
        // The header has room for 29 characters: a longer name is cut and marked.
        LoadCase{"NameWiderThanTheHeader",
                 "F3 " + Typed("wide\\A Font With A Name Wider Than Its Header.fnt") + " Enter",
                 "9", "A Font With A Name Wider Tha\x10", ""},
        LoadCase{"CyrillicName", "F3 " + Typed("ШРИФТЫ\\курсив жирный.fnt") + " Enter", "14",
                 "Курсив жирный.fnt", ""},
        LoadCase{"TwinByItsOwnName", "F3 " + Typed("twins\\font.fnt") + " Enter", "12", "font.fnt",
                 ""},
        LoadCase{"TwinByTheEightThreeName", "F3 " + Typed("twins\\FONT.FNT") + " Enter", "10",
                 "FONT.FNT", ""},
        LoadCase{"LongTwinByItsOwnName", "F3 " + Typed("twins\\wide font.fnt") + " Enter", "4",
                 "wide font.fnt", ""},
        LoadCase{"LongTwinsInAThirdCaseAreNoFile", "F3 " + Typed("twins\\WIDE FONT.FNT") + " Enter",
                 "", "BIOS", "не найден."},
        LoadCase{"TwoFilesMatchTheNameWithoutExtension", "F3 " + Typed("twins\\a8") + " Enter", "",
                 "BIOS", "Файл C:\\TWINS\\A8"},
        // The list: files in byte order (A8.FNT before My Font.fnt), Enter takes the entry.
        LoadCase{"EnterOnAListEntry", "F3 " + Typed("My Fonts\\") + " Enter Enter", "8", "A8.FNT",
                 ""},
        LoadCase{"EnterOnTheNextListEntry", "F3 " + Typed("My Fonts\\") + " Enter Down Down Enter",
                 "16", "My Font.fnt", ""},
        LoadCase{"MovingInTheListFillsTheNameLine",
                 "F3 " + Typed("My Fonts\\") + " Enter Down Down", "", "BIOS", "My Font.fnt"},
        // Enter on the empty name goes to the list; there Enter goes into "My Fonts", then takes
        // A8.FNT.
        LoadCase{"EnterOnADirectoryEntry", "F3 Enter Enter Enter", "8", "A8.FNT", ""},
        LoadCase{"MissingLongNameAsTyped", "F3 " + Typed("My Fonts\\No Such Font.fnt") + " Enter",
                 "", "BIOS", "Файл C:\\My Fonts\\No Such Font.fnt"},
        LoadCase{"WrongFormatByItsLongName", "F3 " + Typed("My Fonts\\bad font.fnt") + " Enter", "",
                 "BIOS", "Файл Bad Font.fnt невеpного фоpмата."},
        LoadCase{"PathTooLong", "F3 " + Typed(std::string(250, 'n') + ".fnt") + " Enter", "",
                 "BIOS", "Слишком длинное имя."}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// The whole walk of a Linux user: from Z:, the host's root, down to the folder by its long
// names, the font seen by its name and loaded with Enter.
TEST_F(LongNamesDrive, WalksFromZToTheFontsFolderAndLoadsTheFontWithEnter) {
    std::string hostPath = (dir.Path() / "consolefonts").string();
    for (char& c : hostPath) {
        if (c == '/') {
            c = '\\';
        }
    }
    const std::string walk = "F3 " + Typed("Z:" + hostPath + "\\") + " Enter";
    const DriveResult listed = RunDrive(dir, walk);
    EXPECT_TRUE(ScreenShows(listed, "Lat2-Terminus16.psf.gz")) << "the name line";
    EXPECT_TRUE(ScreenShows(listed, "Lat2-Terminu\x10")) << "the list";

    const DriveResult loaded = RunDrive(dir, walk + " Enter");
    const ConsoleFontFile& lat2 = SixteenLineFont();
    EXPECT_TRUE(loaded.bank0 == FontInBank(FirstGlyphs(lat2), lat2.height));
    EXPECT_EQ(SourceHeaderName(loaded), "Lat2-Terminus16.psf.gz");
}

TEST_F(LongNamesDrive, AReadErrorHasAMessageOfItsOwn) {
    const DriveResult result = RunDrive(dir, "F3 " + Typed("My Fonts\\My Font.fnt") + " Enter", {},
                                        filetest::FailIo({"read:call=1"}));
    EXPECT_TRUE(ScreenShows(result, "Ошибка чтения файла My Font.fnt."_866));
    EXPECT_EQ(SourceHeaderName(result), "BIOS");
}

TEST_F(LongNamesDrive, TheCommandLineTakesLongNamesAndNamesAMissingOneAsTyped) {
    const DriveResult loaded = RunDrive(dir, "", {"My Fonts/My Font.fnt"});
    EXPECT_TRUE(loaded.bank0 == FontInBank(DistinctFont(16), 16));
    EXPECT_EQ(SourceHeaderName(loaded), "My Font.fnt");

    const DriveResult missing = RunDrive(dir, "", {"My Fonts/No Such Font.fnt"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.standardOutput,
              "\r\n[KORVELIN ERROR] My Fonts/No Such Font.fnt not found.\r\n");
    const DriveResult missingShort = RunDrive(dir, "", {"none.fnt"});
    EXPECT_EQ(missingShort.standardOutput, "\r\n[KORVELIN ERROR] NONE.FNT not found.\r\n");
}

TEST_F(LongNamesDrive, SavesKeepTheTypedCaseOfLongNamesAndTheFontsFormat) {
    // The adapter's font has no file: F2 names one, in the raw format's wildcard.
    const DriveResult raw = RunDrive(dir, "Tab Space F2 " + Typed("My Fonts\\New Font") + " Enter");
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "My Fonts" / "New Font.FNT"));
    EXPECT_EQ(SourceHeaderName(raw), "New Font.FNT");

    // A gzipped console font is offered its own format for a new name.
    const DriveResult copied = RunDrive(dir, "F3 " + Typed("consolefonts\\Lat2-Terminus16.psf.gz") +
                                                 " Enter Shift+F2 " + Typed("My Copy") + " Enter");
    EXPECT_EQ(SourceHeaderName(copied), "My Copy.psf.gz");
    EXPECT_TRUE(dir.ReadFile("My Copy.psf.gz").starts_with("\x1F\x8B"));

    // Right Space in the overwrite question answers No: the file stays as it was.
    const DriveResult kept =
        RunDrive(dir, "Tab Space F2 " + Typed("My Fonts\\My Font.fnt") + " Enter Right Space");
    EXPECT_TRUE(dir.ReadFile("My Fonts/My Font.fnt") == DistinctFont(16));
    EXPECT_EQ(SourceHeaderName(kept), "BIOS");
}

}  // namespace
}  // namespace korvelin
