// korvelin-font find as a user runs it: the fonts of a file listed best first with their places,
// a gzip file scanned unpacked, one of them extracted as a font file, the exit codes, and the
// fonts of real firmware and code-page files found where they are and nothing else.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_fonts.h"
#include "support/real_font_files.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ConsoleFontFile;
using testsupport::ProcessResult;
using testsupport::TempDir;

// The word "find" is put in front, so callers pass just what follows it; an empty list runs the
// bare command, which the exit code test uses to get the usage text.
ProcessResult Find(const TempDir& dir, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"find"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return testsupport::RunProcess(testsupport::FontToolExecutable(), words, dir.Path());
}

// One line of find's list.
struct Listed {
    std::string file;
    std::uint64_t offset = 0;
    int bytesPerChar = 0;
    int rows = 0;
    std::string layout;
    int glyphs = 0;
    // Kept as the text that was printed, so a test can check the number of decimals, and blanked
    // where a comparison must ignore it.
    std::string score;

    // A blanked score cannot be converted: std::stod throws on an empty string, so this is for
    // lists that still have their scores.
    double Score() const { return std::stod(score); }
    // Equality covers the score's text too, so lists compared with expected values need their
    // scores cleared first.
    friend bool operator==(const Listed&, const Listed&) = default;
};

// Splits on white space, so a file name with a space in it would shift the fields. Empty output
// gives an empty list.
std::vector<Listed> ParseList(const std::string& out) {
    std::vector<Listed> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Listed listed;
        words >> listed.file >> listed.offset >> listed.bytesPerChar >> listed.rows >>
            listed.layout >> listed.glyphs >> listed.score;
        // The order of the two tests matters. Reading the last word reaches the end of the line
        // without failing, so the stream still counts as good; peek on it then gives EOF but marks
        // it as failed. Too few fields fail the first test, and an extra word or a trailing space
        // fails the second.
        EXPECT_TRUE(words && words.peek() == EOF) << "not a line of the list: " << line;
        lines.push_back(listed);
    }
    return lines;
}

// Turns plain glyph rows into the way a layout stores them, byte by byte, which suits glyphs one
// byte wide. The row 0x16 becomes 0x68 mirrored and 0xE9 inverted; any other layout name, "plain"
// among them, leaves it as it is. Applying the same layout twice gives the first bytes back.
std::string Layout(const std::string& rows, const std::string& layout) {
    std::string out;
    for (const char c : rows) {
        auto byte = static_cast<std::uint8_t>(c);
        if (layout == "mirrored") {
            std::uint8_t mirrored = 0;
            for (int bit = 0; bit < 8; ++bit) {
                // Bit 0 lands in bit 7, bit 1 in bit 6 and so on, reversing the row from left to
                // right.
                mirrored |= ((byte >> bit) & 1) << (7 - bit);
            }
            byte = mirrored;
        } else if (layout == "inverted") {
            byte = static_cast<std::uint8_t>(~byte);
        }
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

// The 256 glyphs of an installed font as a raw font of its height.
std::string RawGlyphs(const ConsoleFontFile& font) {
    std::string raw;
    for (int code = 0; code < 256; ++code) {
        raw += font.Glyph(code, font.height);
    }
    return raw;
}

// A font that cannot be used is reported with EXPECT, since gtest's ASSERT macros cannot stand in
// a function that returns a value. The test goes on after that, so this message is the one to read
// first.
ConsoleFontFile InstalledFont(const char* name) {
    ConsoleFontFile font =
        testsupport::ReadConsoleFontFile(std::filesystem::path("/usr/share/consolefonts") / name);
    EXPECT_TRUE(font.Editable()) << name << ": make test installs console-data";
    return font;
}

// The C++ standard fixes the sequence of mt19937 for a seed, so the same seed gives the same bytes
// on each run and a result can be repeated.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>(random()));
    }
    return bytes;
}

std::string Gzipped(const std::string& bytes) {
    // compressBound reckons with zlib's own wrapper, and gzip's header and trailer are longer,
    // hence the extra 64 bytes. The single deflate call below needs room for the whole output.
    uLongf size = compressBound(static_cast<uLong>(bytes.size())) + 64;
    std::string packed(size, '\0');
    z_stream stream{};
    // Adding 16 to the window size of 15 bits asks zlib for a gzip wrapper instead of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The cast is for zlib's non-const input pointer; deflate reads the input and does not change
    // it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // The buffer was made for the worst case, so it is cut down to the bytes deflate produced.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// Three fonts in random bytes at odd offsets, each in a layout of its own.
class FindInFile : public ::testing::Test {
  protected:
    // The pointer refers to an element of fonts_, which stays in place for the life of the
    // fixture. The offset counts from the start of the unpacked data.
    struct Placed {
        const ConsoleFontFile* font;
        std::uint64_t offset;
        std::string layout;
    };

    void SetUp() override {
        // The fonts are loaded before any pointer to them is stored, and must not be assigned
        // again once placed_ is filled.
        fonts_ = {InstalledFont("lat0-08.psf.gz"), InstalledFont("lat0-14.psf.gz"),
                  InstalledFont("lat0-16.psf.gz")};
        const ConsoleFontFile& font8 = fonts_[0];
        const ConsoleFontFile& font14 = fonts_[1];
        const ConsoleFontFile& font16 = fonts_[2];
        std::string bytes = RandomBytes(1001, 1);
        for (const auto& [font, layout] :
             {std::pair{&font8, "plain"}, std::pair{&font14, "inverted"},
              std::pair{&font16, "mirrored"}}) {
            // The offset is the size of the data so far, so it has to be recorded before the
            // glyphs are added. With 8 and 14 rows in the first two fonts, the places are 1001,
            // then 1001 + 2048 + 3333 = 6382, then 6382 + 3584 + 3333 = 13299.
            placed_.push_back({font, bytes.size(), layout});
            // The right side is evaluated before the append, so the seed is the font's own offset
            // and the filler after each font is different.
            bytes += Layout(RawGlyphs(*font), layout) +
                     RandomBytes(3333, static_cast<unsigned>(bytes.size()));
        }
        bytes_ = bytes;
        dir_.WriteFile("fonts.bin", bytes_);
    }

    // The list as it must be, but for the scores and their order.
    std::vector<Listed> Expected(const std::string& file) const {
        std::vector<Listed> expected;
        for (const Placed& p : placed_) {
            // The height serves both as bytes per character and as rows, because a row of these
            // fonts is one byte.
            expected.push_back({file, p.offset, p.font->height, p.font->height, p.layout, 256, ""});
        }
        return expected;
    }

    // The list is taken by value, so the caller keeps its scores and order for later checks.
    // Sorting by offset alone is enough for one file, and it matches the rising offsets of
    // placed_.
    static std::vector<Listed> WithoutScores(std::vector<Listed> lines) {
        for (Listed& line : lines) {
            line.score.clear();
        }
        std::sort(lines.begin(), lines.end(),
                  [](const Listed& a, const Listed& b) { return a.offset < b.offset; });
        return lines;
    }

    TempDir dir_;
    std::array<ConsoleFontFile, 3> fonts_;
    std::string bytes_;
    std::vector<Placed> placed_;
};

TEST_F(FindInFile, ListsEachFontWithItsPlaceBestFirst) {
    const ProcessResult found = Find(dir_, {"fonts.bin"});
    ASSERT_EQ(found.exitCode, 0) << found.standardError;
    EXPECT_EQ(found.standardError, "");
    const std::vector<Listed> lines = ParseList(found.standardOutput);
    EXPECT_EQ(WithoutScores(lines), Expected("fonts.bin"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Four characters are one digit, the point and two decimals, as in "0.75".
        EXPECT_EQ(lines[i].score.size(), 4u) << "two decimals: " << lines[i].score;
        EXPECT_GE(lines[i].Score(), 0.75);
        // Equal neighbours are allowed, since rounding to two decimals can make different scores
        // look alike. The test for i == 0 comes first to keep lines[i - 1] inside the list.
        EXPECT_TRUE(i == 0 || lines[i - 1].Score() >= lines[i].Score()) << "not best first";
    }
}

TEST_F(FindInFile, ScansAGzipFileUnpackedAndABrokenOneAsItIs) {
    const std::string packed = Gzipped(bytes_);
    dir_.WriteFile("fonts.bin.gz", packed);
    const ProcessResult found = Find(dir_, {"fonts.bin.gz"});
    ASSERT_EQ(found.exitCode, 0) << found.standardError;
    // The name is that of the packed file, while the offsets are those in the unpacked bytes.
    EXPECT_EQ(WithoutScores(ParseList(found.standardOutput)), Expected("fonts.bin.gz"));
    // Cut short, the gzip data no longer unpacks: its own bytes hold no font.
    dir_.WriteFile("broken.gz", packed.substr(0, packed.size() / 2));
    // Exit code 1 means that nothing was found. Data that fails to unpack is therefore not treated
    // as an unreadable file, which would give 2.
    EXPECT_EQ(Find(dir_, {"broken.gz"}).exitCode, 1);
}

// A system BIOS holds places that look a little like fonts besides its own.
TEST(FindAll, ListsTheWeakCandidatesToo) {
    TempDir dir;
    // This is a file installed on the machine. Without it find cannot read its input and the check
    // of the exit code below stops the test.
    const char* bios = "/usr/share/seabios/bios.bin";
    const std::vector<Listed> strong = ParseList(Find(dir, {bios}).standardOutput);
    const ProcessResult all = Find(dir, {"--all", bios});
    ASSERT_EQ(all.exitCode, 0);
    const std::vector<Listed> lines = ParseList(all.standardOutput);
    EXPECT_GT(lines.size(), strong.size());
    for (const Listed& line : strong) {
        // Whole lines are compared, score included, so --all may add candidates but must not
        // change the ones listed without it.
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line.offset;
    }
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [](const Listed& l) { return l.Score() < 0.75; }));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_GE(lines[i - 1].Score(), lines[i].Score()) << "not best first";
    }
}

// Each listed font written out gives the glyphs as they were before they went in, in its
// layout; a font file of the format the name tells.
TEST_F(FindInFile, ExtractWritesTheNthListedFontInTheFormatOfItsName) {
    const std::vector<Listed> lines = ParseList(Find(dir_, {"fonts.bin"}).standardOutput);
    // The loop below indexes the list with n - 1, so it must not run on a shorter one.
    ASSERT_EQ(lines.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        const std::string out = "font" + std::to_string(n) + ".fnt";
        const ProcessResult extracted =
            Find(dir_, {"fonts.bin", "--extract", std::to_string(n), out});
        ASSERT_EQ(extracted.exitCode, 0) << extracted.standardError;
        const Listed& line = lines[static_cast<std::size_t>(n - 1)];
        // The number given to --extract follows the order of scores, not of places, so the font
        // behind a line is looked up by its offset.
        const auto source = std::find_if(placed_.begin(), placed_.end(),
                                         [&](const Placed& p) { return p.offset == line.offset; });
        ASSERT_NE(source, placed_.end());
        // The comparison is with the plain glyphs, not with the bytes in fonts.bin: extracting has
        // to undo the inverted and mirrored layouts.
        EXPECT_TRUE(dir_.ReadFile(out) == RawGlyphs(*source->font)) << out;
    }
    // The option stands before the file here and after it in the loop above; both orders must
    // work.
    ASSERT_EQ(Find(dir_, {"--extract", "1", "best.psf", "fonts.bin"}).exitCode, 0);
    const ProcessResult info = testsupport::RunProcess(testsupport::FontToolExecutable(),
                                                       {"info", "best.psf"}, dir_.Path());
    EXPECT_EQ(info.standardOutput, "format: PSF2\nglyphs: 256\nsize: 8x" +
                                       std::to_string(lines[0].rows) + "\nunicode table: no\n");
}

TEST_F(FindInFile, ExitCodesTellFoundNothingFoundAndUnreadable) {
    dir_.WriteFile("random.bin", RandomBytes(200000, 9));
    std::filesystem::create_directory(dir_.Path() / "folder");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string errorStart;
        bool listsFonts;
    };
    // A file that cannot be read gives 2 even when another file had fonts. Candidate 4 is one past
    // the three placed and is refused after the list is printed, while 0 is refused with no list
    // at all.
    const std::vector<Case> cases = {
        {{"random.bin"}, 1, "", false},
        {{"missing.bin"}, 2, "korvelin-font: cannot read missing.bin", false},
        {{"folder"}, 2, "korvelin-font: cannot read folder", false},
        // What could be read is listed all the same.
        {{"fonts.bin", "missing.bin"}, 2, "korvelin-font: cannot read missing.bin", true},
        {{"fonts.bin", "--extract", "4", "x.fnt"}, 2, "korvelin-font: no candidate 4", true},
        {{"fonts.bin", "--extract", "0", "x.fnt"}, 2, "korvelin-font: --extract takes", false},
        {{}, 2, "usage:", false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& word : c.arguments) {
            shown += word + " ";
        }
        SCOPED_TRACE(shown);
        const ProcessResult result = Find(dir_, c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // An empty errorStart matches any error text, so for random.bin the exit code and the
        // empty output are what is checked.
        EXPECT_EQ(result.standardError.substr(0, c.errorStart.size()), c.errorStart);
        EXPECT_EQ(!result.standardOutput.empty(), c.listsFonts);
    }
    // One look after the loop covers both refused extractions, which name the same output file.
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "x.fnt"));
}

TEST(FindInRealFiles, FindsTheFontsOfFirmwareAndCodePageFilesAndNothingElse) {
    TempDir dir;
    std::vector<std::string> paths;
    std::vector<Listed> expected;
    for (const testsupport::RealFontFile& file : testsupport::RealFontFiles()) {
        paths.emplace_back(file.path);
        for (const testsupport::FontInFile& font : file.fonts) {
            expected.push_back(
                {file.path, font.offset, font.height, font.height, "plain", font.glyphs, ""});
        }
    }
    // All the files go into one run, so the list mixes their fonts and the exit code 0 also says
    // that every one of them could be read.
    const ProcessResult found = Find(dir, paths);
    ASSERT_EQ(found.exitCode, 0) << found.standardError;
    std::vector<Listed> lines = ParseList(found.standardOutput);
    for (Listed& line : lines) {
        line.score.clear();
    }
    // Offsets repeat from file to file, so the order goes by file first. Both lists are sorted the
    // same way and compared whole, which makes a find at any other place fail the test just as a
    // missed font does.
    const auto byPlace = [](const Listed& a, const Listed& b) {
        return std::tie(a.file, a.offset) < std::tie(b.file, b.offset);
    };
    std::sort(lines.begin(), lines.end(), byPlace);
    std::sort(expected.begin(), expected.end(), byPlace);
    EXPECT_EQ(lines, expected);
}

}  // namespace
