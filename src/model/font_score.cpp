#include "model/font_score.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace korvelin {

namespace {

// Letters whose shapes every Latin font draws alike enough to measure: the capitals that sit on
// the baseline (J and Q often reach below it), the small letters of the x-height, those that
// rise to the capitals' height and those that reach below the baseline.
constexpr std::string_view kCapitals = "ABCDEFGHIKLMNOPRSTUVWXYZ";
constexpr std::string_view kSmallLetters = "acemnorsuvwxz";
constexpr std::string_view kAscenders = "bdhkl";
constexpr std::string_view kDescenders = "gpqy";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kAlphabets[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                           "abcdefghijklmnopqrstuvwxyz", "0123456789"};
// Letters whose stem stands on the left: on the right, the font is mirrored.
constexpr std::string_view kLeftStems = "EFLPbhk";
// Pairs that a font draws differently however alike they look.
constexpr std::array<std::array<char, 2>, 3> kLookAlikes = {{{'O', '0'}, {'l', '1'}, {'I', 'l'}}};

// The code page's blocks and shades: full, lower half, left half, right half, upper half; light,
// medium and dark shade.
constexpr int kFullBlock = 219;
constexpr int kLowerHalf = 220;
constexpr int kLeftHalf = 221;
constexpr int kRightHalf = 222;
constexpr int kUpperHalf = 223;
constexpr int kLightShade = 176;
// Glyphs 128..255 other than the box drawing, and the control glyphs 0..31.
constexpr int kBoxFirst = 176;
constexpr int kBoxLast = 223;
constexpr int kControlGlyphs = 32;
constexpr int kLowerGlyphs = 128;

// The glyphs of one place, each measured once.
class PlacedFont {
  public:
    PlacedFont(std::span<const std::uint8_t> bytes, const ScanSums& sums, const ScanPlace& place)
        : bytes_(bytes), sums_(sums), place_(place) {}

    // Measured when first asked for: most places fail on their letters alone.
    const GlyphInfo& operator[](int c) const {
        const auto index = static_cast<std::size_t>(c);
        if (!measured_[index]) {
            infos_[index] = sums_.Glyph(Start(c), place_.rows, place_.inverted);
            measured_[index] = true;
        }
        return infos_[index];
    }
    int Rows() const { return place_.rows; }
    // Whether each glyph's last row lies just before the next glyph's first.
    bool CellsTouch() const { return place_.rows == place_.bytesPerChar; }
    // How many cells hold nothing past the rows taken.
    int BlankGaps() const {
        const int gap = place_.bytesPerChar - place_.rows;
        int blank = 0;
        for (int c = 0; c < 256; ++c) {
            blank +=
                gap == 0 || sums_.IsBlank(Start(c) + place_.rows, gap, place_.inverted) ? 1 : 0;
        }
        return blank;
    }
    // Row r of glyph c with a set bit for each dot of ink.
    std::uint8_t Ink(int c, int r) const {
        const std::uint8_t byte = bytes_[Start(c) + static_cast<std::size_t>(r)];
        return place_.inverted ? static_cast<std::uint8_t>(~byte) : byte;
    }
    bool SameGlyph(int a, int b) const {
        return std::equal(bytes_.begin() + static_cast<std::ptrdiff_t>(Start(a)),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(Start(a) + place_.rows),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(Start(b)));
    }

  private:
    std::size_t Start(int c) const {
        return place_.glyph0 +
               static_cast<std::size_t>(c) * static_cast<std::size_t>(place_.bytesPerChar);
    }

    std::span<const std::uint8_t> bytes_;
    const ScanSums& sums_;
    ScanPlace place_;
    mutable std::array<GlyphInfo, 256> infos_{};
    mutable std::array<bool, 256> measured_{};
};

int Code(char c) {
    return static_cast<unsigned char>(c);
}

template <typename Test>
double Share(std::string_view letters, Test test) {
    int passed = 0;
    for (const char c : letters) {
        passed += test(Code(c)) ? 1 : 0;
    }
    return static_cast<double>(passed) / static_cast<double>(letters.size());
}

// The value most of the letters share (the smallest of the most common), or -1 when all blank.
template <typename Value>
int CommonValue(const PlacedFont& font, std::string_view letters, Value value) {
    std::array<int, 32> counts{};
    for (const char c : letters) {
        if (!font[Code(c)].blank) {
            ++counts[static_cast<std::size_t>(value(font[Code(c)]))];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? -1 : static_cast<int>(most - counts.begin());
}

// The lines the letters share: the top of the capitals, the top of the small letters and the
// baseline.
struct FontLines {
    int capTop = -1;
    int xTop = -1;
    int base = -1;

    bool Valid() const {
        return capTop >= 0 && base - capTop >= 2 && xTop > capTop && xTop <= base;
    }
    int Middle() const { return (capTop + base) / 2; }
};

FontLines MeasureLines(const PlacedFont& font) {
    FontLines lines;
    lines.capTop = CommonValue(font, kCapitals, [](const GlyphInfo& g) { return g.top; });
    lines.base = CommonValue(font, kCapitals, [](const GlyphInfo& g) { return g.bottom; });
    lines.xTop = CommonValue(font, kSmallLetters, [](const GlyphInfo& g) { return g.top; });
    return lines;
}

// No blank row between a glyph's first and last row of ink.
bool InkIsConnected(const PlacedFont& font, int c) {
    const GlyphInfo& g = font[c];
    if (g.blank) {
        return false;
    }
    for (int r = g.top; r <= g.bottom; ++r) {
        if (font.Ink(c, r) == 0) {
            return false;
        }
    }
    return true;
}

bool GlyphsDiffer(const PlacedFont& font, int a, int b) {
    return !font.SameGlyph(a, b);
}

double DifferentNeighbours(const PlacedFont& font) {
    int pairs = 0;
    int different = 0;
    for (const std::string_view alphabet : kAlphabets) {
        for (std::size_t i = 0; i + 1 < alphabet.size(); ++i) {
            ++pairs;
            different += GlyphsDiffer(font, Code(alphabet[i]), Code(alphabet[i + 1])) ? 1 : 0;
        }
    }
    for (const auto& pair : kLookAlikes) {
        ++pairs;
        different += GlyphsDiffer(font, Code(pair[0]), Code(pair[1])) ? 1 : 0;
    }
    return static_cast<double>(different) / pairs;
}

// Letters and digits take between a tenth and a half of their cells; random bytes take half,
// long runs of small numbers far less.
double InkDensity(const PlacedFont& font) {
    int dots = 0;
    int glyphs = 0;
    for (const std::string_view alphabet : kAlphabets) {
        for (const char c : alphabet) {
            dots += font[Code(c)].dots;
            ++glyphs;
        }
    }
    const double density = static_cast<double>(dots) / (8.0 * font.Rows() * glyphs);
    if (density < 0.08) {
        return std::max(0.0, (density - 0.02) / 0.06);
    }
    if (density > 0.5) {
        return std::max(0.0, (0.75 - density) / 0.25);
    }
    return 1.0;
}

double Punctuation(const PlacedFont& font, const FontLines& lines) {
    auto low = [&](int c) { return !font[c].blank && font[c].top > lines.Middle(); };
    auto high = [&](int c) {
        return !font[c].blank && font[c].top <= lines.capTop + 1 &&
               font[c].bottom <= lines.Middle();
    };
    auto thin = [&](int c) { return font[c].bottom - font[c].top <= 1; };
    const std::array<bool, 6> checks = {
        low('.') && font['.'].bottom == lines.base,
        low(',') && font[','].bottom >= lines.base,
        !font['_'].blank && font['_'].top >= lines.base && thin('_'),
        !font['-'].blank && font['-'].top > lines.capTop && font['-'].bottom < lines.base &&
            thin('-'),
        high('"'),
        high('\''),
    };
    return static_cast<double>(std::count(checks.begin(), checks.end(), true)) / checks.size();
}

// A font read a row or two early or late has glyphs that begin or end in a lone row of ink that
// goes on in the glyph before or after them: a row of that glyph, cut off. A font read at its
// cells' start has few, as a lone row on top (an accent) rarely touches the glyph above. Cells
// larger than their rows keep glyphs apart: there the empty rest of each cell tells.
double WholeGlyphs(const PlacedFont& font, int last) {
    if (!font.CellsTouch()) {
        return 1.0;
    }
    const int bottom = font.Rows() - 1;
    int cut = 0;
    for (int c = 1; c + 1 < last; ++c) {
        cut += font.Ink(c, 0) != 0 && font.Ink(c, 1) == 0 && font.Ink(c - 1, bottom) != 0 ? 1 : 0;
        cut += font.Ink(c, bottom) != 0 && font.Ink(c, bottom - 1) == 0 && font.Ink(c + 1, 0) != 0
                   ? 1
                   : 0;
    }
    return std::max(0.0, 1.0 - cut / 8.0);
}

// How many of the capitals and small letters stand on the font's lines.
double SharedLines(const PlacedFont& font, const FontLines& lines) {
    const double capitals = Share(kCapitals, [&](int c) {
        return !font[c].blank && font[c].top == lines.capTop && font[c].bottom == lines.base;
    });
    const double small = Share(kSmallLetters, [&](int c) {
        return !font[c].blank && font[c].top == lines.xTop && font[c].bottom == lines.base;
    });
    return (capitals + small) / 2;
}

// The measures of the letters' shapes, each 0 to 1, with their weights.
double LetterScore(const PlacedFont& font, const FontLines& lines, int last) {
    const auto on = [&](int c, auto test) { return !font[c].blank && test(font[c]); };
    const double inked = (Share(kAlphabets[0], [&](int c) { return !font[c].blank; }) +
                          Share(kAlphabets[1], [&](int c) { return !font[c].blank; }) +
                          Share(kAlphabets[2], [&](int c) { return !font[c].blank; })) /
                         3;
    const double baseline = Share(kCapitals, [&](int c) {
        return on(c, [&](const GlyphInfo& g) { return g.bottom == lines.base; });
    });
    const double capHeight = Share(kCapitals, [&](int c) {
        return on(c, [&](const GlyphInfo& g) { return g.top == lines.capTop; });
    });
    const double xHeight = Share(kSmallLetters, [&](int c) {
        return on(
            c, [&](const GlyphInfo& g) { return g.top == lines.xTop && g.bottom == lines.base; });
    });
    const double ascenders = Share(kAscenders, [&](int c) {
        return on(c,
                  [&](const GlyphInfo& g) { return g.top < lines.xTop && g.bottom == lines.base; });
    });
    const double descenders = Share(kDescenders, [&](int c) {
        return on(
            c, [&](const GlyphInfo& g) { return g.bottom > lines.base && g.top > lines.capTop; });
    });
    const double digits = Share(kDigits, [&](int c) {
        return on(c,
                  [&](const GlyphInfo& g) { return g.bottom == lines.base && g.top < lines.xTop; });
    });
    const double connected = (Share(kCapitals, [&](int c) { return InkIsConnected(font, c); }) +
                              Share(kDigits, [&](int c) { return InkIsConnected(font, c); })) /
                             2;
    struct Weighted {
        double value;
        double weight;
    };
    const std::array<Weighted, 13> measures = {{
        {inked, 2},
        {baseline, 2},
        {capHeight, 1.5},
        {xHeight, 1.5},
        {ascenders, 1},
        {descenders, 1.5},
        {digits, 1},
        {Punctuation(font, lines), 1},
        {InkDensity(font), 1},
        {DifferentNeighbours(font), 1.5},
        {connected, 1.5},
        {WholeGlyphs(font, last), 1},
        // Rows taken from cells larger than them leave the rest of each cell empty: read from
        // anywhere else in the cell, they cut off ink.
        {font.BlankGaps() / 256.0, 2},
    }};
    double sum = 0;
    double weights = 0;
    for (const Weighted& m : measures) {
        sum += m.value * m.weight;
        weights += m.weight;
    }
    return sum / weights;
}

// The ink on the left and on the right half of the letters whose stems stand on the left.
bool LooksMirrored(const PlacedFont& font) {
    int left = 0;
    int right = 0;
    for (const char c : kLeftStems) {
        const GlyphInfo& g = font[Code(c)];
        for (int r = g.top; !g.blank && r <= g.bottom; ++r) {
            left += std::popcount(static_cast<unsigned>(font.Ink(Code(c), r) & 0xF0));
            right += std::popcount(static_cast<unsigned>(font.Ink(Code(c), r) & 0x0F));
        }
    }
    return right > left;
}

bool RowsAll(const PlacedFont& font, int c, int from, int to, std::uint8_t ink) {
    for (int r = from; r < to; ++r) {
        if (font.Ink(c, r) != ink) {
            return false;
        }
    }
    return true;
}

// Every row either empty or full, the full ones on one side of a split near the middle.
bool HalfBlock(const PlacedFont& font, int c, bool fullBelow) {
    const int rows = font.Rows();
    int split = 0;
    while (split < rows && font.Ink(c, split) == (fullBelow ? 0x00 : 0xFF)) {
        ++split;
    }
    const bool nearMiddle = split >= rows / 2 - 1 && split <= rows / 2 + 1;
    return nearMiddle && RowsAll(font, c, split, rows, fullBelow ? 0xFF : 0x00);
}

// The blocks and shades of the code page, drawn exactly as the adapter would tile them.
double BlocksAndShades(const PlacedFont& font, bool mirrored) {
    const int rows = font.Rows();
    const std::uint8_t leftHalf = mirrored ? 0x0F : 0xF0;
    int found = 0;
    found += RowsAll(font, kFullBlock, 0, rows, 0xFF) ? 1 : 0;
    found += HalfBlock(font, kLowerHalf, true) ? 1 : 0;
    found += HalfBlock(font, kUpperHalf, false) ? 1 : 0;
    found += RowsAll(font, kLeftHalf, 0, rows, leftHalf) ? 1 : 0;
    found += RowsAll(font, kRightHalf, 0, rows, static_cast<std::uint8_t>(~leftHalf)) ? 1 : 0;
    int previousDots = 0;
    for (int c = kLightShade; c < kLightShade + 3; ++c) {
        const bool everyRowShaded = [&] {
            for (int r = 0; r < rows; ++r) {
                if (font.Ink(c, r) == 0 || font.Ink(c, r) == 0xFF) {
                    return false;
                }
            }
            return true;
        }();
        found += everyRowShaded && font[c].dots > previousDots ? 1 : 0;
        previousDots = font[c].dots;
    }
    return found / 8.0;
}

// A glyph of font data is empty, or has an empty top or bottom row, or a row of ink repeated
// below itself (a stem, a bar, a flat top: the symbols that fill their cells have one), as code
// and numbers rarely do.
bool LooksLikeGlyph(const PlacedFont& font, int c) {
    const GlyphInfo& g = font[c];
    if (g.blank || g.top > 0 || g.bottom < font.Rows() - 1) {
        return true;
    }
    for (int r = 0; r + 1 < font.Rows(); ++r) {
        if (font.Ink(c, r) != 0 && font.Ink(c, r) == font.Ink(c, r + 1)) {
            return true;
        }
    }
    return false;
}

bool UpperHalfIsFont(const PlacedFont& font) {
    int glyphs = 0;
    int likeGlyphs = 0;
    int inked = 0;
    int dots = 0;
    for (int c = kLowerGlyphs; c < 256; ++c) {
        if (c >= kBoxFirst && c <= kBoxLast) {
            continue;
        }
        ++glyphs;
        likeGlyphs += LooksLikeGlyph(font, c) ? 1 : 0;
        inked += font[c].blank ? 0 : 1;
        dots += font[c].dots;
    }
    const double density = static_cast<double>(dots) / (8.0 * font.Rows() * glyphs);
    // Code pages leave many codes empty, and some fonts draw half of their upper glyphs in reverse.
    return likeGlyphs >= glyphs * 3 / 4 && inked >= glyphs / 4 && density <= 0.6;
}

// The control glyphs of a code page are symbols, or empty.
bool ControlGlyphsAreFont(const PlacedFont& font) {
    int likeGlyphs = 0;
    for (int c = 0; c < kControlGlyphs; ++c) {
        likeGlyphs += LooksLikeGlyph(font, c) ? 1 : 0;
    }
    return likeGlyphs >= kControlGlyphs * 3 / 4;
}

}  // namespace

bool PassesFirstTest(const ScanSums& sums, const ScanPlace& place) {
    const auto start = [&](char c) {
        return place.glyph0 +
               static_cast<std::size_t>(Code(c)) * static_cast<std::size_t>(place.bytesPerChar);
    };
    const auto blank = [&](char c) { return sums.IsBlank(start(c), place.rows, place.inverted); };
    if (!blank(' ')) {
        return false;
    }
    for (const char c : std::string_view("!AHO0ae")) {
        if (blank(c)) {
            return false;
        }
    }
    const GlyphInfo h = sums.Glyph(start('H'), place.rows, place.inverted);
    for (const char c : std::string_view("ELT")) {
        if (sums.Glyph(start(c), place.rows, place.inverted).bottom != h.bottom) {
            return false;
        }
    }
    // The few places left pass a second look before the whole font is measured: capitals with
    // flat tops and feet share H's cap height and baseline, and no capital or digit is blank.
    for (const char c : std::string_view("EFILT")) {
        const GlyphInfo g = sums.Glyph(start(c), place.rows, place.inverted);
        if (g.blank || g.top != h.top) {
            return false;
        }
    }
    for (const char c : std::string_view("BDKMNPRUVWXZ123456789")) {
        if (blank(c)) {
            return false;
        }
    }
    return true;
}

FontScore ScoreFont(std::span<const std::uint8_t> bytes, const ScanSums& sums,
                    const ScanPlace& place) {
    const PlacedFont font(bytes, sums, place);
    FontScore result;
    const FontLines lines = MeasureLines(font);
    if (!lines.Valid()) {
        return result;
    }
    // Places whose capitals and small letters share no lines are no fonts, whatever the rest of
    // their glyphs: they score that alone, and most places stop here.
    const double lettersOnLines = SharedLines(font, lines);
    if (lettersOnLines < 0.5) {
        result.score = 0.5 * lettersOnLines;
        result.glyphs = 96;
        return result;
    }
    result.mirrored = LooksMirrored(font);
    if (UpperHalfIsFont(font)) {
        result.glyphs = 256;
        result.score =
            0.9 * LetterScore(font, lines, 256) + 0.1 * BlocksAndShades(font, result.mirrored);
    } else {
        result.glyphs = ControlGlyphsAreFont(font) ? 128 : 96;
        result.score = 0.9 * LetterScore(font, lines, kLowerGlyphs);
    }
    return result;
}

}  // namespace korvelin
