/*
 * Reads the text of a BDF font into a ConsoleFont in one forward pass. BdfLines yields the lines
 * that have words, and BdfReader acts on the first word of each: the font's box must come before
 * the first glyph, and a glyph's ENCODING and BBX before its BITMAP. Pixels collect in a sheet of
 * 512 slots, which is cut into one or two sets of glyphs at ENDFONT. What refuses the file comes
 * back as a FontError; a glyph merely left out is told in the caller's notes.
 */
#include "model/bdf_font.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace korvelin {

namespace {

constexpr std::string_view kSignature = "STARTFONT";
constexpr int kGlyphWidth = 8;
// Two sets of glyphs: the codes from kGlyphCount on go to the font's upper set.
constexpr int kMostGlyphs = 2 * kGlyphCount;

// A box of pixels: its size, and its lower left corner from the origin (y up, as BDF has it).
struct Box {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

// The lines of the file, one at a time, split into the keyword and the words after it.
class BdfLines {
  public:
    // Nothing is copied: the words point into `bytes`, which must outlive this object and every
    // view taken from it.
    explicit BdfLines(std::span<const std::uint8_t> bytes)
        : text_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

    // Moves to the next line that has a word and splits it at spaces and tabs. After false there
    // may be no words at all, so Keyword must not be asked then.
    bool Next() {
        while (at_ < text_.size()) {
            // A last line without a newline gives npos, which the minimum turns into the end of
            // the text.
            const std::size_t end = std::min(text_.find('\n', at_), text_.size());
            std::string_view line = text_.substr(at_, end - at_);
            at_ = end + 1;
            // Blank lines count too, so that the numbers in errors and notes match the file.
            ++number_;
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            words_.clear();
            std::size_t start = line.find_first_not_of(" \t");
            while (start != std::string_view::npos) {
                const std::size_t stop = std::min(line.find_first_of(" \t", start), line.size());
                words_.push_back(line.substr(start, stop - start));
                start = line.find_first_not_of(" \t", stop);
            }
            if (!words_.empty()) {
                return true;
            }
        }
        return false;
    }

    std::string_view Keyword() const { return words_.front(); }
    // An index past the last word throws; ReadGlyph asks for word 1 only once WideNumber has found
    // a number there.
    std::string_view Word(std::size_t index) const { return words_.at(index); }
    std::size_t WordCount() const { return words_.size(); }
    // The word must be a number from end to end and fit an int: "12x", "+5" and a missing word all
    // give nothing.
    std::optional<int> Number(std::size_t index) const {
        if (index >= words_.size()) {
            return std::nullopt;
        }
        int value = 0;
        const std::string_view word = words_[index];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            return std::nullopt;
        }
        return value;
    }
    // A number of any size a file may spell, for ENCODING: nothing for a word that is none.
    std::optional<std::int64_t> WideNumber(std::size_t index) const {
        if (index >= words_.size()) {
            return std::nullopt;
        }
        const std::string_view word = words_[index];
        const std::size_t digitsAt = word.starts_with('-') ? 1 : 0;
        // With the spelling checked here, a lone "-" included, the only error from_chars can still
        // report is a number too large. That one must not refuse the file, only leave its glyph
        // out.
        if (word.size() == digitsAt ||
            word.find_first_not_of("0123456789", digitsAt) != std::string_view::npos) {
            return std::nullopt;
        }
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error == std::errc::result_out_of_range) {
            // Beyond 64 bits: as far outside the slots as any.
            return digitsAt == 1 ? std::numeric_limits<std::int64_t>::min()
                                 : std::numeric_limits<std::int64_t>::max();
        }
        return value;
    }
    // Words 1 to 4 in the order width, height, x, y. The offsets may be negative, the sizes may
    // not; a size of zero passes, so a glyph without ink can have an empty box.
    std::optional<Box> BoxFromWords() const {
        const std::optional<int> w = Number(1), h = Number(2), x = Number(3), y = Number(4);
        if (!w || !h || !x || !y || *w < 0 || *h < 0) {
            return std::nullopt;
        }
        return Box{*w, *h, *x, *y};
    }
    int LineNumber() const { return number_; }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    int number_ = 0;
    std::vector<std::string_view> words_;
};

// Names the line read last, so it has to be called before the reader moves on.
FontError ErrorAt(const BdfLines& lines, const std::string& what) {
    return {FontErrorKind::Damaged, "BDF line " + std::to_string(lines.LineNumber()) + ": " + what};
}

FontError UnsupportedAt(const BdfLines& lines, const std::string& what) {
    return {FontErrorKind::Unsupported,
            "BDF line " + std::to_string(lines.LineNumber()) + ": " + what};
}

FontError Damaged(const std::string& what) {
    return {FontErrorKind::Damaged, what};
}

// A step of the reader: nothing when it went well.
using Step = std::optional<FontError>;

std::optional<std::uint32_t> HexRow(std::string_view word) {
    std::uint32_t value = 0;
    // Eight digits fill the 32 bits; more could not be held.
    if (word.size() > 8) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// The glyphs read so far, in 512 slots, with the line of the ENCODING that gave each code.
struct GlyphSheet {
    std::vector<GlyphSlot> slots = std::vector<GlyphSlot>(kMostGlyphs);
    // Zero marks a code as free, which works because line numbers start at 1.
    std::vector<int> encodingLines = std::vector<int>(kMostGlyphs, 0);
    // Tells Finish whether the upper set is needed; -1 while no glyph has been kept.
    int highestCode = -1;
};

// A glyph's ENCODING, and the line it is on.
struct Encoding {
    std::int64_t code = 0;
    // The number as the file spells it, which may not fit 64 bits.
    std::string_view spelled;
    int line = 0;
};

class BdfReader {
  public:
    // Both arguments are only referred to and must outlive the reader.
    BdfReader(std::span<const std::uint8_t> bytes, std::vector<std::string>& notes)
        : lines_(bytes), notes_(notes) {}

    FontResult<ConsoleFont> Read() {
        if (!lines_.Next() || lines_.Keyword() != kSignature) {
            return Damaged("not a BDF font: no STARTFONT line");
        }
        // This loop sees the lines between glyphs only, as ReadGlyph consumes its glyph through
        // ENDCHAR. Unknown keywords, such as the other properties, are skipped, and nothing after
        // ENDFONT is read.
        while (lines_.Next()) {
            const std::string_view keyword = lines_.Keyword();
            if (keyword == "FONTBOUNDINGBOX") {
                if (Step failed = ReadFontBox()) {
                    return std::move(*failed);
                }
            } else if (keyword == "STARTCHAR") {
                if (Step failed = ReadGlyph()) {
                    return std::move(*failed);
                }
            } else if (keyword == kBdfCodeOrderProperty) {
                // Works on the ENCODING lines read from here on, so the property has to stand
                // before the first glyph.
                codeOrder_ = true;
            } else if (keyword == "ENDFONT") {
                return Finish();
            }
        }
        return Damaged("truncated BDF font: no ENDFONT line");
    }

  private:
    Step ReadFontBox() {
        // The glyphs already read were placed in the first box.
        if (fontBox_) {
            return ErrorAt(lines_, "a second FONTBOUNDINGBOX line");
        }
        const std::optional<Box> box = lines_.BoxFromWords();
        if (!box) {
            return ErrorAt(lines_, "FONTBOUNDINGBOX needs four numbers");
        }
        if (box->width != kGlyphWidth) {
            return UnsupportedAt(lines_, "BDF glyphs " + std::to_string(box->width) +
                                             " pixels wide are not supported: only 8");
        }
        if (box->height < kMinCharHeight || box->height > kMaxCharHeight) {
            return UnsupportedAt(lines_, "BDF glyphs " + std::to_string(box->height) +
                                             " lines high are not supported: only 4 to 16");
        }
        // The offsets are kept along with the size because ReadBitmap measures each glyph's box
        // from them.
        fontBox_ = box;
        return std::nullopt;
    }

    // Entered on the STARTCHAR line. ENCODING and BBX may come in either order, and of a repeated
    // one the last counts; other lines, such as SWIDTH and DWIDTH, are passed over. BITMAP ends
    // the search, and ReadBitmap reads the rest of the glyph.
    Step ReadGlyph() {
        if (!fontBox_) {
            return ErrorAt(lines_, "a glyph before the FONTBOUNDINGBOX line");
        }
        // Every STARTCHAR counts, so that in code order the third glyph has code 2 whatever became
        // of the two before it.
        const int glyphIndex = glyphsSeen_++;
        std::optional<Encoding> code;
        std::optional<Box> box;
        while (lines_.Next()) {
            const std::string_view keyword = lines_.Keyword();
            if (keyword == "ENCODING") {
                const std::optional<std::int64_t> number = lines_.WideNumber(1);
                if (!number) {
                    return ErrorAt(lines_, "ENCODING needs a whole number");
                }
                code = Encoding{*number, lines_.Word(1), lines_.LineNumber()};
                // An ENCODING with a number is required even here, though its value is replaced:
                // for the fifth glyph "ENCODING -1" becomes code 4.
                if (codeOrder_) {
                    // The encodings are characters; the glyph's place in the file is its code.
                    code->code = glyphIndex;
                    // Left empty, this makes a note print the code instead of the character's
                    // number.
                    code->spelled = {};
                }
            } else if (keyword == "BBX") {
                box = lines_.BoxFromWords();
                if (!box) {
                    return ErrorAt(lines_, "BBX needs four numbers");
                }
            } else if (keyword == "BITMAP") {
                if (!code || !box) {
                    return ErrorAt(lines_, "a BITMAP before the glyph's ENCODING and BBX");
                }
                return ReadBitmap(*code, *box);
            } else if (keyword == "ENDCHAR" || keyword == "STARTCHAR") {
                return ErrorAt(lines_, "a glyph without a BITMAP");
            }
        }
        return Damaged("truncated BDF font: it ends inside a glyph");
    }

    // Whether the glyph of this ENCODING takes a slot: a code outside the slots, or one that an
    // earlier glyph took, is left out with a note.
    bool Takes(const Encoding& encoding) {
        const std::string where = "BDF line " + std::to_string(encoding.line) + ": ";
        // Checked before the code serves as an index. This also leaves out glyphs with -1, which
        // have no encoding.
        if (encoding.code < 0 || encoding.code >= kMostGlyphs) {
            notes_.push_back(where + "ENCODING " +
                             (encoding.spelled.empty() ? std::to_string(encoding.code)
                                                       : std::string(encoding.spelled)) +
                             " is outside 0 to 511: the glyph is left out");
            return false;
        }
        int& firstLine = sheet_.encodingLines[static_cast<std::size_t>(encoding.code)];
        if (firstLine != 0) {
            notes_.push_back(where + "ENCODING " + std::to_string(encoding.code) +
                             " again, first given at line " + std::to_string(firstLine) +
                             ": the first glyph is kept");
            return false;
        }
        // Claims the code for this glyph. A second call for the same glyph would find it taken, so
        // ReadBitmap calls once and keeps the answer.
        firstLine = encoding.line;
        return true;
    }

    // Rows from the top of the glyph's box; the font's box puts its top row at row 0.
    Step ReadBitmap(const Encoding& encoding, const Box& box) {
        // A glyph that is left out is still read and checked to its ENDCHAR: the reader must end
        // up behind it, and a broken row refuses the file either way.
        const bool kept = Takes(encoding);
        const std::int64_t code = encoding.code;
        // Distance from the top edge of the font's box down to that of the glyph's. With a font
        // box 16 high at y -4 the top edge is at 12; a glyph 10 high at y 0 reaches up to 10, so
        // its first row lands in row 2 and its last in row 11, just above the baseline.
        const int top = (fontBox_->height + fontBox_->y) - (box.y + box.height);
        const int left = box.x - fontBox_->x;
        // Rows are padded on the right to whole bytes: a box 5 wide has rows of 8 bits, one 9 wide
        // rows of 16.
        const int rowBits = (box.width + 7) / 8 * 8;
        for (int row = 0; row < box.height; ++row) {
            if (!lines_.Next()) {
                return Damaged("truncated BDF font: it ends inside a glyph's BITMAP");
            }
            // Wider rows are refused undecoded, which also keeps the shift below within 0 to 31.
            const std::optional<std::uint32_t> bits =
                rowBits <= 32 ? HexRow(lines_.Keyword()) : std::nullopt;
            if (!bits) {
                return ErrorAt(lines_, "a BITMAP row that is no hexadecimal row of the BBX");
            }
            for (int column = 0; column < box.width; ++column) {
                // Column 0 is the highest bit of the padded row. For a box 5 wide the row "A8" is
                // 10101000: column 0 shifts by 7 and finds ink, column 1 shifts by 6 and finds
                // none. The three padding bits are not looked at.
                if ((*bits >> (rowBits - 1 - column) & 1) == 0) {
                    continue;
                }
                const int y = top + row;
                const int x = left + column;
                // Only ink gets this far, so a glyph's box may stick out of the font's as long as
                // the pixels outside are clear.
                if (y < 0 || y >= fontBox_->height || x < 0 || x >= kGlyphWidth) {
                    return ErrorAt(lines_, "glyph " + std::to_string(code) +
                                               " reaches outside the FONTBOUNDINGBOX");
                }
                if (kept) {
                    // The leftmost pixel is bit 7: x = 3 sets 0x10.
                    sheet_.slots[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)] |=
                        static_cast<std::uint8_t>(0x80 >> x);
                }
            }
        }
        // Too few rows show up earlier, in the loop, where the word ENDCHAR fails as a hexadecimal
        // number.
        if (!lines_.Next() || lines_.Keyword() != "ENDCHAR") {
            return ErrorAt(lines_, "a glyph's BITMAP has more rows than its BBX");
        }
        if (kept) {
            // The cast loses nothing, as a kept code lies within 0 to 511.
            sheet_.highestCode = std::max(sheet_.highestCode, static_cast<int>(code));
        }
        return std::nullopt;
    }

    FontResult<ConsoleFont> Finish() {
        if (!fontBox_) {
            return Damaged("damaged BDF font: no FONTBOUNDINGBOX line");
        }
        ConsoleFont font;
        font.height = fontBox_->height;
        std::copy_n(sheet_.slots.begin(), kGlyphCount, font.glyphs.slots.begin());
        // A highest code of 255 gives one set, 256 already gives two; within a set, codes that no
        // glyph took need no special care, since whole halves of the sheet are copied.
        if (sheet_.highestCode >= kGlyphCount) {
            font.extras.upperGlyphs.emplace();
            std::copy_n(sheet_.slots.begin() + kGlyphCount, kGlyphCount,
                        font.extras.upperGlyphs->slots.begin());
        }
        return font;
    }

    BdfLines lines_;
    std::vector<std::string>& notes_;
    // Empty until the FONTBOUNDINGBOX line; ReadGlyph and Finish refuse to go on without it.
    std::optional<Box> fontBox_;
    GlyphSheet sheet_;
    bool codeOrder_ = false;
    int glyphsSeen_ = 0;
};

}  // namespace

// A quick test of the first bytes, with the size compared first so that nothing is read past the
// end. Read asks for more: "STARTFONTX" passes here but is refused there, where the whole first
// word must match.
bool HasBdfSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

// Notes are added behind those already in `notes`, and the ones written before an error stay there
// when the file is refused.
FontResult<ConsoleFont> DecodeBdf(std::span<const std::uint8_t> bytes,
                                  std::vector<std::string>& notes) {
    BdfReader reader(bytes, notes);
    return reader.Read();
}

}  // namespace korvelin
