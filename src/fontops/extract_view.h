// The extraction's sliding window over a file: its numbers, its keys and the candidate font it
// reads, which it shows in bank 0 at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fontops/extraction_place.h"
#include "model/font_image.h"
#include "platform/toolkit/view.h"

namespace dos {
class Dos;
}
namespace pc {
class Machine;
}
namespace tk {
class BufferedFileStream;
}

namespace korvelin {

// The view's data: the file to read and the bytes per character to start with go in; the same,
// and the candidate font as it stood when the dialog closed, come back. The candidate lives in
// the view, so it is valid only as long as the view is.
struct ExtractRecord {
    std::string name;
    const FontImage* candidate = nullptr;
    std::uint16_t bytesPerChar = 0;
};

// Reads the window of 256 characters at the offset as a font: character i is the window's bytes
// from i * N on (N bytes per character) in rows 0..N - 1, and bytes past the end of the file
// read as zero. Each move rereads the window, at most 4096 bytes whatever the file's size, and
// installs all 256 candidate glyphs into bank 0, where the dialog's table shows them. The file
// is opened, read-only, when the view's data is set, and closed with the view.
class ExtractView : public tk::View {
  public:
    // The file is read through `dos`; the candidate goes to bank 0 of `machine`, whose Shift
    // keys choose the larger steps.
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
    // Opens the named file (a file that can no longer be opened counts as empty) and shows its
    // window at offset 0.
    void SetData(tk::DataReader& in) override;

  private:
    bool HandleWheel(tk::Event& event);
    static constexpr std::size_t kWindowBytes = kGlyphCount * kMaxCharHeight;

    // Places the window (brought into the file and into 4..16 bytes per character), reads it,
    // rebuilds the candidate, redraws the numbers and installs the candidate into bank 0.
    void Refill(ExtractionPlace wanted);
    // One row of the numbers: the label in colour 1, the value right-aligned after it in colour 2.
    void DrawNumber(int row, std::string_view label, std::uint64_t value);
    void DrawLine(int row);

    pc::Machine& machine_;
    dos::Dos& dos_;
    std::string name_;
    std::unique_ptr<tk::BufferedFileStream> stream_;
    ExtractionPlace place_{0, kMaxCharHeight};
    FontImage candidate_;
    std::array<std::uint8_t, kWindowBytes> window_{};
};

}  // namespace korvelin
