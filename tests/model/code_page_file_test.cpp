/*
 * Tests reading, editing and writing code-page font files. BuildFile lays out a file byte by byte
 * and notes where its entries and glyphs landed, so that the decoder's offsets can be compared
 * with positions it had no part in. The damage cases use the same notes to overwrite a chosen
 * field of a file that was sound before, and expect a particular error. The last test runs the
 * decoder over files found on the system instead of built ones.
 */
#include "model/code_page_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace korvelin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits, low byte first; higher bits are dropped, which is why Put32 has to
// shift the upper half down itself.
void Put16(Bytes& out, std::uint32_t word) {
    out.push_back(static_cast<std::uint8_t>(word));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

void Put32(Bytes& out, std::uint32_t word) {
    Put16(out, word & 0xFFFF);
    Put16(out, word >> 16);
}

// Overwrites four bytes in place, low byte first, so 0x7FFFFFFF becomes FF FF FF 7F. The file
// keeps its size, and all four bytes from `at` must already exist.
void Set32(Bytes& out, std::size_t at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

// Glyph bytes that differ from code to code, row to row and font to font.
std::uint8_t GlyphByte(int codePage, int height, std::size_t index) {
    // The sum is cut to a byte. As 7 is odd, neighbouring bytes always differ; the first byte of
    // the 8x16 font is 133 for page 437 (645 mod 256) and 50 for page 866 (1074 mod 256).
    return static_cast<std::uint8_t>(index * 7 + static_cast<std::size_t>(height) * 13 +
                                     static_cast<std::size_t>(codePage));
}

struct Page {
    std::uint16_t codePage;
    std::uint16_t device;  // 1 a screen, 2 a printer
    // One font of 256 glyphs is built for each height, in this order.
    std::vector<int> heights;
};

// Where the test's file builder put things, so that the decoder's answers can be checked
// against them.
struct Built {
    Bytes bytes;
    std::vector<std::size_t> entries;       // offset of each entry
    // Printer fonts are left out, so an index here matches the decoder's font list and not the
    // count of fonts in the file.
    std::vector<std::size_t> glyphOffsets;  // of each screen font, in order
};

// A full code-page file the way DOS's own files are laid out: header, info header, the
// entries each followed by its fonts, then `trailer`. FONT.NT counts its offsets from each entry.
Built BuildFile(const std::vector<Page>& pages, bool nt, const Bytes& trailer = {}) {
    Built built;
    Bytes& out = built.bytes;
    out.push_back(0xFF);
    // Both names are seven characters long, so every later offset is the same in the two layouts.
    const std::string name = nt ? "FONT.NT" : "FONT   ";
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), 8, 0);
    Put16(out, 1);
    out.push_back(1);
    // The offset of the info header, which starts right behind this field: 1 + 7 + 8 + 2 + 1 + 4 =
    // 23. It holds only the page count, so the first entry begins at 25.
    Put32(out, 23);
    Put16(out, static_cast<std::uint32_t>(pages.size()));
    for (const Page& page : pages) {
        const std::size_t entry = out.size();
        built.entries.push_back(entry);
        Put16(out, 28);
        // A placeholder for the link to the next entry, whose position is not known until this
        // entry's fonts are written. The last entry keeps the zero.
        Put32(out, 0);
        Put16(out, page.device);
        const std::string device = page.device == 1 ? "EGA     " : "4201    ";
        out.insert(out.end(), device.begin(), device.end());
        Put16(out, page.codePage);
        out.insert(out.end(), 6, 0);
        // This field sits 24 bytes into the entry and points at the font info header that follows
        // the 28-byte entry: a distance in FONT.NT, a file position in FONT.
        Put32(out, static_cast<std::uint32_t>(nt ? 28 : entry + 28));
        Put16(out, 1);
        Put16(out, static_cast<std::uint32_t>(page.heights.size()));
        Put16(out, 0);
        for (int height : page.heights) {
            // Each font has a six-byte header, height, width, two zero bytes and glyph count, so
            // glyphs start 6 bytes after it and 12 after the info header when the font is the
            // entry's first.
            out.push_back(static_cast<std::uint8_t>(height));
            out.push_back(8);
            out.push_back(0);
            out.push_back(0);
            Put16(out, 256);
            if (page.device == 1) {
                built.glyphOffsets.push_back(out.size());
            }
            for (std::size_t i = 0; i < static_cast<std::size_t>(256 * height); ++i) {
                out.push_back(GlyphByte(page.codePage, height, i));
            }
        }
    }
    // Links each entry to the next now that all positions are known. With kTwoPages the entries
    // lie at 25 and 9805, so the first link is 9805 in FONT and 9780 in FONT.NT. Comparing i + 1
    // keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 1 < built.entries.size(); ++i) {
        const std::size_t next = built.entries[i + 1];
        Set32(out, built.entries[i] + 2,
              static_cast<std::uint32_t>(nt ? next - built.entries[i] : next));
    }
    out.insert(out.end(), trailer.begin(), trailer.end());
    return built;
}

const std::vector<Page> kTwoPages = {{437, 1, {16, 14, 8}}, {866, 1, {16, 8}}};

TEST(CodePageFileTest, FullFilesListEveryScreenFontInOrderWithItsGlyphs) {
    for (bool nt : {false, true}) {
        SCOPED_TRACE(nt ? "FONT.NT" : "FONT");
        const Built built = BuildFile(kTwoPages, nt, {'t', 'a', 'i', 'l'});
        const CodePageDecoded decoded = DecodeCodePageFile(built.bytes);
        ASSERT_TRUE(decoded.file.has_value());
        EXPECT_EQ(decoded.file->layout, nt ? CodePageLayout::FontNt : CodePageLayout::Font);
        const std::vector<std::string> expected = {"437  8x16", "437  8x14", "437  8x8",
                                                   "866  8x16", "866  8x8"};
        ASSERT_EQ(decoded.file->fonts.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const CodePageFont& font = decoded.file->fonts[i];
            EXPECT_EQ(CodePageFontLabel(font), expected[i]);
            EXPECT_EQ(font.deviceName, "EGA");
            EXPECT_EQ(font.glyphOffset, built.glyphOffsets[i]);
            EXPECT_TRUE(IsEditableCodePageFont(font));
            const Bytes glyphs = CodePageFontGlyphs(built.bytes, font);
            // The expected glyphs are cut straight from the built file, one byte a row and 256
            // glyphs, without going through the decoder.
            const auto first = built.bytes.begin() + static_cast<std::ptrdiff_t>(font.glyphOffset);
            EXPECT_EQ(glyphs, Bytes(first, first + 256 * font.height));
        }
    }
}

TEST(CodePageFileTest, PrinterEntriesHoldNoScreenFonts) {
    // The printer entry comes first, so the decoder has to step over it and still follow its link
    // to reach page 852.
    const Built built = BuildFile({{850, 2, {8}}, {852, 1, {14}}}, false);
    const CodePageDecoded decoded = DecodeCodePageFile(built.bytes);
    ASSERT_TRUE(decoded.file.has_value());
    ASSERT_EQ(decoded.file->fonts.size(), 1U);
    EXPECT_EQ(CodePageFontLabel(decoded.file->fonts[0]), "852  8x14");
}

TEST(CodePageFileTest, ReplacingOneFontChangesExactlyItsGlyphBytes) {
    const Built built = BuildFile(kTwoPages, false, Bytes(100, 0xAB));
    const CodePageDecoded decoded = DecodeCodePageFile(built.bytes);
    ASSERT_TRUE(decoded.file.has_value());
    const CodePageFont& font = decoded.file->fonts[3];  // 866 8x16
    Bytes glyphs = CodePageFontGlyphs(built.bytes, font);
    // Inverts row 3 of the glyph with code 65, byte 65 * 16 + 3 = 1043 of the font. Flipping all
    // bits guarantees a change whatever the byte was.
    glyphs[65 * 16 + 3] ^= 0xFF;
    const Bytes replaced = ReplaceCodePageFont(built.bytes, font, glyphs);
    ASSERT_EQ(replaced.size(), built.bytes.size());
    // Comparing every byte covers the headers, the other fonts and the 100 trailing bytes as well
    // as the edited glyph.
    for (std::size_t i = 0; i < replaced.size(); ++i) {
        const bool edited = i == font.glyphOffset + 65 * 16 + 3;
        EXPECT_EQ(replaced[i] != built.bytes[i], edited) << "byte " << i;
    }
    // Putting back the glyphs just read must reproduce the file exactly.
    EXPECT_EQ(ReplaceCodePageFont(built.bytes, font, CodePageFontGlyphs(built.bytes, font)),
              built.bytes);
}

TEST(CodePageFileTest, AWrittenFileReadsBackAsOneEditableFont) {
    Bytes glyphs(256 * 14);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = GlyphByte(866, 14, i);
    }
    const Bytes file = EncodeCodePageFile(866, 14, glyphs);
    const CodePageDecoded decoded = DecodeCodePageFile(file);
    ASSERT_TRUE(decoded.file.has_value());
    ASSERT_EQ(decoded.file->fonts.size(), 1U);
    EXPECT_EQ(CodePageFontLabel(decoded.file->fonts[0]), "866  8x14");
    EXPECT_EQ(decoded.file->fonts[0].deviceName, "EGA");
    EXPECT_EQ(CodePageFontGlyphs(file, decoded.file->fonts[0]), glyphs);
}

TEST(CodePageFileTest, FontsTheEditorDoesNotTakeAreListedAsTheyAre) {
    // A height of 19 is valid in the file but not in the editor. The font stays in the list with
    // its label, and only IsEditableCodePageFont tells the two apart.
    Built built = BuildFile({{437, 1, {16, 19}}}, false);
    const CodePageDecoded decoded = DecodeCodePageFile(built.bytes);
    ASSERT_TRUE(decoded.file.has_value());
    ASSERT_EQ(decoded.file->fonts.size(), 2U);
    EXPECT_TRUE(IsEditableCodePageFont(decoded.file->fonts[0]));
    EXPECT_FALSE(IsEditableCodePageFont(decoded.file->fonts[1]));
    EXPECT_EQ(CodePageFontLabel(decoded.file->fonts[1]), "437  8x19");
}

struct DamageCase {
    std::string name;
    // Receives the whole Built, not just the bytes, because the fields to spoil are found through
    // its recorded offsets. A plain function pointer is enough as the lambdas capture nothing.
    void (*damage)(Built&);
    CodePageError error;
};

// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const DamageCase& c) {
    return out << c.name;
}

class CodePageDamageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(CodePageDamageTest, IsRefusedWithoutAReadOutsideTheFile) {
    Built built = BuildFile(kTwoPages, false);
    GetParam().damage(built);
    const CodePageDecoded decoded = DecodeCodePageFile(built.bytes);
    EXPECT_FALSE(decoded.file.has_value());
    EXPECT_EQ(decoded.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CodePageDamageTest,
    testing::Values(
        DamageCase{"info header past the end",
                   [](Built& b) { Set32(b.bytes, 19, static_cast<std::uint32_t>(b.bytes.size())); },
                   CodePageError::Damaged},
        DamageCase{"entry pointer past the end",
                   [](Built& b) { Set32(b.bytes, b.entries[0] + 2, 0xFFFFFFF0); },
                   CodePageError::Damaged},
        DamageCase{"info offset past the end",
                   [](Built& b) { Set32(b.bytes, b.entries[1] + 24, 0x7FFFFFFF); },
                   CodePageError::Damaged},
        DamageCase{"more code pages than entries", [](Built& b) { b.bytes[23] = 3; },
                   CodePageError::Damaged},
        DamageCase{"entries pointing at each other",
                   [](Built& b) {
                       // The second entry links back to the first, and the count of 5 asks for
                       // more steps than there are entries. Every link stays inside the file, so a
                       // bounds check alone would not notice the loop.
                       b.bytes[23] = 5;
                       Set32(b.bytes, b.entries[1] + 2, static_cast<std::uint32_t>(b.entries[0]));
                   },
                   CodePageError::Damaged},
        DamageCase{"a glyph count that runs past the end",
                   [](Built& b) {
                       // Steps back from the last font's glyphs to its six-byte header, then sets
                       // the glyph count at offset 4 to 65535. At 8 bytes a glyph that is far more
                       // than the file holds.
                       const std::size_t font = b.glyphOffsets[4] - 6;
                       b.bytes[font + 4] = 0xFF;
                       b.bytes[font + 5] = 0xFF;
                   },
                   CodePageError::Damaged},
        DamageCase{"a font count that overflows",
                   [](Built& b) {
                       // Font 3 is the first of the second entry, so 12 bytes before its glyphs
                       // lies the entry's info header. Its font count, at offset 2, becomes 65535.
                       const std::size_t info = b.glyphOffsets[3] - 12;
                       b.bytes[info + 2] = 0xFF;
                       b.bytes[info + 3] = 0xFF;
                   },
                   CodePageError::Damaged},
        DamageCase{"cut inside the file header", [](Built& b) { b.bytes.resize(20); },
                   CodePageError::Damaged},
        DamageCase{"cut inside the last font", [](Built& b) { b.bytes.resize(b.bytes.size() - 1); },
                   CodePageError::Damaged},
        DamageCase{"no code page at all", [](Built& b) { b.bytes[23] = 0; },
                   CodePageError::Damaged},
        DamageCase{"DR-DOS's compressed fonts",
                   [](Built& b) {
                       // Only the eight signature bytes change while the rest keeps the FONT
                       // layout, so the distinct error has to come from the signature.
                       b.bytes[0] = 0x7F;
                       const std::string name = "DRFONT ";
                       std::copy(name.begin(), name.end(), b.bytes.begin() + 1);
                   },
                   CodePageError::Compressed},
        DamageCase{"another file", [](Built& b) { b.bytes[1] = 'X'; },
                   CodePageError::NotCodePageFile}),
    [](const testing::TestParamInfo<DamageCase>& info) {
        std::string name;
        for (char c : info.param.name) {
            // GoogleTest takes only letters, digits and underscores in test names. The cast
            // matters because isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

// The single-code-page files installed with the Linux console tools: one entry and its fonts,
// without the file header.
TEST(CodePageFileTest, InstalledSingleCodePageFilesHoldTheirThreeScreenFonts) {
    const std::filesystem::path folder = "/usr/share/consolefonts";
    int files = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() != ".cp") {
            continue;
        }
        SCOPED_TRACE(item.path().string());
        std::ifstream in(item.path(), std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const CodePageDecoded decoded = DecodeCodePageFile(bytes);
        ASSERT_TRUE(decoded.file.has_value());
        EXPECT_EQ(decoded.file->layout, CodePageLayout::SingleEntry);
        ASSERT_EQ(decoded.file->fonts.size(), 3U);
        // With no file header the entry starts at 0, so the first glyphs follow the 28-byte entry,
        // the 6-byte info header and the 6-byte font header, at 40.
        std::size_t expectedOffset = 28 + 6 + 6;
        for (const CodePageFont& font : decoded.file->fonts) {
            EXPECT_TRUE(IsEditableCodePageFont(font));
            EXPECT_EQ(font.glyphOffset, expectedOffset);
            EXPECT_EQ(item.path().stem().string(), std::to_string(font.codePage));
            // Moves past this font's glyphs and the next font's header: after a 16-line font, 40 +
            // 4096 + 6 = 4142.
            expectedOffset += static_cast<std::size_t>(256 * font.height) + 6;
        }
        ++files;
    }
    // With no matching file the loop has checked nothing, so the test reports a skip and not a
    // pass.
    if (files == 0) {
        GTEST_SKIP() << "no .cp files in " << folder;
    }
}

}  // namespace
}  // namespace korvelin
