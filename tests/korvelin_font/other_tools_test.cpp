// The files the converter and the editor write, read by the other font tools of a Debian system:
// Debian's bdf2psf turns the converter's BDF of installed console fonts back into PSF with the
// same glyph bits for every character it places (and the converter reads it back in code order),
// fonttosfnt takes that BDF, and kbd's psfxtable (which reads PSF headers as setfont does) reads
// the tables of the PSF files written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_fonts.h"
#include "support/drive_session.h"
#include "support/psf_bytes.h"
#include "support/psf_unicode_entries.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ConsoleFontFile;
using testsupport::ProcessResult;
using testsupport::TempDir;

// For the tools from outside, named by their full path. They run with the same directory as the
// converter, so both use the same bare file names.
ProcessResult RunProgram(const TempDir& dir, const std::string& program,
                         const std::vector<std::string>& arguments) {
    return testsupport::RunProcess(program, arguments, dir.Path());
}

ProcessResult RunTool(const TempDir& dir, const std::vector<std::string>& arguments) {
    return testsupport::RunProcess(testsupport::FontToolExecutable(), arguments, dir.Path());
}

// Reads the header's own flags. In PSF1 they are the mode in byte 2, where 0x02 says there is a
// table and 0x04 that it has sequences. In PSF2 they are a little-endian number at offset 12, so
// its lowest bit is in that byte.
bool HasTable(const ConsoleFontFile& font) {
    return font.version == 1 ? (font.psf[2] & 0x06) != 0 : (font.psf[12] & 0x01) != 0;
}

// Three installed fonts with Unicode tables, of three heights, one of 512 glyphs among them.
std::vector<ConsoleFontFile> FontsWithTables() {
    std::vector<ConsoleFontFile> fonts;
    std::set<int> heights;
    bool has512 = false;
    for (const ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
        // Keeps the third place for a 512-glyph font until one is found. With two 256-glyph fonts
        // of heights 16 and 14 taken, a 256-glyph font of height 8 is passed over and a 512-glyph
        // one of height 8 is taken. If none turns up, two fonts come back.
        const bool wanted = HasTable(font) && !heights.contains(font.height) &&
                            (has512 || fonts.size() < 2 || font.glyphCount == 512);
        if (wanted && fonts.size() < 3) {
            fonts.push_back(font);
            heights.insert(font.height);
            has512 = has512 || font.glyphCount == 512;
        }
    }
    return fonts;
}

// The single characters of each glyph's entry, from psfxtable's lines.
std::map<int, std::set<unsigned long>> CharactersOfGlyphs(const std::string& tableText) {
    std::map<int, std::set<unsigned long>> glyphs;
    std::istringstream in(tableText);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string code;
        words >> code;
        // The line's first word is the glyph's number in hexadecimal, with or without 0x. stoi
        // throws if there is none, so each line of the text has to start with a number.
        const int glyph = std::stoi(code, nullptr, 16);
        for (std::string word; words >> word;) {
            // A word with a second U+ in it is a sequence of characters. It is passed over,
            // because BDF gives a glyph one code and bdf2psf places single characters.
            if (word.starts_with("U+") && word.find("U+", 2) == std::string::npos) {
                glyphs[glyph].insert(std::stoul(word.substr(2), nullptr, 16));
            }
        }
    }
    return glyphs;
}

// The encodings of the BDF file's glyphs.
std::vector<long long> Encodings(const std::string& bdf) {
    std::vector<long long> encodings;
    std::istringstream in(bdf);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("ENCODING ")) {
            // "ENCODING " is 9 characters long, and the number is read from there. The type is
            // signed because BDF uses -1 for a glyph without a code.
            encodings.push_back(std::stoll(line.substr(9)));
        }
    }
    return encodings;
}

// bdf2psf's own test of a character it can place.
bool Printable(long long u) {
    // Leaves out the control characters below 0x20, 0x7F to 0x9F, and also negative encodings such
    // as -1.
    return (u >= 0x20 && u <= 0x7E) || u >= 0xA0;
}

TEST(OtherToolsTest, Bdf2psfPlacesEveryGlyphOfTheConvertersBdfWithItsBits) {
    const std::vector<ConsoleFontFile> fonts = FontsWithTables();
    ASSERT_EQ(fonts.size(), 3u) << "too few installed console fonts with Unicode tables";
    for (const ConsoleFontFile& font : fonts) {
        SCOPED_TRACE(font.path.string());
        TempDir dir;
        dir.WriteFile("in.psf", font.psf);
        const ProcessResult converted = RunTool(dir, {"convert", "in.psf", "x.bdf"});
        ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
        // Taken from the installed font and not from anything the converter wrote, so a mistake in
        // the BDF cannot hide in the data it is checked against.
        const std::map<int, std::set<unsigned long>> characters =
            CharactersOfGlyphs(testsupport::PsfxtableText(dir, "in.psf"));
        std::string symbols;
        std::set<long long> wanted;
        // Builds the symbol set for bdf2psf, one line such as U+41 for each encoding it can place.
        // The same characters go into wanted, to be looked for in its result.
        for (const long long u : Encodings(dir.ReadFile("x.bdf"))) {
            if (Printable(u)) {
                wanted.insert(u);
                std::ostringstream line;
                line << "U+" << std::hex << u << "\n";
                symbols += line.str();
            }
        }
        // Keeps the checks below from passing on a nearly empty BDF.
        ASSERT_GT(wanted.size(), 200u);
        // Encoded by characters, the glyphs still come back in their own order.
        ASSERT_EQ(RunTool(dir, {"convert", "x.bdf", "back.psf", "--to", "psf1"}).exitCode, 0);
        // Glyphs start right after the header, whose length comes from the font since the two
        // versions differ in it. With one byte per row they take glyphCount * height bytes.
        const std::string glyphs =
            font.psf.substr(static_cast<std::size_t>(font.headerSize),
                            static_cast<std::size_t>(font.glyphCount * font.height));
        EXPECT_TRUE(dir.ReadFile("back.psf") ==
                    testsupport::Psf1Bytes(glyphs, font.glyphCount, font.height));
        dir.WriteFile("font.set", symbols);
        // bdf2psf takes its files by position, so the equivalents file has to be there. It is
        // empty, so no character may stand in for another.
        dir.WriteFile("none.equivalents", "");
        const ProcessResult made =
            RunProgram(dir, "/usr/bin/bdf2psf",
                       {"--log", "log.txt", "x.bdf", "none.equivalents", "font.set",
                        std::to_string(font.glyphCount), "out.psf", "out.sfm"});
        ASSERT_EQ(made.exitCode, 0) << made.standardError;
        // The exit code alone would not show what bdf2psf wrote to its log.
        EXPECT_EQ(dir.ReadFile("log.txt"), "");
        const ConsoleFontFile out = testsupport::ReadConsoleFontFile(dir.Path() / "out.psf");
        // The glyphs are compared below as strings of rows, which can be equal only if the heights
        // are.
        ASSERT_EQ(out.height, font.height);
        std::istringstream sfm(dir.ReadFile("out.sfm"));
        std::set<long long> placed;
        for (std::string line; std::getline(sfm, line);) {
            std::istringstream words(line);
            std::string position;
            std::string first;
            // Skips lines without both a position and a character, which the conversions below
            // would throw on.
            if (!(words >> position >> first)) {
                continue;
            }
            const int at = std::stoi(position, nullptr, 16);
            // The character is written like U+0041, and the number starts after the two characters
            // U+.
            const unsigned long u = std::stoul(first.substr(2), nullptr, 16);
            placed.insert(static_cast<long long>(u));
            const std::string bits = out.Glyph(at, out.height);
            bool same = false;
            // A character may be in the entries of several glyphs, so it is enough that one of
            // them has the bits found in bdf2psf's font.
            for (const auto& [glyph, chars] : characters) {
                same = same || (chars.contains(u) && font.Glyph(glyph, font.height) == bits);
            }
            EXPECT_TRUE(same) << "U+" << std::hex << u << " at 0x" << at << " has other bits";
        }
        // The loop above judges just the characters that were placed; this one finds those that
        // are missing.
        for (const long long u : wanted) {
            EXPECT_TRUE(placed.contains(u)) << "U+" << std::hex << u << " is not placed";
        }
    }
}

TEST(OtherToolsTest, FonttosfntTakesTheConvertersBdf) {
    for (const ConsoleFontFile& font : FontsWithTables()) {
        SCOPED_TRACE(font.path.string());
        TempDir dir;
        dir.WriteFile("in.psf", font.psf);
        ASSERT_EQ(RunTool(dir, {"convert", "in.psf", "x.bdf"}).exitCode, 0);
        ASSERT_EQ(RunTool(dir, {"convert", "in.psf", "plain.bdf", "--to", "bdf"}).exitCode, 0);
        // A font without a Unicode table, so that fonttosfnt also gets a BDF whose encodings do
        // not come from one.
        dir.WriteFile("raw.fnt", testsupport::DistinctFont(font.height));
        ASSERT_EQ(RunTool(dir, {"convert", "raw.fnt", "raw.bdf"}).exitCode, 0);
        for (const std::string name : {"x.bdf", "raw.bdf"}) {
            const ProcessResult made =
                RunProgram(dir, "/usr/bin/fonttosfnt", {"-o", "x.otb", name});
            EXPECT_EQ(made.exitCode, 0) << name << ": " << made.standardError;
            // A file must have been written, and one with more in it than a few headers.
            EXPECT_GT(fs::file_size(dir.Path() / "x.otb"), 1000u) << name;
            // Both runs write x.otb. Left in place, the first run's file would satisfy the size
            // check of the second.
            fs::remove(dir.Path() / "x.otb");
        }
    }
}

// The converter's PSF of the other version and the editor's PSF under a new name hold the table
// as psfxtable reads it from the installed font.
TEST(OtherToolsTest, PsfxtableReadsTheTablesOfThePsfFilesWritten) {
    for (const ConsoleFontFile& font : FontsWithTables()) {
        SCOPED_TRACE(font.path.string());
        TempDir dir;
        dir.WriteFile("in.psf", font.psf);
        const std::string expected = testsupport::PsfxtableText(dir, "in.psf");
        // Two empty texts would be equal, and the comparisons below would then prove nothing.
        ASSERT_FALSE(expected.empty());
        // The other version makes the converter write the table in another encoding: PSF1 has
        // 16-bit units, PSF2 has UTF-8.
        const std::string other = font.version == 1 ? "psf2" : "psf1";
        const ProcessResult converted =
            RunTool(dir, {"convert", "in.psf", "other.psf", "--to", other});
        ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
        EXPECT_EQ(testsupport::PsfxtableText(dir, "other.psf"), expected) << other;
        // The keys save the font under a new name: Shift+F2, the name typed in, then Enter. The
        // raw string lets the quotes around the name stand as they are.
        const testsupport::DriveResult saved =
            testsupport::RunDrive(dir, R"(Shift+F2 "copy.psf" Enter)", {"in.psf"});
        ASSERT_EQ(saved.exitCode, 0) << saved.standardError;
        EXPECT_EQ(testsupport::PsfxtableText(dir, "copy.psf"), expected) << "the editor's copy";
    }
}

}  // namespace
