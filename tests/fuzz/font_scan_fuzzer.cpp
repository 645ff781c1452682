// The font scanner over any bytes: fed whole or in pieces it finds the same; every candidate lies
// in the bytes, has a cell the scanner knows, scores 0 to 1 and overlaps no other; the list is
// sorted by offset and the threshold only leaves candidates out.
#include <algorithm>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "model/candidate_collapse.h"
#include "model/font_scan.h"

namespace {

using korvelin::FontCandidate;

void CheckCandidate(const FontCandidate& candidate, std::size_t size) {
    const bool cellKnown = (candidate.bytesPerChar >= 4 && candidate.bytesPerChar <= 16 &&
                            candidate.rows == candidate.bytesPerChar) ||
                           (candidate.bytesPerChar == 32 && candidate.rows == 16);
    if (!cellKnown) {
        fuzz::Broken("a cell the scanner does not try");
    }
    if (candidate.offset >= size) {
        fuzz::Broken("a candidate past the end of the bytes");
    }
    if (candidate.score < 0 || candidate.score > 1) {
        fuzz::Broken("a score outside 0 to 1");
    }
    if (candidate.glyphs != 256 && candidate.glyphs != 128 && candidate.glyphs != 96) {
        fuzz::Broken("a glyph count other than 256, 128 or 96");
    }
}

// Takes the found candidates after each piece and joins them in the order given, so the result can
// be compared element by element with a whole scan. The threshold of 0 matches that scan. `piece`
// must not be 0, or the loop would never advance; the last piece may be shorter: 10 bytes by 4 go
// in as 4, 4 and 2.
std::vector<FontCandidate> ScanInPieces(std::span<const std::uint8_t> bytes, std::size_t piece) {
    korvelin::FontScanner scanner(0);
    std::vector<FontCandidate> found;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        scanner.Feed(bytes.subspan(at, std::min(piece, bytes.size() - at)));
        const std::vector<FontCandidate> now = scanner.TakeFound();
        found.insert(found.end(), now.begin(), now.end());
    }
    // Candidates can still be pending when the bytes run out, so a last take follows the finish.
    scanner.Finish();
    const std::vector<FontCandidate> last = scanner.TakeFound();
    found.insert(found.end(), last.begin(), last.end());
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::vector<FontCandidate> all = korvelin::ScanForFonts(bytes, 0);
    for (std::size_t i = 0; i < all.size(); ++i) {
        CheckCandidate(all[i], size);
        // Offsets must strictly rise, so a duplicate fails too; data that ends just where the next
        // begins passes.
        if (i > 0 && (all[i - 1].offset >= all[i].offset ||
                      korvelin::FontDataEnd(all[i - 1]) > korvelin::FontDataStart(all[i]))) {
            fuzz::Broken("candidates out of order or overlapping");
        }
    }
    // Pieces are 1 to 97 bytes long: a first byte of 200 gives 1 + 200 % 97 = 7. Empty input has
    // no first byte to read.
    const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 97;
    if (ScanInPieces(bytes, piece) != all) {
        fuzz::Broken("fed in pieces, the scanner finds something else");
    }
    // Copying keeps the order, and a score equal to the threshold stays in.
    std::vector<FontCandidate> strong;
    std::copy_if(all.begin(), all.end(), std::back_inserter(strong),
                 [](const FontCandidate& c) { return c.score >= korvelin::kFontScoreThreshold; });
    if (korvelin::ScanForFonts(bytes) != strong) {
        fuzz::Broken("the threshold changes more than which candidates are left out");
    }
    return 0;
}
