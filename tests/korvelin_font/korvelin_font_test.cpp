// korvelin-font as a user runs it: conversions between every format and back, info on each,
// and a one-line message with exit code 1 for every kind of bad input.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/psf_bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ConsoleFontFile;
using testsupport::ProcessResult;
using testsupport::TempDir;

// The temp directory goes along as the third argument, and the tests name their files relative to
// it: in.psf on the command line is the file dir.WriteFile("in.psf", ...) made.
ProcessResult RunTool(const TempDir& dir, const std::vector<std::string>& arguments) {
    return testsupport::RunProcess(testsupport::FontToolExecutable(), arguments, dir.Path());
}

// Builds the four lines info has to print, to the letter, since RunChain compares the whole text.
// Info("PSF1", 256, 14, false) gives "format: PSF1", "glyphs: 256", "size: 8x14" and "unicode
// table: no", each ended by a newline. The width is fixed at 8.
std::string Info(const std::string& format, int glyphs, int height, bool table) {
    return "format: " + format + "\nglyphs: " + std::to_string(glyphs) + "\nsize: 8x" +
           std::to_string(height) + "\nunicode table: " + (table ? "yes" : "no") + "\n";
}

struct Step {
    // For the first step this is a file the test wrote beforehand, for a later one the output of
    // the step before, so the order of the steps matters.
    std::string input;
    // Appended after the two file names. When it is empty the output's name decides the format:
    // c.png becomes a sheet, d.bdf a BDF font and e.f14 a raw one.
    std::vector<std::string> options;
    std::string output;
    std::string info;  // what info says of the output
};

// Each step converts the last one's output; every step's file is the same font.
void RunChain(const TempDir& dir, const std::vector<Step>& steps) {
    // The ASSERT macros need a function returning void and leave only RunChain when they fail. The
    // calling test then goes on to its own checks of the files.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.input + " -> " + step.output);
        std::vector<std::string> arguments = {"convert", step.input, step.output};
        arguments.insert(arguments.end(), step.options.begin(), step.options.end());
        const ProcessResult converted = RunTool(dir, arguments);
        // Fatal, because the next step would have no input without this output; a wrong info text
        // below is not, so the chain goes on.
        ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
        const ProcessResult info = RunTool(dir, {"info", step.output});
        ASSERT_EQ(info.exitCode, 0) << info.standardError;
        EXPECT_EQ(info.standardOutput, step.info);
    }
}

TEST(KorvelinFontTest, RawThroughEveryFormatGivesTheSameGlyphs) {
    TempDir dir;
    // A raw font has no header, so its height has to come from its size: 256 glyphs of 14 one-byte
    // rows are 3584 bytes, and 3584 / 256 = 14.
    const std::string raw = testsupport::DistinctFont(14);
    dir.WriteFile("start.fnt", raw);
    RunChain(
        dir,
        {
            {"start.fnt", {"--to", "psf1"}, "a.psf", Info("PSF1", 256, 14, false)},
            {"a.psf", {"--to", "psf2"}, "b.psf.gz", Info("PSF2, gzip-compressed", 256, 14, false)},
            {"b.psf.gz", {}, "c.png", Info("PNG sheet", 256, 14, false)},
            {"c.png", {}, "d.bdf", Info("BDF", 256, 14, false)},
            {"d.bdf", {}, "e.f14", Info("raw", 256, 14, false)},
        });
    // The files on the way are compared with bytes built by the test support. A round trip alone
    // would also pass if one step's mistake were undone by a later step.
    EXPECT_TRUE(dir.ReadFile("a.psf") == testsupport::Psf1Bytes(raw, 256, 14));
    // Compared after unpacking, because the compressed bytes depend on the deflate settings while
    // the font inside does not.
    EXPECT_TRUE(testsupport::GunzipFile(dir.Path() / "b.psf.gz") ==
                testsupport::Psf2Bytes(raw, {256, 14}));
    EXPECT_TRUE(dir.ReadFile("e.f14") == raw);
}

// A 512-glyph font with a Unicode table: PSF1 to PSF2 and back gives the very file, table
// included; through the sheet and BDF all 512 glyphs come back.
TEST(KorvelinFontTest, A512GlyphFontKeepsItsGlyphsAndItsTable) {
    // Points into the list that EditableConsoleFonts gives and is used after the loop, so that
    // list has to outlive the loop. With a list returned by value the pointer would dangle.
    const ConsoleFontFile* source = nullptr;
    for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
        // Byte 2 of a PSF1 file is its mode, and bit 0x02 there says that a Unicode table follows
        // the glyphs.
        if (font.version == 1 && font.glyphCount == 512 && (font.psf[2] & 0x02) != 0) {
            source = &font;
            break;
        }
    }
    // Fails the test rather than skipping it when no such font is installed, and keeps the lines
    // below from reading through a null pointer.
    ASSERT_NE(source, nullptr) << "no 512-glyph PSF1 font with a table installed";
    TempDir dir;
    dir.WriteFile("in.psf", source->psf);
    const int h = source->height;
    RunChain(dir, {
                      {"in.psf", {"--to", "psf2"}, "a.psfu", Info("PSF2", 512, h, true)},
                      {"a.psfu", {"--to", "psf1"}, "b.psf", Info("PSF1", 512, h, true)},
                      {"b.psf", {}, "c.png", Info("PNG sheet", 512, h, false)},
                      {"c.png", {}, "d.bdf", Info("BDF", 512, h, false)},
                      {"d.bdf", {"--to", "psf1"}, "e.psf", Info("PSF1", 512, h, false)},
                  });
    // b.psf has been to PSF2 and back, so its table went from 16-bit units to UTF-8 and back
    // again. Equality with the source covers the header, the glyphs and the order of the table's
    // entries.
    EXPECT_TRUE(dir.ReadFile("b.psf") == source->psf);
    // The PSF1 header is 4 bytes long and a row takes one byte, so the glyphs are the 512 * h
    // bytes from offset 4. For a height of 16 that is 8192 bytes.
    const std::string glyphs = source->psf.substr(4, static_cast<std::size_t>(512 * h));
    // The sheet carries no table, so e.psf is compared with a PSF1 file of the same glyphs without
    // one.
    EXPECT_TRUE(dir.ReadFile("e.psf") == testsupport::Psf1Bytes(glyphs, 512, h));
}

// A PNG file of the given size, grey, all black: made here, with zlib for its data.
std::string GreyPng(std::uint32_t width, std::uint32_t height) {
    // PNG stores its numbers with the highest byte first: 100 becomes 00 00 00 64.
    const auto word = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // Lays out one chunk as length, type, data and checksum. The length counts the data alone,
    // while the checksum covers type and data, which is why both are joined in body first.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const auto crc =
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return word(static_cast<std::uint32_t>(data.size())) + body +
               word(static_cast<std::uint32_t>(crc));
    };
    // Each row starts with its filter byte, 0.
    const std::string raw(static_cast<std::size_t>((width + 1) * height), '\0');
    // compressBound gives the most compress can need for this input, so the buffer is large
    // enough. compress then sets packedSize to the size it used, and the resize below cuts the
    // rest off. A sheet of 100 x 100 has (100 + 1) * 100 = 10100 raw bytes.
    std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    // The length 5 is needed because the literal holds zero bytes; without it the string would end
    // after \x08. The five bytes are bit depth 8, colour type 0 for grey, and 0 for compression,
    // filter and interlace.
    const std::string header = word(width) + word(height) + std::string("\x08\x00\x00\x00\x00", 5);
    // The signature comes first, then IHDR, the image data and an empty IEND, the order PNG asks
    // for. As the file is well formed, the reader gets as far as judging its size.
    return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) +
           chunk("IEND", "");
}

struct BadInput {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    std::string name;
    std::string file;  // IN, written as `bytes`; "" for no file at all
    std::string bytes;
    // Compared as a prefix, so a message may go on with more detail on the same line.
    std::string message;  // what the one line on standard error says after the file's name
};

// googletest prints a parameter with this operator; without it a failure would show a dump of the
// object's bytes.
std::ostream& operator<<(std::ostream& out, const BadInput& c) {
    return out << c.name;
}

std::vector<BadInput> BadInputs() {
    // The well-formed font that three cases below spoil. Its 32-byte header and 4096 glyph bytes
    // are cut to 20 bytes, inside the header, or to 3000 bytes, which leave 2968 for glyphs: 185
    // whole ones and half of the next.
    const std::string psf2 = testsupport::Psf2Bytes(testsupport::DistinctGlyphs(256, 16), {});
    // An installed font's gzip file cut in the middle. The list is taken by name alone: a test's
    // parameters are made whenever the binary starts, test listing included.
    std::string cutGzip;
    // Stays with an empty cutGzip if no installed font ends in .gz. The case is then still listed,
    // and the test's check for empty bytes fails it.
    for (const fs::path& path : testsupport::InstalledConsoleFontPaths()) {
        if (path.extension() == ".gz") {
            std::ifstream in(path, std::ios::binary);
            cutGzip.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // Half of the file still starts with the gzip header, so it is taken for gzip and
            // fails while being unpacked.
            cutGzip.resize(cutGzip.size() / 2);
            break;
        }
    }
    // Each input is sound up to the point it is meant to fail at. Width9 has 32 bytes per glyph
    // because a row of 9 pixels takes two bytes and there are 16 rows. WrongMagic swaps the first
    // 9 bytes for 9 others, so the size stays right. 4100 bytes is 4 more than a raw font of 16
    // rows.
    return {
        {"TruncatedHeader", "x.psf", psf2.substr(0, 20), "truncated PSF header"},
        {"WrongMagic", "x.psf", "PSF? no: " + psf2.substr(9), "not a PSF font: wrong magic"},
        {"Width9", "x.psf",
         testsupport::Psf2Bytes(testsupport::DistinctGlyphs(256, 32), {256, 16, 9}),
         "PSF glyphs 9 pixels wide are not supported: only 8"},
        {"Height32", "x.psf", testsupport::Psf1Bytes(testsupport::DistinctGlyphs(256, 32), 256, 32),
         "PSF glyphs 32 lines high are not supported: only 4 to 16"},
        {"GlyphsCut", "x.psf", psf2.substr(0, 3000),
         "truncated PSF font: the file ends before its last glyph"},
        {"GzipFailsMidway", "x.psf.gz", cutGzip, "damaged gzip data: it is cut short or corrupt"},
        {"PngOfTheWrongSize", "x.png", GreyPng(100, 100),
         "a PNG sheet of 100 x 100 pixels is not one of 16 x 16 cells"},
        {"DamagedPng", "x.png", std::string("\x89PNG\r\n\x1A\n", 8) + "garbage",
         "damaged PNG file"},
        {"BdfWithoutEnd", "x.bdf", "STARTFONT 2.1\nCHARS 0\n",
         "truncated BDF font: no ENDFONT line"},
        {"BdfWidth9", "x.bdf", "STARTFONT 2.1\nFONTBOUNDINGBOX 9 16 0 -4\nENDFONT\n",
         "BDF line 2: BDF glyphs 9 pixels wide are not supported: only 8"},
        {"NoRawSize", "x.fnt", std::string(4100, 'x'),
         "not a font: 4100 bytes is no raw font's size"},
    };
}

class KorvelinFontBadInputTest : public testing::TestWithParam<BadInput> {};

// Both commands refuse the file with its name and the reason on one line, and convert writes
// nothing.
TEST_P(KorvelinFontBadInputTest, SaysWhyOnOneLineWithExitCode1) {
    const BadInput& c = GetParam();
    // Catches the gzip case when there was no installed file to cut. An empty file would be
    // refused for another reason than the one expected.
    ASSERT_FALSE(c.bytes.empty());
    TempDir dir;
    dir.WriteFile(c.file, c.bytes);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"info", c.file},
          std::vector<std::string>{"convert", c.file, "out.fnt"}}) {
        SCOPED_TRACE(arguments.front());
        const ProcessResult result = RunTool(dir, arguments);
        EXPECT_EQ(result.exitCode, 1);
        // For the raw file of 4100 bytes the line starts "korvelin-font: x.fnt: not a font: 4100
        // bytes is no raw font's size".
        EXPECT_TRUE(result.standardError.starts_with("korvelin-font: " + c.file + ": " + c.message))
            << result.standardError;
        // One newline in all: the prefix check above would let further lines through.
        EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1)
            << result.standardError;
        EXPECT_EQ(result.standardOutput, "");
        // Tells something about the convert run; info names no output file at all.
        EXPECT_FALSE(fs::exists(dir.Path() / "out.fnt"));
    }
}

// BadInputs runs while the tests are being registered, before any test body. The function at the
// end replaces the default numbers, so a case reads
// Files/KorvelinFontBadInputTest.SaysWhyOnOneLineWithExitCode1/Width9.
INSTANTIATE_TEST_SUITE_P(Files, KorvelinFontBadInputTest, testing::ValuesIn(BadInputs()),
                         [](const testing::TestParamInfo<BadInput>& info) {
                             return info.param.name;
                         });

TEST(KorvelinFontTest, RefusesWhatItCannotReadOrName) {
    TempDir dir;
    dir.WriteFile("in.fnt", testsupport::DistinctFont(16));
    struct Case {
        std::vector<std::string> arguments;
        // 1 when a file cannot be read or its name gives no format, 2 when the command line itself
        // is wrong.
        int exitCode;
        std::string error;  // the start of standard error
    };
    // in.fnt is a good font, so the convert cases fail for their other arguments. The error for
    // missing.psf is given up to its colon, as the reason after it is not compared.
    const Case cases[] = {
        {{"info", "missing.psf"}, 1, "korvelin-font: cannot read missing.psf: "},
        {{"convert", "in.fnt", "out.xyz"}, 1, "korvelin-font: out.xyz: no font format"},
        {{"convert", "in.fnt", "out.fnt", "--to", "pcf"}, 2, "korvelin-font: unknown format pcf"},
        {{"convert", "in.fnt"}, 2, "usage: "},
        {{}, 2, "usage: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ProcessResult result = RunTool(dir, c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.standardError.starts_with(c.error)) << result.standardError;
    }
}

// What a format cannot hold is said, and the conversion still succeeds.
TEST(KorvelinFontTest, NotesWhatTheOutputFormatLeavesOut) {
    TempDir dir;
    dir.WriteFile("in.psf", testsupport::Psf1Bytes(testsupport::DistinctGlyphs(512, 8), 512, 8));
    const ProcessResult result = RunTool(dir, {"convert", "in.psf", "out.fnt"});
    EXPECT_EQ(result.exitCode, 0);
    // Compared as a whole, so this note is the only thing said. It names the output file, since
    // the limit lies in that format and not in the input.
    EXPECT_EQ(result.standardError,
              "korvelin-font: note: out.fnt: a raw font holds 256 glyphs: glyphs 256 to 511 are "
              "left out\n");
    // 256 glyphs of 8 rows are 2048 bytes: the first half of the input's glyphs, unchanged.
    EXPECT_TRUE(dir.ReadFile("out.fnt") == testsupport::DistinctGlyphs(512, 8).substr(0, 2048));
}

// UTF-16 surrogates stand for no character: the converter leaves them out of every table it
// writes, with a note, even in the table's own version; the editor writes an untouched table
// back as it came.
TEST(KorvelinFontTest, LeavesSurrogatesOutOfTheTablesItWrites) {
    const std::string glyphs = testsupport::DistinctGlyphs(256, 8);
    // In a PSF2 table the byte FF ends each glyph's entry. Glyph 0 gets its entry below, and these
    // 255 bytes are the empty entries of glyphs 1 to 255.
    const std::string rest(255, '\xFF');
    // The same 255 empty entries for PSF1, whose table is made of 16-bit units and ends an entry
    // with FFFF.
    const std::string rest16 = [] {
        std::string units;
        for (int glyph = 1; glyph < 256; ++glyph) {
            units += std::string("\xFF\xFF", 2);
        }
        return units;
    }();
    // Glyph 0 stands for U+0041 and, as the bytes ED A0 80, for the surrogate U+D800. The flag
    // 0x01 says that the file has a table.
    const std::string psf2In =
        testsupport::Psf2Bytes(glyphs, {256, 8, 8, 0x01}, "A\xED\xA0\x80\xFF" + rest);
    // The same entry in PSF1's little-endian units: 0041, D800, FFFF. The length 6 is needed
    // because the literal holds zero bytes, at which it would otherwise end.
    const std::string psf1In = testsupport::Psf1Bytes(
        glyphs, 256, 8, 0x02, std::string("A\x00\x00\xD8\xFF\xFF", 6) + rest16);
    const std::string psf2Out = testsupport::Psf2Bytes(glyphs, {256, 8, 8, 0x01}, "A\xFF" + rest);
    const std::string psf1Out =
        testsupport::Psf1Bytes(glyphs, 256, 8, 0x02, std::string("A\x00\xFF\xFF", 4) + rest16);
    struct Case {
        std::string input;
        std::string format;
        std::string expected;
    };
    // Both versions as input, each written as both versions. What is expected depends on the
    // output format alone.
    const Case cases[] = {
        {psf2In, "psf2", psf2Out},
        {psf2In, "psf1", psf1Out},
        {psf1In, "psf1", psf1Out},
        {psf1In, "psf2", psf2Out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + " from PSF" + (c.input == psf1In ? "1" : "2"));
        TempDir dir;
        dir.WriteFile("in.psf", c.input);
        const ProcessResult result =
            RunTool(dir, {"convert", "in.psf", "out.psf", "--to", c.format});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.standardError,
                  "korvelin-font: note: in.psf: 1 surrogate code points (U+D800 to U+DFFF), which "
                  "stand for no character, are left out of the Unicode table\n");
        EXPECT_TRUE(dir.ReadFile("out.psf") == c.expected);
    }
    // The editor saves each file under its own name without a change to it, and the surrogate has
    // to be there still.
    for (const std::string& input : {psf2In, psf1In}) {
        TempDir dir;
        dir.WriteFile("in.psf", input);
        const testsupport::DriveResult saved = testsupport::RunDrive(dir, "F2", {"in.psf"});
        ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
        EXPECT_TRUE(dir.ReadFile("in.psf") == input);
    }
}

// Each glyph that BDF's ENCODING places outside the slots, or on a code an earlier glyph took,
// is named with its line; the first glyph of a code stays. An ENCODING that is no number refuses
// the file.
TEST(KorvelinFontTest, SaysWhichBdfGlyphsItLeavesOutAndWhere) {
    // Gives one glyph of 9 lines: three before BITMAP, BITMAP itself, four rows and ENDCHAR. The
    // line numbers expected below depend on this count.
    const auto glyph = [](const std::string& code, const std::string& row) {
        std::string text = "STARTCHAR g\nENCODING " + code + "\nBBX 8 4 0 0\nBITMAP\n";
        for (int line = 0; line < 4; ++line) {
            text += row + "\n";
        }
        return text + "ENDCHAR\n";
    };
    const std::string head = "STARTFONT 2.1\nFONTBOUNDINGBOX 8 4 0 0\nCHARS 5\n";
    TempDir dir;
    // After the 3 lines of the head the ENCODING lines are 5, 14, 23, 32 and 41. The rows of FF
    // mark the glyphs to be left out, so one that slipped in would show. 1099511627776 is 2 to the
    // power 40: cut to 32 bits it would be 0 and land on glyph 0.
    dir.WriteFile("in.bdf", head + glyph("5", "81") + glyph("5", "FF") + glyph("512", "FF") +
                                glyph("-1", "FF") + glyph("1099511627776", "FF") + "ENDFONT\n");
    const ProcessResult result = RunTool(dir, {"convert", "in.bdf", "out.fnt"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardError,
              "korvelin-font: note: in.bdf: BDF line 14: ENCODING 5 again, first given at line 5: "
              "the first glyph is kept\n"
              "korvelin-font: note: in.bdf: BDF line 23: ENCODING 512 is outside 0 to 511: the "
              "glyph is left out\n"
              "korvelin-font: note: in.bdf: BDF line 32: ENCODING -1 is outside 0 to 511: the "
              "glyph is left out\n"
              "korvelin-font: note: in.bdf: BDF line 41: ENCODING 1099511627776 is outside 0 to "
              "511: the glyph is left out\n");
    // A raw font has all 256 glyphs, so codes without a glyph are blank. Glyph 5 takes the four
    // bytes from offset 5 * 4 = 20, with the rows 81 of the first glyph given for that code.
    std::string expected(256 * 4, '\0');
    expected.replace(5 * 4, 4, std::string(4, '\x81'));
    EXPECT_TRUE(dir.ReadFile("out.fnt") == expected);

    dir.WriteFile("bad.bdf", head + glyph("five", "FF") + "ENDFONT\n");
    const ProcessResult refused = RunTool(dir, {"info", "bad.bdf"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.standardError,
              "korvelin-font: bad.bdf: BDF line 5: ENCODING needs a whole number\n");
}

}  // namespace
