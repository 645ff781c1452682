// The BDF reader over any bytes: a font that reads has a height of 4 to 16 and no row set past
// it, and written as BDF it reads back to the same glyphs without a note.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "model/bdf_font.h"

namespace {

bool RowsPastTheHeightAreZero(const korvelin::FontImage& image, int height) {
    return std::all_of(image.slots.begin(), image.slots.end(), [&](const korvelin::GlyphSlot& s) {
        return std::all_of(s.begin() + height, s.end(), [](std::uint8_t b) { return b == 0; });
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> notes;
    const korvelin::FontResult<korvelin::ConsoleFont> font =
        korvelin::DecodeBdf(std::span(data, size), notes);
    if (!font) {
        if (font.Error().message.empty()) {
            fuzz::Broken("a refused font has no message");
        }
        return 0;
    }
    if (font->height < korvelin::kMinCharHeight || font->height > korvelin::kMaxCharHeight) {
        fuzz::Broken("a font of a height outside 4..16 was taken");
    }
    if (!RowsPastTheHeightAreZero(font->glyphs, font->height) ||
        (font->extras.upperGlyphs &&
         !RowsPastTheHeightAreZero(*font->extras.upperGlyphs, font->height))) {
        fuzz::Broken("a row past the height is set");
    }
    const korvelin::EncodedFont encoded = korvelin::EncodeBdf(*font, "fuzz");
    std::vector<std::string> againNotes;
    const korvelin::FontResult<korvelin::ConsoleFont> again =
        korvelin::DecodeBdf(encoded.bytes, againNotes);
    if (!again || !againNotes.empty() || again->height != font->height ||
        again->glyphs != font->glyphs || again->extras.upperGlyphs != font->extras.upperGlyphs) {
        fuzz::Broken("a font written as BDF reads back as another");
    }
    return 0;
}
