/*
 * Thins overlapping font candidates down to the best ones that do not overlap. Candidates wait in
 * pending_ until Settle sorts them by where their font data starts, gathers those linked by
 * overlap into groups, and passes each finished group to KeepBest. A group that a later candidate
 * could still join stays pending for the next call.
 */
#include "model/candidate_collapse.h"

#include <algorithm>

namespace korvelin {

namespace {

constexpr int kControlGlyphs = 32;
constexpr int kLowerGlyphs = 128;

// The ends are exclusive, so two fonts lying back to back do not overlap.
bool Overlap(const FontCandidate& a, const FontCandidate& b) {
    return FontDataStart(a) < FontDataEnd(b) && FontDataStart(b) < FontDataEnd(a);
}

// Best first. Of two that score alike, the later: a font whose cells have empty rows at the bottom
// reads alike from a row or two before its start, the empty rows of the cell before on top.
bool Better(const FontCandidate& a, const FontCandidate& b) {
    if (a.score != b.score) {
        return a.score > b.score;
    }
    return FontDataStart(a) > FontDataStart(b);
}

void KeepBest(std::vector<FontCandidate> group, double threshold, std::vector<FontCandidate>& out) {
    std::sort(group.begin(), group.end(), Better);
    std::vector<FontCandidate> kept;
    for (const FontCandidate& candidate : group) {
        // Only kept candidates block others. If A overlaps B and B overlaps C, with scores 0.9,
        // 0.8 and 0.7, then A is kept, B dropped for A, and C kept although it overlapped B.
        const bool free = std::none_of(kept.begin(), kept.end(), [&](const FontCandidate& k) {
            return Overlap(k, candidate);
        });
        if (free) {
            kept.push_back(candidate);
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const FontCandidate& a, const FontCandidate& b) { return a.offset < b.offset; });
    for (const FontCandidate& candidate : kept) {
        if (candidate.score >= threshold) {
            out.push_back(candidate);
        }
    }
}

}  // namespace

std::uint64_t FontDataStart(const FontCandidate& candidate) {
    // With 96 glyphs the data starts at glyph 32 while the offset is still that of glyph 0: at 16
    // bytes per glyph, 512 bytes further on.
    const int first = candidate.glyphs == 96 ? kControlGlyphs : 0;
    return candidate.offset + static_cast<std::uint64_t>(first * candidate.bytesPerChar);
}

std::uint64_t FontDataEnd(const FontCandidate& candidate) {
    // Unless all 256 glyphs count, the data ends after glyph 127, at 16 bytes per glyph 2048 bytes
    // from the offset.
    const int last = candidate.glyphs == 256 ? 256 : kLowerGlyphs;
    return candidate.offset + static_cast<std::uint64_t>(last * candidate.bytesPerChar);
}

void CandidateCollapse::Settle(std::uint64_t earliestStart, double threshold,
                               std::vector<FontCandidate>& out) {
    std::sort(pending_.begin(), pending_.end(), [](const FontCandidate& a, const FontCandidate& b) {
        return FontDataStart(a) < FontDataStart(b);
    });
    std::size_t groupBegin = 0;
    std::size_t next = 0;
    while (next < pending_.size()) {
        std::uint64_t groupEnd = FontDataEnd(pending_[next]);
        std::size_t groupEndIndex = next + 1;
        while (groupEndIndex < pending_.size() &&
               FontDataStart(pending_[groupEndIndex]) < groupEnd) {
            // A long candidate may reach past those that start after it, so the group's end is the
            // furthest so far.
            groupEnd = std::max(groupEnd, FontDataEnd(pending_[groupEndIndex]));
            ++groupEndIndex;
        }
        // The groups after this one start at or beyond its end, so they cannot be finished either.
        if (groupEnd > earliestStart) {
            break;
        }
        KeepBest({pending_.begin() + static_cast<std::ptrdiff_t>(next),
                  pending_.begin() + static_cast<std::ptrdiff_t>(groupEndIndex)},
                 threshold, out);
        next = groupEndIndex;
        groupBegin = next;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(groupBegin));
}

}  // namespace korvelin
