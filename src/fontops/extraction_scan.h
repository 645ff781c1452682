// The font scan behind the extraction's jump keys: the source read through the font scanner in
// steps, and the candidates it found so far, by offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fontops/extraction_source.h"
#include "model/font_scan.h"

namespace korvelin {

class ExtractionScan {
  public:
    // Bytes read and scanned in one step.
    static constexpr std::size_t kStepBytes = std::size_t{1} << 20;

    explicit ExtractionScan(ExtractionSource& source) : source_(source) {}

    // Scans the next step; the last step finishes the scan. Nothing once it is done.
    void Step();
    // No more steps: the user stopped the scan, and what it found stays.
    void Stop() { stopped_ = true; }
    bool Done() const { return finished_ || stopped_; }
    bool Stopped() const { return stopped_; }
    // How far the scan has read, 0 to 100, and up to where.
    int Percent() const;
    std::uint64_t ReadTo() const { return read_; }

    const std::vector<FontCandidate>& Candidates() const { return candidates_; }
    // The first candidate after `offset` and the last before it.
    std::optional<std::size_t> NextAfter(std::uint64_t offset) const;
    std::optional<std::size_t> LastBefore(std::uint64_t offset) const;
    // The candidate at `offset` with `bytesPerChar`, when there is one.
    std::optional<std::size_t> At(std::uint64_t offset, int bytesPerChar) const;

  private:
    void TakeFound();

    ExtractionSource& source_;
    FontScanner scanner_;
    std::uint64_t read_ = 0;
    bool finished_ = false;
    bool stopped_ = false;
    std::vector<FontCandidate> candidates_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace korvelin
