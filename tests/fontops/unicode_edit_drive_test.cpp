// Alt-U through korvelin-drive: the characters of a glyph added, moved from another glyph and
// removed in installed console fonts, saved, and read back by korvelin-font and by kbd's
// psfxtable; undo and redo of the table; a font without a table getting one; a damaged table
// shown as far as it is valid and saved as it came.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "file_commands_fixture.h"
#include "platform/pc/cp866.h"
#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/psf_bytes.h"
#include "support/psf_unicode_entries.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

using namespace cp866::literals;
using filetest::MarkedModified;
using filetest::ScreenShows;
using testsupport::DriveResult;
using testsupport::ProcessResult;
using testsupport::RunDrive;
using testsupport::TableKeysTo;
using testsupport::TempDir;
using Entries = std::vector<std::vector<std::string>>;

constexpr int kFooterRow = 22;
constexpr int kEditorFooterColumn = 43;
constexpr int kCharactersRoom = 10;
const std::filesystem::path kFontFolder = "/usr/share/consolefonts";

// The glyph editor's footer right of "Alt-2" and its blank, without the blanks before the text.
std::string FooterCharacters(const DriveResult& result) {
    const std::string room = result.Text(kFooterRow, kEditorFooterColumn, kCharactersRoom);
    return room.substr(std::min(room.find_first_not_of(' '), room.size()));
}

// What `korvelin-font info --unicode` lists after its four facts.
std::string ListedTable(const TempDir& dir, const std::string& file) {
    const ProcessResult info = testsupport::RunProcess(testsupport::FontToolExecutable(),
                                                       {"info", "--unicode", file}, dir.Path());
    EXPECT_EQ(info.exitCode, 0) << info.standardError;
    std::istringstream in(info.standardOutput);
    std::string listing;
    int line = 0;
    for (std::string text; std::getline(in, text); ++line) {
        if (line >= 4) {
            listing += text + "\n";
        }
    }
    return listing;
}

std::string Listing(const Entries& entries) {
    std::string listing;
    for (std::size_t code = 0; code < entries.size(); ++code) {
        if (!entries[code].empty()) {
            listing += std::to_string(code) + ": " + testsupport::EntriesLine(entries[code]) + "\n";
        }
    }
    return listing;
}

// Glyph `glyph` stands for `wanted`, and every other glyph gives up those of them it had.
void MoveHere(Entries& entries, int glyph, const std::vector<std::string>& wanted) {
    for (auto& glyphEntries : entries) {
        std::erase_if(glyphEntries, [&](const std::string& entry) {
            return std::find(wanted.begin(), wanted.end(), entry) != wanted.end();
        });
    }
    entries[static_cast<std::size_t>(glyph)] = wanted;
}

// psfxtable's lines for the entries, one for every glyph: "0x041\tU+0041 U+0410", hexadecimal
// in lower case.
std::string PsfxtableLines(const Entries& entries) {
    std::string lines;
    for (std::size_t code = 0; code < entries.size(); ++code) {
        char glyph[32];
        std::snprintf(glyph, sizeof glyph, "0x%03zx\t", code);
        std::string line = glyph + testsupport::EntriesLine(entries[code]);
        std::transform(line.begin() + 6, line.end(), line.begin() + 6, [](char c) {
            return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        lines += line + "\n";
    }
    return lines;
}

// On glyph 65 a code point above U+FFFF joins U+0041; glyph 66 takes U+0041 from it, after the
// question; glyph 67 loses all it had. F2 writes PSF2 (PSF1 cannot hold U+1F600), which the
// converter and psfxtable read with exactly those changes.
TEST(UnicodeEditDrive, AddsMovesAndRemovesCodePointsThatTheSaveKeeps) {
    for (const std::string name : {"LatArCyrHeb-16.psf.gz", "FullCyrSlav-VGA16.psf.gz"}) {
        SCOPED_TRACE(name);
        const testsupport::ConsoleFontFile font =
            testsupport::ReadConsoleFontFile(kFontFolder / name);
        std::optional<Entries> expected = testsupport::PsfUnicodeEntries(font);
        ASSERT_TRUE(expected) << name << " is not installed, or has no Unicode table";
        MoveHere(*expected, 65, {"U+0041", "U+1F600"});
        MoveHere(*expected, 66, {"U+0042", "U+0041"});
        MoveHere(*expected, 67, {});

        TempDir dir;
        std::filesystem::copy_file(font.path, dir.Path() / name);
        const DriveResult moved = RunDrive(
            dir,
            TableKeysTo(65) + R"(Alt+U "U+0041 U+1F600" Enter Right Alt+U "U+0042 0041" Enter )",
            {name});
        EXPECT_TRUE(ScreenShows(moved, "Эти коды уже есть у символов #65 [41h]."_866));
        const DriveResult saved =
            RunDrive(dir,
                     TableKeysTo(65) +
                         R"(Alt+U "U+0041 U+1F600" Enter Right Alt+U "U+0042 0041" Enter Enter )"
                         "Right Alt+U Ctrl+Y Enter Left Left F2",
                     {name});
        ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
        EXPECT_EQ(FooterCharacters(saved), "U+1F600");
        EXPECT_FALSE(MarkedModified(saved));

        EXPECT_EQ(ListedTable(dir, name), Listing(*expected));
        const testsupport::ConsoleFontFile written =
            testsupport::ReadConsoleFontFile(dir.Path() / name);
        EXPECT_TRUE(written.gzipped);
        EXPECT_EQ(written.version, 2);
        EXPECT_EQ(written.glyphCount, 512);
        EXPECT_EQ(written.psf.substr(32, 512 * 16), font.psf.substr(4, 512 * 16));
        dir.WriteFile("plain.psf", written.psf);
        EXPECT_EQ(testsupport::PsfxtableText(dir, "plain.psf"), PsfxtableLines(*expected));
    }
}

TEST(UnicodeEditDrive, EachChangeOfTheTableIsOneStepOfTheHistory) {
    TempDir dir;
    const std::string name = "LatArCyrHeb-16.psf.gz";
    std::filesystem::copy_file(kFontFolder / name, dir.Path() / name);
    struct Case {
        std::string keys;
        std::string footer;
        bool modified;
    };
    const std::string edit = TableKeysTo(65) + R"(Alt+U "U+20AC" Enter )";
    const Case cases[] = {
        {edit, "U+20AC", true},
        {edit + "Alt+Z", "U+0041 A", false},
        {edit + "Alt+Z Alt+Y", "U+20AC", true},
        {edit + "Right Alt+Z", "U+0041 A", false},
        {edit + "Tab Space Alt+Z", "U+20AC", true},
        {TableKeysTo(65) + R"(Alt+U "U+20AC" Esc)", "U+0041 A", false},
        {TableKeysTo(65) + R"(Alt+U "A" Enter)", "U+0041 A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const DriveResult result = RunDrive(dir, c.keys, {name});
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(FooterCharacters(result), c.footer);
        EXPECT_EQ(MarkedModified(result), c.modified);
    }
}

// The first mapping of a font without a table starts one, with codes 32 to 126 as themselves
// when the user says "Да"; Shift-F2 to .psf writes it, a raw name leaves it out and says so.
TEST(UnicodeEditDrive, AFontWithoutATableGetsOne) {
    TempDir dir;
    dir.WriteFile("PLAIN.FNT", testsupport::DistinctFont(16));
    Entries ascii(256);
    for (int code = 32; code <= 126; ++code) {
        ascii[static_cast<std::size_t>(code)] = {testsupport::CodePointName(code)};
    }
    ascii[65] = {"U+0410"};
    Entries alone(256);
    alone[65] = {"U+0410"};
    struct Case {
        std::string answer;
        Entries expected;
    };
    for (const Case& c : {Case{"Enter", ascii}, Case{"Tab Enter", alone}}) {
        SCOPED_TRACE(c.answer);
        const DriveResult asked =
            RunDrive(dir, TableKeysTo(65) + R"(Alt+U "U+0410" Enter)", {"PLAIN.FNT"});
        EXPECT_TRUE(ScreenShows(asked, "У фонта нет таблицы Unicode. Начать ее с"_866));
        const DriveResult saved = RunDrive(dir,
                                           TableKeysTo(65) + R"(Alt+U "U+0410" Enter )" + c.answer +
                                               R"( Shift+F2 "out.psf" Enter)",
                                           {"PLAIN.FNT"});
        ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
        EXPECT_EQ(FooterCharacters(saved), "U+0410 \x80");
        EXPECT_EQ(ListedTable(dir, "out.psf"), Listing(c.expected));
        std::filesystem::remove(dir.Path() / "out.psf");
    }
    const DriveResult raw =
        RunDrive(dir, TableKeysTo(65) + R"(Alt+U "U+0410" Enter Enter Shift+F2 "again.fnt" Enter)",
                 {"PLAIN.FNT"});
    EXPECT_TRUE(ScreenShows(raw, "Таблица Unicode в AGAIN.FNT не записана:"_866));
    EXPECT_TRUE(dir.ReadFile("again.fnt") == testsupport::DistinctFont(16));
}

// What is no code point is named, and the dialog comes back with the text as typed.
TEST(UnicodeEditDrive, NamesWhatIsNoCodePoint) {
    TempDir dir;
    const std::string name = "LatArCyrHeb-16.psf.gz";
    std::filesystem::copy_file(kFontFolder / name, dir.Path() / name);
    const DriveResult refused =
        RunDrive(dir, TableKeysTo(65) + R"(Alt+U "U+0041 U+D800" Enter)", {name});
    EXPECT_TRUE(ScreenShows(refused, "Это не код Unicode: U+D800"_866));
    const DriveResult again =
        RunDrive(dir, TableKeysTo(65) + R"(Alt+U "U+0041 U+D800" Enter Enter)", {name});
    EXPECT_TRUE(ScreenShows(again, "U+0041 U+D800"));
    const DriveResult fixed = RunDrive(
        dir, TableKeysTo(65) + R"(Alt+U "U+0041 U+D800" Enter Enter "U+0041 U+20AC" Enter)",
        {name});
    EXPECT_EQ(FooterCharacters(fixed), "U+0041 A \x10");
}

// A table that breaks off is shown as far as it goes, with a message; saved untouched it is
// the file's own bytes again.
TEST(UnicodeEditDrive, ADamagedTableIsShownAsFarAsItIsValid) {
    const std::string glyphs = testsupport::DistinctGlyphs(256, 16);
    struct Case {
        std::string name;
        std::string table;
        std::string message;
    };
    const Case cases[] = {
        {"cut short",
         "A\xFF"
         "B\xFF"
         "C",
         "Таблица Unicode повреждена: коды есть"},
        {"above U+10FFFF",
         "A\xFF"
         "B\xFF"
         "\xF4\x90\x80\x80\xFF" +
             std::string(253, '\xFF'),
         "Таблица Unicode повреждена: коды есть"},
        {"longer",
         "A\xFF"
         "B\xFF" +
             std::string(254, '\xFF') + "C\xFF",
         "Таблица Unicode длиннее фонта: лишнее"},
        {"a surrogate",
         "A\xFF"
         "B\xFF"
         "\xED\xA0\x80\xFF" +
             std::string(253, '\xFF'),
         "В таблице Unicode суррогаты U+D800-U+DFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string file = testsupport::Psf2Bytes(glyphs, {256, 16, 8, 0x01}, c.table);
        dir.WriteFile("bad.psf", file);
        const DriveResult loaded = RunDrive(dir, "", {"bad.psf"});
        EXPECT_TRUE(ScreenShows(loaded, cp866::FromUtf8(c.message).value()));
        const DriveResult shown = RunDrive(dir, "Enter Right F2", {"bad.psf"});
        ASSERT_EQ(shown.exitCode, 0) << shown.standardError;
        EXPECT_EQ(FooterCharacters(shown), "U+0042 B");
        EXPECT_TRUE(dir.ReadFile("bad.psf") == file);
        const DriveResult beyond = RunDrive(dir, "Enter Right Right Right", {"bad.psf"});
        EXPECT_EQ(FooterCharacters(beyond), "U+ нет"_866);
    }
}

// Glyph 300 of a 512-glyph font, shown with F8: a pixel and its characters edited, F2 writes
// PSF1 still (U+2603 fits), psfxtable reads the table back with the new entry and the glyph's
// bytes change in that pixel alone. An undo from the lower half turns back to the upper one.
TEST(UnicodeEditDrive, Glyph300OfA512GlyphFontTakesItsCharactersIntoTheFile) {
    for (const std::string name : {"LatArCyrHeb-16.psf.gz", "FullCyrSlav-VGA16.psf.gz"}) {
        SCOPED_TRACE(name);
        const testsupport::ConsoleFontFile font =
            testsupport::ReadConsoleFontFile(kFontFolder / name);
        std::optional<Entries> expected = testsupport::PsfUnicodeEntries(font);
        ASSERT_TRUE(expected) << name << " is not installed, or has no Unicode table";
        std::vector<std::string> glyph300 = (*expected)[300];
        glyph300.push_back("U+2603");
        MoveHere(*expected, 300, glyph300);

        TempDir dir;
        std::filesystem::copy_file(font.path, dir.Path() / name);
        const std::string typed = testsupport::EntriesLine(glyph300);
        const DriveResult saved = RunDrive(
            dir, "F8 " + TableKeysTo(300 - 256) + "Alt+U \"" + typed + "\" Enter Tab Space F2",
            {name});
        ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
        EXPECT_FALSE(MarkedModified(saved));

        const testsupport::ConsoleFontFile written =
            testsupport::ReadConsoleFontFile(dir.Path() / name);
        EXPECT_EQ(written.version, 1);
        EXPECT_EQ(written.glyphCount, 512);
        std::string glyphs = font.psf.substr(4, 512 * 16);
        glyphs[300 * 16] = static_cast<char>(glyphs[300 * 16] ^ 0x80);
        EXPECT_TRUE(written.psf.substr(4, 512 * 16) == glyphs);
        dir.WriteFile("plain.psf", written.psf);
        EXPECT_EQ(testsupport::PsfxtableText(dir, "plain.psf"), PsfxtableLines(*expected));

        const DriveResult undone = RunDrive(
            dir, "F8 " + TableKeysTo(300 - 256) + "Alt+U \"U+0041\" Enter Enter F8 Alt+Z", {name});
        EXPECT_EQ(undone.Text(22, 2, 31).find("#300 [12Ch]") != std::string::npos, true);
        EXPECT_EQ(FooterCharacters(undone).substr(0, 6), glyph300.front().substr(0, 6));
    }
}

}  // namespace
}  // namespace korvelin
