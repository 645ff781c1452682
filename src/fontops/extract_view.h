// The extraction's sliding window over a file: its numbers, its keys and the candidate font it
// reads, which it shows in bank 0 at once; and the font scan whose finds its jump keys reach.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fontops/extraction_place.h"
#include "fontops/extraction_scan.h"
#include "fontops/extraction_source.h"
#include "model/cell_glyphs.h"
#include "model/font_image.h"
#include "platform/toolkit/view.h"

namespace dos {
class Dos;
}
namespace pc {
class Machine;
}

namespace korvelin {

// The view's data: the file to read and the bytes per character to start with go in; the same,
// the height to take and the candidate font as it stood when the dialog closed come back. The
// candidate lives in the view, so it is valid only as long as the view is.
struct ExtractRecord {
    std::string name;
    const FontImage* candidate = nullptr;
    std::uint16_t bytesPerChar = 0;
    std::uint16_t height = 0;
};

// Reads the window of 256 characters at the offset as a font: character i is the window's bytes
// from i * N on (N bytes per character), its first rows (N, or 16 of a 32-byte cell) in the
// layout shown (plain, mirrored, inverted), and bytes past the end of the file read as zero.
// Each move rereads the window, at most 8192 bytes whatever the file's size, and installs all
// 256 candidate glyphs into bank 0, where the dialog's table shows them. The file is opened,
// read-only, when the view's data is set, and closed with the view; a gzip file is unpacked and
// its unpacked bytes are what the window slides over.
//
// When its data is set the view scans the file for fonts, in steps of a mebibyte, with a notice
// of how far it got on its bottom line for files of more than a few; Esc stops the scan and
// keeps what it found. Ctrl-Right and Ctrl-Left jump to the next and the last font found after
// and before the offset (its offset, cell and layout), scanning on first where the scan has not
// reached; Alt-H and Alt-I turn the window's layout mirrored and inverted and back.
class ExtractView : public tk::View {
  public:
    // The file is read through `dos`; the candidate goes to bank 0 of `machine`, whose Shift
    // keys choose the larger steps and whose keyboard the scan looks at between its steps.
    ExtractView(tk::Rect bounds, pc::Machine& machine, dos::Dos& dos);
    ~ExtractView() override;

    std::uint64_t FileSize() const;
    const ExtractionPlace& Place() const { return place_; }
    const FontImage& Candidate() const { return candidate_; }

    void Draw() override;
    tk::Palette GetPalette() const override;
    // The keys that move the window act on it; they are left uncleared.
    bool HandleEvent(tk::Event& event) override;

    std::size_t DataSize() const override;
    void GetData(tk::DataWriter& out) override;
    // Opens the named file (a file that can no longer be opened counts as empty), shows its
    // window at offset 0 and scans it.
    void SetData(tk::DataReader& in) override;

  private:
    bool HandleWheel(tk::Event& event);
    static constexpr std::size_t kWindowBytes = kGlyphCount * kLargestCell;

    // Places the window (brought into the file and into its cell sizes), reads it, rebuilds the
    // candidate, redraws the numbers and installs the candidate into bank 0.
    void Refill(ExtractionPlace wanted);
    // The keys of the window: true when the key was one.
    bool ActOnKey(std::uint16_t keyCode);
    // To the next or the last candidate, scanning on as far as it takes to find one.
    void Jump(bool forward);
    std::optional<std::size_t> JumpTarget(bool forward) const;
    bool JumpDecided(bool forward) const;
    // Scans in steps until the scan is done or `wanted` holds, taking the keys that arrive
    // between steps.
    template <typename Wanted>
    void ScanUntil(Wanted wanted);
    // The keys that came during a step: Esc stops the scan, the window's keys act, and any other
    // key waits for the dialog, which the scan leaves to it; false after such a key.
    bool TakeKeysDuringScan();
    // The jump pressed during the scan, once the scan has gone far enough for it.
    void RunPendingJump();
    void ShowProgress();

    // One row of the numbers: the label in colour 1, the value right-aligned after it in colour 2.
    void DrawNumber(int row, std::string_view label, std::uint64_t value);
    // A line across the view, a text in its middle.
    void DrawLine(int row, std::string_view text);
    std::string ScanText() const;

    pc::Machine& machine_;
    dos::Dos& dos_;
    std::string name_;
    std::unique_ptr<ExtractionSource> source_;
    std::unique_ptr<ExtractionScan> scan_;
    ExtractionPlace place_{0, kMaxCharHeight};
    GlyphLayout layout_;
    FontImage candidate_;
    std::array<std::uint8_t, kWindowBytes> window_{};
    // A jump pressed while the scan had not yet found where to go.
    std::optional<bool> pendingJump_;
    bool scanning_ = false;
    // The data is set and the scan waits for the dialog to be on the screen.
    bool scanToStart_ = false;
};

}  // namespace korvelin
