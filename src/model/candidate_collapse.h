// Collapses the font scanner's overlapping candidates to the best of them, as they come.
#pragma once

#include <cstdint>
#include <vector>

#include "model/font_scan.h"

namespace korvelin {

// The bytes of a candidate's glyphs that look like font data.
std::uint64_t FontDataStart(const FontCandidate& candidate);
std::uint64_t FontDataEnd(const FontCandidate& candidate);

// Candidates go in in any order; a group of candidates that overlap one another, directly or
// through others, is settled once no candidate still to come can start before its end: then the
// best of the group is kept, and the next best that overlaps none kept, and so on.
class CandidateCollapse {
  public:
    void Add(const FontCandidate& candidate) { pending_.push_back(candidate); }
    // Settles the groups that end before `earliestStart`, where every candidate still to come
    // starts; those kept that score at least `threshold` go to `out`, by offset.
    void Settle(std::uint64_t earliestStart, double threshold, std::vector<FontCandidate>& out);

  private:
    std::vector<FontCandidate> pending_;
};

}  // namespace korvelin
