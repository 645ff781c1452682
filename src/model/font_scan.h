// The font scanner: finds the fonts that any file holds, from its bytes alone, fed in chunks of
// any size, in memory that does not grow with the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace korvelin {

// How a font's bits stand for its dots: plain as the adapter has them (bit 7 the leftmost dot,
// a set bit is ink), mirrored (bit 0 the leftmost dot), inverted (a clear bit is ink).
enum class ScanLayout : std::uint8_t { Plain, Mirrored, Inverted };

std::string_view ScanLayoutName(ScanLayout layout);

// A place in the bytes that looks like a font of 256 glyphs.
struct FontCandidate {
    // Where glyph 0 starts.
    std::uint64_t offset = 0;
    // 4 to 16, or 32 for a font of 16 rows kept in cells of 32 bytes.
    int bytesPerChar = 0;
    // The rows to take from each cell.
    int rows = 0;
    ScanLayout layout = ScanLayout::Plain;
    // How many glyphs look like font data: 256; 128 when glyphs 128..255 do not; 96 when
    // glyphs 0..31 do not either.
    int glyphs = 256;
    // How much it looks like a font, 0 to 1.
    double score = 0;

    friend bool operator==(const FontCandidate&, const FontCandidate&) = default;
};

// Candidates scoring below this are not fonts.
inline constexpr double kFontScoreThreshold = 0.75;

// Takes the bytes of one file in order and hands out the candidates as they become final.
// Candidates whose fonts overlap collapse to the best one of them.
class FontScanner {
  public:
    // Candidates scoring below `threshold` are left out; 0 keeps them all.
    explicit FontScanner(double threshold = kFontScoreThreshold);
    ~FontScanner();
    FontScanner(const FontScanner&) = delete;
    FontScanner& operator=(const FontScanner&) = delete;

    // The next bytes of the file.
    void Feed(std::span<const std::uint8_t> bytes);
    // The file has ended: every candidate becomes final.
    void Finish();
    // The candidates that became final since the last call, by offset.
    std::vector<FontCandidate> TakeFound();

    std::uint64_t BytesFed() const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// Every candidate of bytes held whole, by offset.
std::vector<FontCandidate> ScanForFonts(std::span<const std::uint8_t> bytes,
                                        double threshold = kFontScoreThreshold);

}  // namespace korvelin
