/*
 * Measures how well the font scanner finds fonts inside other data. A corpus is built by laying
 * console fonts, in three bit layouts and several cell sizes, among seeded random bytes and noting
 * where each one went; the scanner's candidates are then matched against those places. The larger
 * tests scan with threshold 0 and apply kFontScoreThreshold themselves, so that one pass gives
 * both the hits and the margin between true and false scores. Smaller tests cover installed
 * firmware files, feeding in pieces, overlaps, input without a font and a font cut off by the file
 * end.
 */
#include "model/font_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "model/psf_unicode_table.h"
#include "support/console_fonts.h"
#include "support/real_font_files.h"

namespace korvelin {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ConsoleFontFile;
using testsupport::EditableConsoleFonts;

constexpr std::array<ScanLayout, 3> kLayouts = {ScanLayout::Plain, ScanLayout::Mirrored,
                                                ScanLayout::Inverted};

// For the row 0xC0, Mirrored gives 0x03 and Inverted gives 0x3F. Both changes undo themselves when
// applied twice.
std::uint8_t InLayout(std::uint8_t row, ScanLayout layout) {
    switch (layout) {
        case ScanLayout::Plain:
            return row;
        case ScanLayout::Mirrored: {
            std::uint8_t mirrored = 0;
            for (int bit = 0; bit < 8; ++bit) {
                // Bit 0 moves to bit 7, bit 1 to bit 6, and so on.
                mirrored |= ((row >> bit) & 1) << (7 - bit);
            }
            return mirrored;
        }
        case ScanLayout::Inverted:
            return static_cast<std::uint8_t>(~row);
    }
    return row;
}

// How a font of the corpus lies in its file.
struct PlacedFont {
    // Points at a font owned elsewhere; the corpus keeps no copy of it.
    const ConsoleFontFile* font = nullptr;
    std::uint64_t offset = 0;
    // The distance from one glyph to the next, which may exceed the font's height: a 16-line font
    // can lie in 32-byte cells.
    int bytesPerChar = 0;
    ScanLayout layout = ScanLayout::Plain;
};

// The first 256 glyphs, each in a cell of `bytesPerChar` bytes (the rows past its height blank),
// in the layout.
Bytes FontBytes(const ConsoleFontFile& font, int bytesPerChar, ScanLayout layout) {
    Bytes bytes;
    for (int code = 0; code < 256; ++code) {
        const std::string glyph = font.Glyph(code, font.height);
        for (int row = 0; row < bytesPerChar; ++row) {
            const auto plain = row < font.height
                                   ? static_cast<std::uint8_t>(glyph[static_cast<std::size_t>(row)])
                                   : std::uint8_t{0};
            // The blank padding rows go through the layout too, so in an inverted font they become
            // 0xFF, as the empty rows of its glyphs do.
            bytes.push_back(InLayout(plain, layout));
        }
    }
    return bytes;
}

// The generator is taken by reference, so a later call carries on the sequence where the last one
// stopped instead of repeating it.
void AppendRandom(Bytes& bytes, std::size_t count, std::mt19937& random) {
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(random()));
    }
}

// Fonts whose first 128 glyphs follow ASCII, as the fonts the scanner looks for do: a console
// font's Unicode table, where it has one, must give each printable ASCII character its own code.
bool FollowsAscii(const ConsoleFontFile& font) {
    // The glyphs take one byte per row, so the table begins right after headerSize plus glyphCount
    // * height bytes. A file that ends there has no table and is accepted as it is.
    const auto tableStart =
        static_cast<std::size_t>(font.headerSize + font.glyphCount * font.height);
    if (tableStart >= font.psf.size()) {
        return true;
    }
    const std::span table(reinterpret_cast<const std::uint8_t*>(font.psf.data()) + tableStart,
                          font.psf.size() - tableStart);
    const std::optional<UnicodeTable> characters = DecodeUnicodeTable(
        font.version == 1 ? PsfVersion::Psf1 : PsfVersion::Psf2, table, font.glyphCount);
    // A table that cannot be decoded says nothing about the order of the glyphs, so the font is
    // left out.
    if (!characters) {
        return false;
    }
    for (char32_t c = U'!'; c <= U'~'; ++c) {
        // The code serves as the glyph index: glyph 0x41 must list U+0041 and may list other
        // characters as well. The space is not tested, as the loop starts at the exclamation mark.
        const std::vector<char32_t>& points = (*characters)[c].codePoints;
        if (std::find(points.begin(), points.end(), c) == points.end()) {
            return false;
        }
    }
    return true;
}

std::vector<const ConsoleFontFile*> CorpusFonts() {
    std::vector<const ConsoleFontFile*> fonts;
    for (const ConsoleFontFile& font : EditableConsoleFonts()) {
        if (FollowsAscii(font)) {
            // Keeps the address, so the fonts behind EditableConsoleFonts() must live as long as
            // the corpus built from them.
            fonts.push_back(&font);
        }
    }
    return fonts;
}

// A file of the corpus: fonts inside seeded random bytes, at odd offsets or back to back.
struct CorpusFile {
    std::string name;
    Bytes bytes;
    std::vector<PlacedFont> fonts;
};

CorpusFile AloneInRandomBytes(const ConsoleFontFile& font, int bytesPerChar, ScanLayout layout,
                              unsigned seed) {
    std::mt19937 random(seed);
    CorpusFile file;
    file.name = testsupport::FontTestName(font.path) + " " + std::string(ScanLayoutName(layout)) +
                " in " + std::to_string(bytesPerChar) + "-byte cells";
    // Gives an odd count from 1001 to 4999, so the font never starts at an even offset and a
    // scanner that tried only aligned places would miss it.
    AppendRandom(file.bytes, 2 * (500 + random() % 2000) + 1, random);
    // The size before the glyphs are appended is the font's offset, so this has to come before the
    // insert.
    file.fonts.push_back({&font, file.bytes.size(), bytesPerChar, layout});
    const Bytes glyphs = FontBytes(font, bytesPerChar, layout);
    file.bytes.insert(file.bytes.end(), glyphs.begin(), glyphs.end());
    AppendRandom(file.bytes, 3000 + random() % 3000, random);
    return file;
}

// Several fonts one after the other with nothing between them, from an odd offset on.
CorpusFile BackToBack(std::span<const ConsoleFontFile* const> fonts, ScanLayout layout,
                      unsigned seed) {
    std::mt19937 random(seed);
    CorpusFile file;
    file.name = "back to back from " + testsupport::FontTestName(fonts.front()->path) + " " +
                std::string(ScanLayoutName(layout));
    // An odd start from 201 to 1199. Later fonts begin wherever the one before ends, 256 times its
    // height further on.
    AppendRandom(file.bytes, 2 * (100 + random() % 500) + 1, random);
    for (const ConsoleFontFile* font : fonts) {
        file.fonts.push_back({font, file.bytes.size(), font->height, layout});
        const Bytes glyphs = FontBytes(*font, font->height, layout);
        file.bytes.insert(file.bytes.end(), glyphs.begin(), glyphs.end());
    }
    AppendRandom(file.bytes, 4000, random);
    return file;
}

std::vector<CorpusFile> BuildCorpus() {
    const std::vector<const ConsoleFontFile*> fonts = CorpusFonts();
    std::vector<CorpusFile> corpus;
    unsigned seed = 1;
    for (const ConsoleFontFile* font : fonts) {
        for (const ScanLayout layout : kLayouts) {
            corpus.push_back(AloneInRandomBytes(*font, font->height, layout, seed++));
            // A 16-line font goes in a second time in 32-byte cells, half of each cell blank,
            // which makes six files for such a font over the three layouts.
            if (font->height == 16) {
                corpus.push_back(AloneInRandomBytes(*font, 32, layout, seed++));
            }
        }
    }
    constexpr std::size_t kRun = 3;
    // Takes three neighbouring fonts out of every 21, starting at 0, 21, 42 and so on, which keeps
    // the corpus small. The condition leaves out a run that would pass the end of the list.
    for (std::size_t first = 0; first + kRun <= fonts.size(); first += 7 * kRun) {
        for (const ScanLayout layout : kLayouts) {
            corpus.push_back(BackToBack(std::span(fonts).subspan(first, kRun), layout, seed++));
        }
    }
    return corpus;
}

// Fed in pieces of every size from one byte up, as a file is read.
std::vector<FontCandidate> ScanInPieces(std::span<const std::uint8_t> bytes, double threshold) {
    FontScanner scanner(threshold);
    std::size_t piece = 1;
    std::vector<FontCandidate> found;
    while (!bytes.empty()) {
        const std::size_t taken = std::min(piece, bytes.size());
        scanner.Feed(bytes.first(taken));
        bytes = bytes.subspan(taken);
        // The pieces grow as 1, 4, 13, 40, 121, so early ones are smaller than a glyph and later
        // ones hold whole fonts; the last is cut to what is left.
        piece = piece * 3 + 1;
        const std::vector<FontCandidate> now = scanner.TakeFound();
        found.insert(found.end(), now.begin(), now.end());
    }
    // Candidates still held back at the end of the input come out only after Finish, so a last
    // TakeFound has to follow it.
    scanner.Finish();
    const std::vector<FontCandidate> last = scanner.TakeFound();
    found.insert(found.end(), last.begin(), last.end());
    return found;
}

// Every property has to agree. A candidate at the right offset but with another layout or row
// count is therefore no match and counts as a false hit once it reaches the threshold.
bool SamePlace(const FontCandidate& candidate, const PlacedFont& font) {
    return candidate.offset == font.offset && candidate.bytesPerChar == font.bytesPerChar &&
           candidate.rows == font.font->height && candidate.layout == font.layout &&
           candidate.glyphs == 256;
}

// One row of the table: the corpus files of one layout and cell size.
struct Tally {
    int fonts = 0;
    int found = 0;
    int falseHits = 0;
    // The two bounds start at opposite ends for min and max to move; a row without any false
    // candidate prints 0 as its highest false score.
    double lowestTrue = 1;
    double highestFalse = 0;
};

// The first font speaks for the file, since all fonts in one file share a layout. Fonts lying back
// to back may differ in height, so their row names no cell size.
std::string RowName(const CorpusFile& file) {
    const PlacedFont& first = file.fonts.front();
    return std::string(ScanLayoutName(first.layout)) + ", " +
           (file.fonts.size() > 1 ? std::string("back to back")
                                  : std::to_string(first.bytesPerChar) + "-byte cells");
}

// Prints the table of recall and false hits by layout and cell size, the lowest score of a font
// and the highest of anything else, over every candidate the scanner weighs.
TEST(FontScanCorpus, FindsEveryFontOfTheCorpusAtItsPlaceAndNothingElse) {
    const std::vector<CorpusFile> corpus = BuildCorpus();
    // Without this guard a machine lacking the fonts would run through an empty corpus and pass.
    ASSERT_GT(corpus.size(), 300u) << "console fonts missing: make test installs console-data";
    std::map<std::string, Tally> tallies;
    Tally total;
    for (const CorpusFile& file : corpus) {
        const std::string row = RowName(file);
        const std::vector<FontCandidate> all = ScanInPieces(file.bytes, 0);
        for (const FontCandidate& candidate : all) {
            const auto font =
                std::find_if(file.fonts.begin(), file.fonts.end(),
                             [&](const PlacedFont& f) { return SamePlace(candidate, f); });
            const bool reported = candidate.score >= kFontScoreThreshold;
            // Each candidate goes into its own row and into the total. Scores below the threshold
            // are recorded too, which shows how close a false candidate came to being reported.
            for (Tally* tally : {&tallies[row], &total}) {
                if (font != file.fonts.end()) {
                    tally->found += reported ? 1 : 0;
                    tally->lowestTrue = std::min(tally->lowestTrue, candidate.score);
                } else {
                    tally->falseHits += reported ? 1 : 0;
                    tally->highestFalse = std::max(tally->highestFalse, candidate.score);
                }
            }
            EXPECT_TRUE(font != file.fonts.end() || !reported)
                << file.name << ": a false hit at " << candidate.offset << ", "
                << candidate.bytesPerChar << " bytes per character, score " << candidate.score;
        }
        // The loop above sees only what the scanner returned. This one starts from the fonts, so
        // one that gave no candidate, or too weak a one, is noticed as well.
        for (const PlacedFont& font : file.fonts) {
            const bool found = std::any_of(all.begin(), all.end(), [&](const FontCandidate& c) {
                return SamePlace(c, font) && c.score >= kFontScoreThreshold;
            });
            EXPECT_TRUE(found) << file.name << ": the font at " << font.offset << " not found";
        }
        tallies[row].fonts += static_cast<int>(file.fonts.size());
        total.fonts += static_cast<int>(file.fonts.size());
    }
    std::printf("%-28s %6s %6s %6s %11s %13s\n", "corpus files", "fonts", "found", "false",
                "lowest true", "highest false");
    tallies["all"] = total;
    for (const auto& [row, tally] : tallies) {
        std::printf("%-28s %6d %6d %6d %11.3f %13.3f\n", row.c_str(), tally.fonts, tally.found,
                    tally.falseHits, tally.lowestTrue, tally.highestFalse);
    }
}

// A file that cannot be opened gives an empty vector and no error, so callers check for that.
// Stream buffer iterators are used because they do not skip whitespace bytes.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FontScanRealFiles, FindsTheFontsOfFirmwareAndCodePageFilesAndNothingElse) {
    Tally tally;
    for (const testsupport::RealFontFile& file : testsupport::RealFontFiles()) {
        SCOPED_TRACE(file.path);
        const Bytes bytes = ReadFile(file.path);
        ASSERT_FALSE(bytes.empty()) << "missing: make test installs seabios, vgabios, memtest86+";
        std::vector<FontCandidate> expected;
        for (const testsupport::FontInFile& font : file.fonts) {
            // The height serves as both cell size and row count, since these fonts are packed
            // without padding.
            expected.push_back(
                {font.offset, font.height, font.height, ScanLayout::Plain, font.glyphs, 0});
        }
        std::sort(
            expected.begin(), expected.end(),
            [](const FontCandidate& a, const FontCandidate& b) { return a.offset < b.offset; });
        std::vector<FontCandidate> reported;
        for (const FontCandidate& candidate : ScanInPieces(bytes, 0)) {
            // Offset and cell size are enough to sort the scores into true and false; the full
            // comparison, with layout, rows and glyph count, follows after the loop.
            const bool isFont =
                std::any_of(expected.begin(), expected.end(), [&](const FontCandidate& f) {
                    return f.offset == candidate.offset && f.bytesPerChar == candidate.bytesPerChar;
                });
            if (isFont) {
                tally.lowestTrue = std::min(tally.lowestTrue, candidate.score);
            } else {
                tally.highestFalse = std::max(tally.highestFalse, candidate.score);
            }
            if (candidate.score >= kFontScoreThreshold) {
                reported.push_back(candidate);
                // The expected entries carry a score of 0, so the measured one is cleared for the
                // comparison to turn on the place and shape alone.
                reported.back().score = 0;
            }
        }
        EXPECT_EQ(reported, expected);
        tally.fonts += static_cast<int>(expected.size());
    }
    std::printf("%d fonts in %zu real files: lowest true score %.3f, highest false score %.3f\n",
                tally.fonts, testsupport::RealFontFiles().size(), tally.lowestTrue,
                tally.highestFalse);
}

// A font of the corpus as tall as the cells' rows, between `before` and `after` bytes.
Bytes OneFontBetween(const Bytes& before, const Bytes& after, int bytesPerChar, ScanLayout layout) {
    // Cells of 32 bytes take a 16-line font and blank padding; smaller cells are filled
    // completely.
    const int rows = std::min(bytesPerChar, 16);
    const std::vector<const ConsoleFontFile*> fonts = CorpusFonts();
    const auto font = std::find_if(fonts.begin(), fonts.end(),
                                   [&](const ConsoleFontFile* f) { return f->height == rows; });
    EXPECT_NE(font, fonts.end()) << "no console font " << rows << " lines high";
    Bytes bytes = before;
    const Bytes glyphs = FontBytes(**font, bytesPerChar, layout);
    bytes.insert(bytes.end(), glyphs.begin(), glyphs.end());
    bytes.insert(bytes.end(), after.begin(), after.end());
    return bytes;
}

Bytes RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes;
    AppendRandom(bytes, count, random);
    return bytes;
}

Bytes OneFontInRandomBytes(std::size_t before, std::size_t after, int bytesPerChar,
                           ScanLayout layout) {
    // Different seeds keep the bytes after the font from repeating those before it.
    return OneFontBetween(RandomBytes(before, 7), RandomBytes(after, 8), bytesPerChar, layout);
}

TEST(FontScan, FindsTheSameInPiecesOfAnySizeAsWhole) {
    // Fonts on both sides of the scanner's steps, which are a mebibyte long.
    Bytes bytes = OneFontInRandomBytes((1 << 20) - 3000, 5000, 16, ScanLayout::Plain);
    // The first font starts 3000 bytes before the mebibyte mark and is 4096 bytes long, so the
    // mark falls in the middle of glyph 187. This second one lies past two mebibytes, with only 77
    // bytes after it.
    const Bytes more = OneFontInRandomBytes(1234567, 77, 32, ScanLayout::Inverted);
    bytes.insert(bytes.end(), more.begin(), more.end());
    // Threshold 0 brings the weak candidates into the comparison, so a difference that stays below
    // the reporting threshold still fails.
    const std::vector<FontCandidate> whole = ScanForFonts(bytes, 0);
    EXPECT_EQ(ScanInPieces(bytes, 0), whole);
    const std::vector<FontCandidate> reported = ScanForFonts(bytes);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].offset, (1u << 20) - 3000);
    EXPECT_EQ(reported[1].offset, bytes.size() - 77 - 256 * 32);
}

TEST(FontScan, ListsCandidatesByOffsetWithoutOverlapsAndTheThresholdLeavesOutTheWeak) {
    // A system BIOS holds places that look a little like fonts, and a font of its own.
    const Bytes bios = ReadFile("/usr/share/seabios/bios.bin");
    ASSERT_FALSE(bios.empty());
    const Bytes bytes =
        OneFontBetween(Bytes(bios.begin(), bios.begin() + 100001),
                       Bytes(bios.begin() + 100001, bios.end()), 14, ScanLayout::Mirrored);
    const std::vector<FontCandidate> all = ScanForFonts(bytes, 0);
    // Two are the real fonts; at least one weak candidate more is needed, or the threshold would
    // have nothing to leave out.
    ASSERT_GT(all.size(), 2u);
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_LT(all[i - 1].offset, all[i].offset);
        // A candidate claims the room of 256 glyphs even when it reports fewer, so the next may
        // begin only after that: with 14-byte cells, 3584 bytes later.
        EXPECT_GE(all[i].offset, all[i - 1].offset + 256 * all[i - 1].bytesPerChar)
            << "candidates at " << all[i - 1].offset << " and " << all[i].offset << " overlap";
    }
    std::vector<FontCandidate> strong;
    std::copy_if(all.begin(), all.end(), std::back_inserter(strong),
                 [](const FontCandidate& c) { return c.score >= kFontScoreThreshold; });
    // The threshold must act as a plain filter: raising it may drop candidates but not bring up
    // others in their place.
    EXPECT_EQ(ScanForFonts(bytes), strong);
    ASSERT_EQ(strong.size(), 2u);
    EXPECT_EQ(strong[0].offset, 100001u);
    EXPECT_EQ(strong[0].layout, ScanLayout::Mirrored);
    EXPECT_EQ(strong[0].rows, 14);
    // The BIOS font lies behind the insertion point, so the 3584 inserted bytes move it from
    // 129646 to 133230.
    EXPECT_EQ(strong[1].offset, 129646u + 256 * 14);
    EXPECT_EQ(strong[1].glyphs, 128);
}

TEST(FontScan, FindsNothingInBytesWithoutAFont) {
    // Covers input far too short for a font and long runs of a single value, blank or solid. With
    // threshold 0 not even a weak candidate may appear.
    const std::array<Bytes, 4> empty = {Bytes{}, Bytes(1, 0x20), Bytes(100000, 0x00),
                                        Bytes(100000, 0xFF)};
    for (const Bytes& bytes : empty) {
        EXPECT_TRUE(ScanForFonts(bytes, 0).empty()) << bytes.size() << " bytes";
    }
}

TEST(FontScan, ReadsAFontCutOffByTheFileEndAsEndingInZeros) {
    // Glyphs 128-255 missing: the rest reads as zeros, as the extraction shows it.
    const Bytes font = OneFontInRandomBytes(999, 0, 8, ScanLayout::Plain);
    // Drops the last 1024 of the font's 2048 bytes, so the input ends right after glyph 127, at
    // 2023 bytes. The font must still be reported at its offset, with the glyph count lowered to
    // 128.
    const Bytes cut(font.begin(), font.end() - 128 * 8);
    const std::vector<FontCandidate> found = ScanForFonts(cut);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].offset, 999u);
    EXPECT_EQ(found[0].glyphs, 128);
}

}  // namespace
}  // namespace korvelin
