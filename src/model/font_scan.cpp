#include "model/font_scan.h"

#include <algorithm>
#include <array>

#include "model/candidate_collapse.h"
#include "model/font_score.h"
#include "model/scan_sums.h"

namespace korvelin {

namespace {

// The cells the scanner tries: every height as its own cell, and 16 rows in 32-byte cells.
struct CellShape {
    int bytesPerChar;
    int rows;
};
constexpr std::array<CellShape, 14> kShapes = {{{4, 4},
                                                {5, 5},
                                                {6, 6},
                                                {7, 7},
                                                {8, 8},
                                                {9, 9},
                                                {10, 10},
                                                {11, 11},
                                                {12, 12},
                                                {13, 13},
                                                {14, 14},
                                                {15, 15},
                                                {16, 16},
                                                {32, 16}}};
constexpr int kWidestCell = 32;
constexpr int kSpace = 32;
constexpr int kGlyphs = 256;
constexpr int kShortestRun = 4;

// Every font starts with a blank glyph 32 followed by the ink of "!": the scanner looks for the
// ends of blank runs. A run ends at `inkAt`; the font's glyph 0 lies at most 32 cells and the
// start of a cell before that, its last glyph at most 224 cells after it.
constexpr std::size_t kBytesBefore = kSpace * kWidestCell + 2 * kWidestCell;
constexpr std::size_t kBytesAfter = (kGlyphs - kSpace) * kWidestCell + kWidestCell;
// How much the scanner takes in before it scans: the running sums are recomputed over the
// bytes kept from before, so steps much larger than those keep that cost small.
constexpr std::size_t kStepBytes = std::size_t{1} << 20;

}  // namespace

std::string_view ScanLayoutName(ScanLayout layout) {
    switch (layout) {
        case ScanLayout::Plain:
            return "plain";
        case ScanLayout::Mirrored:
            return "mirrored";
        case ScanLayout::Inverted:
            return "inverted";
    }
    return "plain";
}

class FontScanner::Impl {
  public:
    explicit Impl(double threshold) : threshold_(threshold) {}

    void Feed(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const std::size_t room = kStepBytes + kBytesBefore + kBytesAfter - buffer_.size();
            const std::size_t taken = std::min(room, bytes.size());
            buffer_.insert(buffer_.end(), bytes.begin(),
                           bytes.begin() + static_cast<std::ptrdiff_t>(taken));
            fed_ += taken;
            bytes = bytes.subspan(taken);
            if (buffer_.size() == kStepBytes + kBytesBefore + kBytesAfter) {
                ScanTo(fed_ - kBytesAfter);
                collapse_.Settle(SafeStart(), threshold_, found_);
                DropScanned();
            }
        }
    }

    void Finish() {
        // Past the end the file reads as zero, as the extraction shows it.
        buffer_.resize(buffer_.size() + kBytesAfter, 0);
        ScanTo(fed_);
        collapse_.Settle(UINT64_MAX, threshold_, found_);
        buffer_.clear();
        bufferStart_ = fed_;
    }

    std::vector<FontCandidate> TakeFound() {
        std::vector<FontCandidate> taken = std::move(found_);
        found_.clear();
        std::sort(taken.begin(), taken.end(), [](const FontCandidate& a, const FontCandidate& b) {
            return a.offset < b.offset;
        });
        return taken;
    }

    std::uint64_t BytesFed() const { return fed_; }

  private:
    // No candidate still to come starts before this.
    std::uint64_t SafeStart() const {
        return scannedTo_ > kBytesBefore ? scannedTo_ - kBytesBefore : 0;
    }

    void DropScanned() {
        const std::uint64_t keepFrom = SafeStart();
        const std::size_t dropped = static_cast<std::size_t>(keepFrom - bufferStart_);
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(dropped));
        bufferStart_ = keepFrom;
    }

    // Every blank run that ends below `end` (and at or after where the last scan stopped).
    void ScanTo(std::uint64_t end) {
        sums_.Compute(buffer_);
        const std::size_t from = static_cast<std::size_t>(scannedTo_ - bufferStart_);
        const std::size_t to = static_cast<std::size_t>(end - bufferStart_);
        ScanRuns(from, to, 0x00, false);
        ScanRuns(from, to, 0xFF, true);
        scannedTo_ = end;
    }

    // A run of four blank bytes or more holds a byte at an index divisible by 4 from a little
    // before `from`, so the scan looks at every fourth byte until it meets a blank one.
    void ScanRuns(std::size_t from, std::size_t to, std::uint8_t blankByte, bool inverted) {
        std::size_t probe = from >= kShortestRun ? from - kShortestRun : 0;
        while (probe < to) {
            if (buffer_[probe] != blankByte) {
                probe += kShortestRun;
                continue;
            }
            std::size_t start = probe;
            while (start > 0 && buffer_[start - 1] == blankByte) {
                --start;
            }
            std::size_t inkAt = probe + 1;
            while (inkAt < buffer_.size() && buffer_[inkAt] == blankByte) {
                ++inkAt;
            }
            if (inkAt >= from && inkAt < to && inkAt - start >= kShortestRun) {
                TryRun(start, inkAt, inverted);
            }
            probe = inkAt + 1;
        }
    }

    // Each cell shape whose glyph 32 can lie in the run with the ink of "!" after it.
    void TryRun(std::size_t start, std::size_t inkAt, bool inverted) {
        for (const CellShape& shape : kShapes) {
            if (inkAt - start < static_cast<std::size_t>(shape.rows)) {
                continue;
            }
            const std::size_t reach = static_cast<std::size_t>(shape.bytesPerChar + shape.rows - 1);
            const std::size_t first = inkAt >= start + reach ? inkAt - reach : start;
            for (std::size_t space = first; space + shape.rows <= inkAt; ++space) {
                TrySpace(space, shape, inverted);
            }
        }
    }

    void TrySpace(std::size_t space, const CellShape& shape, bool inverted) {
        const std::size_t before = static_cast<std::size_t>(kSpace * shape.bytesPerChar);
        if (space < before) {
            return;
        }
        const ScanPlace place{space - before, shape.bytesPerChar, shape.rows, inverted};
        if (!PassesFirstTest(sums_, place)) {
            return;
        }
        const FontScore score = ScoreFont(buffer_, sums_, place);
        if (score.score <= 0) {
            return;
        }
        FontCandidate candidate;
        candidate.offset = bufferStart_ + place.glyph0;
        candidate.bytesPerChar = shape.bytesPerChar;
        candidate.rows = shape.rows;
        candidate.layout = inverted         ? ScanLayout::Inverted
                           : score.mirrored ? ScanLayout::Mirrored
                                            : ScanLayout::Plain;
        candidate.glyphs = score.glyphs;
        candidate.score = score.score;
        collapse_.Add(candidate);
    }

    double threshold_;
    std::vector<std::uint8_t> buffer_;
    // Where the buffer's first byte lies in the file.
    std::uint64_t bufferStart_ = 0;
    std::uint64_t fed_ = 0;
    // Blank runs ending below this have been scanned.
    std::uint64_t scannedTo_ = 0;
    ScanSums sums_;
    CandidateCollapse collapse_;
    std::vector<FontCandidate> found_;
};

FontScanner::FontScanner(double threshold) : impl_(std::make_unique<Impl>(threshold)) {}
FontScanner::~FontScanner() = default;

void FontScanner::Feed(std::span<const std::uint8_t> bytes) {
    impl_->Feed(bytes);
}
void FontScanner::Finish() {
    impl_->Finish();
}
std::vector<FontCandidate> FontScanner::TakeFound() {
    return impl_->TakeFound();
}
std::uint64_t FontScanner::BytesFed() const {
    return impl_->BytesFed();
}

std::vector<FontCandidate> ScanForFonts(std::span<const std::uint8_t> bytes, double threshold) {
    FontScanner scanner(threshold);
    scanner.Feed(bytes);
    scanner.Finish();
    return scanner.TakeFound();
}

}  // namespace korvelin
