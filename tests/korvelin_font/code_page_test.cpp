// korvelin-font on DOS code-page files: info lists their fonts, convert takes the one chosen by
// FILE#CODEPAGE/HEIGHT or --font N, and damaged, compressed and ambiguous inputs are refused on one
// line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/code_page_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ProcessResult;
using testsupport::TempDir;

// The test's directory goes in as the last argument, and the tests pass bare names such as "in.cp"
// that they write and read back through the same TempDir. The result carries the exit code and
// both output streams, so a refusal is a value to check here and not a failure of the call.
ProcessResult RunTool(const TempDir& dir, const std::vector<std::string>& arguments) {
    return testsupport::RunProcess(testsupport::FontToolExecutable(), arguments, dir.Path());
}

// Binary mode keeps the bytes as they are on disk, which matters because the parsed glyph offsets
// index straight into this string. A file that does not open gives an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every font of every .cp file the console tools installed, as the tests' own parser finds it:
// info lists it, and both ways of choosing it give exactly its glyph bytes.
TEST(KorvelinFontCodePageTest, TakesEachFontOfEachInstalledCodePageFile) {
    // The files come from the machine the test runs on, so an empty list skips the test instead of
    // failing it.
    const std::vector<std::filesystem::path> files = testsupport::InstalledCodePageFiles();
    if (files.empty()) {
        GTEST_SKIP() << "no .cp files in /usr/share/consolefonts";
    }
    for (const std::filesystem::path& path : files) {
        SCOPED_TRACE(path.string());
        TempDir dir;
        const std::string bytes = ReadBytes(path);
        // The copy has a fixed short name, so the arguments and the choice after "#" do not depend
        // on the installed file's name.
        dir.WriteFile("in.cp", bytes);
        const std::vector<testsupport::ParsedCodePageFont> fonts =
            testsupport::ParseSingleCodePageFile(bytes);
        ASSERT_FALSE(fonts.empty());
        // The whole expected output of info is built up here and in the loop below, then compared
        // as one string, so a missing, extra or reordered font fails as well as a wrong field.
        std::string listing =
            "format: code-page file (single code page)\nfonts: " + std::to_string(fonts.size()) +
            "\n";
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            const testsupport::ParsedCodePageFont& font = fonts[i];
            listing += std::to_string(i + 1) + ": " + std::to_string(font.codePage) + "  8x" +
                       std::to_string(font.height) + "  " + font.deviceName + "  256 glyphs\n";
            // A glyph 8 pixels wide takes one byte a row, so a font of height 16 is 256 * 16 =
            // 4096 bytes from its glyph offset.
            const std::string glyphs =
                bytes.substr(font.glyphOffset, static_cast<std::size_t>(256 * font.height));
            // The name picks the font by code page and height, while --font takes its place
            // counted from 1, so the two runs reach the same glyphs by different keys.
            const std::string named =
                "in.cp#" + std::to_string(font.codePage) + "/" + std::to_string(font.height);
            for (const std::vector<std::string>& arguments :
                 {std::vector<std::string>{"convert", named, "out.fnt"},
                  std::vector<std::string>{"convert", "--font", std::to_string(i + 1), "in.cp",
                                           "out.fnt"}}) {
                SCOPED_TRACE(testing::PrintToString(arguments));
                const ProcessResult converted = RunTool(dir, arguments);
                // Both ways write to the same out.fnt. Stopping at a failed run keeps the output
                // of the run before it from being compared as if it were new.
                ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
                EXPECT_TRUE(dir.ReadFile("out.fnt") == glyphs);
            }
        }
        // This has to wait until the loop is done, since the listing gains a line for each font
        // there.
        const ProcessResult info = RunTool(dir, {"info", "in.cp"});
        EXPECT_EQ(info.exitCode, 0) << info.standardError;
        EXPECT_EQ(info.standardOutput, listing);
    }
}

// A file of several code pages, a printer's among them, in both layouts: the screen fonts in the
// file's order, and each choice takes the font it names.
TEST(KorvelinFontCodePageTest, ChoosesAmongTheFontsOfSeveralCodePages) {
    for (bool nt : {false, true}) {
        SCOPED_TRACE(nt ? "FONT.NT" : "FONT");
        // Each entry is a code page, a device kind and the heights of its fonts. The entry of kind
        // 2, page 850, is the printer's: its font is absent from the list below, which leaves 3 +
        // 2 = 5 fonts numbered without a gap.
        const testsupport::BuiltCodePageFile built = testsupport::BuildCodePageFile(
            {{437, 1, {16, 14, 8}}, {850, 2, {8}}, {866, 1, {16, 8}}}, nt, "trailing data");
        TempDir dir;
        dir.WriteFile("EGA.CPI", built.bytes);
        const ProcessResult info = RunTool(dir, {"info", "EGA.CPI"});
        EXPECT_EQ(info.exitCode, 0) << info.standardError;
        EXPECT_EQ(info.standardOutput, std::string("format: code-page file (") +
                                           (nt ? "FONT.NT" : "FONT") +
                                           ")\nfonts: 5\n"
                                           "1: 437  8x16  EGA  256 glyphs\n"
                                           "2: 437  8x14  EGA  256 glyphs\n"
                                           "3: 437  8x8  EGA  256 glyphs\n"
                                           "4: 866  8x16  EGA  256 glyphs\n"
                                           "5: 866  8x8  EGA  256 glyphs\n");
        // The index counts from 0 and --font from 1, so "--font 3" goes with index 2, the 8x8 font
        // of page 437.
        struct Case {
            std::vector<std::string> arguments;
            std::size_t font;  // index among the screen fonts
            int height;
        };
        // A name without a height is accepted even where the page has several: "#866" must give
        // the 16-row font, index 3, though an 8-row one follows it.
        const Case cases[] = {
            {{"convert", "EGA.CPI#437/14", "out.f14"}, 1, 14},
            {{"convert", "EGA.CPI#866", "out.f16"}, 3, 16},
            {{"convert", "EGA.CPI#866/8", "out.f08"}, 4, 8},
            {{"convert", "--font", "3", "EGA.CPI", "out.f08"}, 2, 8},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.arguments));
            const ProcessResult converted = RunTool(dir, c.arguments);
            ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
            // The glyph offsets also leave out the printer's font, or index 3 would not be the
            // first font of page 866. The last argument is the output name; two cases share
            // out.f08, which works because each output is compared before the next run.
            EXPECT_TRUE(dir.ReadFile(c.arguments.back()) ==
                        built.bytes.substr(built.glyphOffsets[c.font],
                                           static_cast<std::size_t>(256 * c.height)));
        }
    }
}

// Each refusal names the file and the reason on one line, with exit code 1, and writes nothing.
TEST(KorvelinFontCodePageTest, RefusesWhatItCannotTakeOnOneLine) {
    TempDir dir;
    // Both fonts belong to page 437, so neither the file name alone nor a missing height such as
    // 14 settles on one of them.
    const testsupport::BuiltCodePageFile built =
        testsupport::BuildCodePageFile({{437, 1, {16, 8}}}, false);
    dir.WriteFile("two.cpi", built.bytes);
    std::string pastTheEnd = built.bytes;
    // The copy differs from two.cpi in this one byte, so both refusals of past.cpi below rest on
    // it.
    pastTheEnd[19] = '\x7F';  // the info header's offset
    dir.WriteFile("past.cpi", pastTheEnd);
    // The second font 9 wide: its rows take two bytes, which the trailer makes room for.
    const testsupport::BuiltCodePageFile wideBuilt =
        testsupport::BuildCodePageFile({{437, 1, {16, 8}}}, false, std::string(2048, '\0'));
    std::string wide = wideBuilt.bytes;
    // The width stands five bytes before the glyphs in the font's header. At 9 wide the 8 rows
    // take 256 * 8 * 2 = 4096 bytes instead of 2048, and the 2048 zeros after the file supply the
    // rest, so the width is what gets refused and not a lack of data.
    wide[wideBuilt.glyphOffsets[1] - 5] = 9;
    dir.WriteFile("wide.cpi", wide);
    // The literal is split because a hex escape takes in all the hex digits after it, and the D of
    // DRFONT would become part of \x7F. The length of 8 covers that byte, the six letters and the
    // space.
    dir.WriteFile("drfont.cpi", std::string("\x7F"
                                            "DRFONT ",
                                            8) +
                                    std::string(40, '\0'));
    // The explicit length is needed because the third byte is zero and would end a plain C string.
    // Seven bytes are written out; the eighth is the literal's own closing zero.
    dir.WriteFile("ega.cpx", std::string("\xE9\x10\x00UPX!", 8) + std::string(400, 'x'));
    // 4096 bytes is the size of a raw 8x16 font, a file that convert takes when no font is chosen.
    // Here it is the choice, by "#437" or --font, that makes it unusable.
    dir.WriteFile("plain.fnt", std::string(4096, '\x11'));
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"convert", "two.cpi", "out.fnt"},
         "two.cpi: the file holds 2 fonts; choose one as two.cpi#CODEPAGE/HEIGHT or with --font N"},
        {{"convert", "two.cpi#437/14", "out.fnt"}, "two.cpi: no font 437/14 in the file"},
        {{"convert", "two.cpi#850", "out.fnt"}, "two.cpi: no font 850 in the file"},
        {{"convert", "--font", "3", "two.cpi", "out.fnt"}, "two.cpi: no font 3; the file holds 2"},
        {{"convert", "past.cpi#437", "out.fnt"}, "past.cpi: a damaged code-page file"},
        {{"info", "past.cpi"}, "past.cpi: a damaged code-page file"},
        {{"convert", "wide.cpi#437/8", "out.fnt"},
         "wide.cpi: font 2 (437  9x8  EGA  256 glyphs) is "
         "not a console font"},
        {{"info", "drfont.cpi"}, "drfont.cpi: a compressed code-page file"},
        {{"convert", "ega.cpx", "out.fnt"}, "ega.cpx: a compressed code-page file"},
        {{"convert", "plain.fnt#437", "out.fnt"}, "plain.fnt: not a code-page file"},
        {{"convert", "--font", "1", "plain.fnt", "out.fnt"}, "plain.fnt: not a code-page file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ProcessResult result = RunTool(dir, c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        // Just the start of the message is fixed, so text may follow it on the line; the count of
        // newlines below holds it to that one line.
        EXPECT_TRUE(result.standardError.starts_with("korvelin-font: " + c.error))
            << result.standardError;
        EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1);
        // The cases share one directory, so a refusal that did write out.fnt would fail this check
        // in the later cases too. The first case reported is the one to look at.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.fnt"));
    }
}

// A code-page file written holds the one font, of the code page it came from; the converter reads
// it back to the same glyphs.
TEST(KorvelinFontCodePageTest, WritesACodePageFileOfOneFont) {
    // The source is in the FONT.NT layout while the written file must read as FONT, so the font is
    // moved into a new container and not copied along with its old one.
    const testsupport::BuiltCodePageFile built =
        testsupport::BuildCodePageFile({{437, 1, {16}}, {866, 1, {14, 8}}}, true);
    TempDir dir;
    dir.WriteFile("EGA.CPI", built.bytes);
    ASSERT_EQ(RunTool(dir, {"convert", "EGA.CPI#866/14", "one.cp"}).exitCode, 0);
    const ProcessResult info = RunTool(dir, {"info", "one.cp"});
    EXPECT_EQ(info.standardOutput,
              "format: code-page file (FONT)\nfonts: 1\n1: 866  8x14  EGA  256 glyphs\n");
    // No choice is given here: a file of one font needs none, unlike two.cpi in the test above.
    ASSERT_EQ(RunTool(dir, {"convert", "one.cp", "back.f14"}).exitCode, 0);
    // Index 1 is the 14-row font of page 866, after the one font of page 437, and 256 * 14 = 3584
    // bytes long.
    EXPECT_TRUE(dir.ReadFile("back.f14") == built.bytes.substr(built.glyphOffsets[1], 256 * 14));
}

// "#" in the name of a file that exists is part of its name.
TEST(KorvelinFontCodePageTest, AFileNamedWithAHashIsThatFile) {
    // There is no file named "font" in the directory, so reading "#437" as a choice of code page
    // would leave nothing to open. The 4096 bytes are a raw 8x16 font, which must come out
    // unchanged.
    TempDir dir;
    const std::string raw(4096, '\x5A');
    dir.WriteFile("font#437", raw);
    const ProcessResult converted = RunTool(dir, {"convert", "font#437", "out.f16"});
    ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
    EXPECT_TRUE(dir.ReadFile("out.f16") == raw);
}

}  // namespace
