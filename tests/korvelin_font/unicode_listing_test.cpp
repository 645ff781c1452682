// korvelin-font info --unicode: the table of every installed console font listed as the tests'
// own reader finds it in the file, and a damaged table listed as far as it is valid, with notes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/console_fonts.h"
#include "support/psf_bytes.h"
#include "support/psf_unicode_entries.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ConsoleFontFile;
using testsupport::ProcessResult;
using testsupport::TempDir;

ProcessResult RunTool(const TempDir& dir, const std::vector<std::string>& arguments) {
    return testsupport::RunProcess(testsupport::FontToolExecutable(), arguments, dir.Path());
}

// What info --unicode prints after its four facts: "CODE: ENTRIES" for each glyph with any.
std::string Listing(const std::vector<std::vector<std::string>>& entries) {
    // The index in the list is the glyph's code, so a glyph without entries gives no line but
    // still counts. With entries for glyphs 0 and 2 alone, the lines start with "0: " and "2: ".
    std::string listing;
    for (std::size_t code = 0; code < entries.size(); ++code) {
        if (!entries[code].empty()) {
            listing += std::to_string(code) + ": " + testsupport::EntriesLine(entries[code]) + "\n";
        }
    }
    return listing;
}

// Moves past four newlines and returns the rest, or an empty string if the output has fewer than
// four lines.
std::string AfterFacts(const std::string& output) {
    std::size_t at = 0;
    for (int line = 0; line < 4 && at != std::string::npos; ++line) {
        at = output.find('\n', at);
        // npos is kept as it is: adding 1 would wrap it to 0 and start the search again from the
        // top.
        at = at == std::string::npos ? at : at + 1;
    }
    return at == std::string::npos ? std::string() : output.substr(at);
}

TEST(UnicodeListingTest, ListsTheTableOfEveryInstalledFont) {
    int listed = 0;
    bool sawRequired[2] = {false, false};
    for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
        const auto entries = testsupport::PsfUnicodeEntries(font);
        // No entries at all means that the font has no table, and such a font is not counted.
        if (!entries) {
            continue;
        }
        SCOPED_TRACE(font.path.string());
        // The font is read where it is installed, by its path, so this run needs no temp directory
        // and does not go through RunTool.
        const ProcessResult result = testsupport::RunProcess(
            testsupport::FontToolExecutable(), {"info", "--unicode", font.path.string()}, ".");
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_NE(result.standardOutput.find("unicode table: yes\n"), std::string::npos);
        EXPECT_EQ(AfterFacts(result.standardOutput), Listing(*entries));
        ++listed;
        const std::string name = font.path.filename().string();
        // Set after the checks above, so a font seen here has a table and was run with success.
        sawRequired[0] = sawRequired[0] || name == "LatArCyrHeb-16.psf.gz";
        sawRequired[1] = sawRequired[1] || name == "FullCyrSlav-VGA16.psf.gz";
    }
    EXPECT_TRUE(sawRequired[0]) << "console-data's LatArCyrHeb-16.psf.gz is not installed";
    EXPECT_TRUE(sawRequired[1]) << "console-setup's FullCyrSlav-VGA16.psf.gz is not installed";
    // Without this the loop could pass after a handful of fonts.
    EXPECT_GT(listed, 20);
}

TEST(UnicodeListingTest, ListsADamagedTableAsFarAsItIsValid) {
    const std::string glyphs = testsupport::DistinctGlyphs(256, 8);
    const std::string tail(250, '\xFF');
    struct Case {
        std::string name;
        std::string table;
        std::string listing;
        std::string notes;
    };
    const std::string note = "korvelin-font: note: in.psf: ";
    // FE starts a sequence in a PSF2 table and FF ends a glyph's entry. The literals are split
    // because a hex escape takes in each hex digit after it: \xFE followed by A would be read as
    // \xFEA. F4 90 80 80 would be U+110000, one past the last code point. The number in the notes
    // counts the good entries: "after glyph 1" means that glyph 0 alone was complete.
    const Case cases[] = {
        {"sequences",
         "A\xFE"
         "A\xCC\x8A\xFF" +
             std::string(255, '\xFF'),
         "0: U+0041 U+0041+U+030A\n", ""},
        {"a code point on two glyphs",
         "A\xFF"
         "A\xFF" +
             std::string(254, '\xFF'),
         "0: U+0041\n1: U+0041\n",
         note + "1 code points of the Unicode table stand for more than one glyph\n"},
        {"above U+10FFFF",
         "A\xFF"
         "B\xFF"
         "\xF4\x90\x80\x80\xFF" +
             tail,
         "0: U+0041\n1: U+0042\n",
         note + "the Unicode table is damaged after glyph 2 (no UTF-8, or a code point above "
                "U+10FFFF): later glyphs are listed without characters\n"},
        {"a surrogate", "\xED\xA0\x80\xFF" + std::string(255, '\xFF'), "0: U+D800\n",
         note + "the Unicode table holds 1 UTF-16 surrogates (U+D800 to U+DFFF), which stand "
                "for no character\n"},
        {"cut short",
         "A\xFF"
         "B",
         "0: U+0041\n",
         note + "the Unicode table ends after glyph 1: later glyphs are listed without "
                "characters\n"},
        {"longer than the font", "A\xFF" + std::string(255, '\xFF') + "B\xFF", "0: U+0041\n",
         note + "the Unicode table goes on after the font's last glyph; the rest is ignored\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.WriteFile("in.psf", testsupport::Psf2Bytes(glyphs, {256, 8, 8, 0x01}, c.table));
        // The option stands after the file here and before it in the other tests; both orders have
        // to work.
        const ProcessResult result = RunTool(dir, {"info", "in.psf", "--unicode"});
        // A damaged table is no failure, as the glyphs can still be read.
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(AfterFacts(result.standardOutput), c.listing);
        // Compared as a whole, so the good table with sequences must give no note, and each other
        // case its one note and no more.
        EXPECT_EQ(result.standardError, c.notes);
    }
}

TEST(UnicodeListingTest, ListsNothingForAFontWithoutATable) {
    TempDir dir;
    dir.WriteFile("in.psf",
                  testsupport::Psf2Bytes(testsupport::DistinctGlyphs(256, 8), {256, 8, 8, 0}));
    const ProcessResult result = RunTool(dir, {"info", "--unicode", "in.psf"});
    EXPECT_EQ(result.exitCode, 0);
    // The whole output is compared: the four facts and nothing after them.
    EXPECT_EQ(result.standardOutput, "format: PSF2\nglyphs: 256\nsize: 8x8\nunicode table: no\n");
    // The option does not stand in for a file name, so this is a wrong command line with exit code
    // 2.
    EXPECT_EQ(RunTool(dir, {"info", "--unicode"}).exitCode, 2);
}

}  // namespace
