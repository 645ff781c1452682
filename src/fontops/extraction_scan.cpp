/*
 * Drives the font scanner over a source one block at a time and keeps what it finds sorted by
 * offset. Each step reads, feeds the scanner and merges its new candidates, so the searches can be
 * used between steps. They rely on that order, and the indices they return hold only until the
 * next step, which may insert candidates in front.
 */
#include "fontops/extraction_scan.h"

#include <algorithm>

namespace korvelin {

void ExtractionScan::Step() {
    if (Done()) {
        return;
    }
    buffer_.resize(kStepBytes);
    // A short read is no end by itself: the next step goes on from the bytes that came. An empty
    // source gives 0 here and finishes in its first step.
    const std::size_t count = read_ < source_.Size() ? source_.Read(read_, buffer_) : 0;
    scanner_.Feed(std::span(buffer_).first(count));
    read_ += count;
    // A read that brings nothing ends the scan, at the end of the bytes or at a read error.
    if (count == 0 || read_ >= source_.Size()) {
        scanner_.Finish();
        finished_ = true;
    }
    TakeFound();
}

void ExtractionScan::TakeFound() {
    const std::vector<FontCandidate> found = scanner_.TakeFound();
    candidates_.insert(candidates_.end(), found.begin(), found.end());
    std::sort(candidates_.begin(), candidates_.end(),
              [](const FontCandidate& a, const FontCandidate& b) { return a.offset < b.offset; });
}

int ExtractionScan::Percent() const {
    // Rounded down, so 1 MiB read of 3 gives 33; a scan ended early by a read error still reports
    // 100.
    const std::uint64_t size = source_.Size();
    return finished_ || size == 0 ? 100 : static_cast<int>(read_ * 100 / size);
}

std::optional<std::size_t> ExtractionScan::NextAfter(std::uint64_t offset) const {
    // Strictly after: with candidates at 10, 20 and 20, offset 10 gives index 1 and offset 20
    // gives none.
    const auto next = std::upper_bound(
        candidates_.begin(), candidates_.end(), offset,
        [](std::uint64_t value, const FontCandidate& c) { return value < c.offset; });
    if (next == candidates_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(next - candidates_.begin());
}

std::optional<std::size_t> ExtractionScan::LastBefore(std::uint64_t offset) const {
    const auto first = std::lower_bound(
        candidates_.begin(), candidates_.end(), offset,
        [](const FontCandidate& c, std::uint64_t value) { return c.offset < value; });
    if (first == candidates_.begin()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(first - candidates_.begin()) - 1;
}

std::optional<std::size_t> ExtractionScan::At(std::uint64_t offset, int bytesPerChar) const {
    // Both values are compared, since candidates at one offset can differ in their bytes per
    // character.
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (candidates_[i].offset == offset && candidates_[i].bytesPerChar == bytesPerChar) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace korvelin
