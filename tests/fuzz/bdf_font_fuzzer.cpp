// The BDF reader over any bytes: a font that reads has a height of 4 to 16 and no row set past
// it, and written as BDF it reads back to the same glyphs without a note.
#include <string>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "fuzz/taken_font_checks.h"
#include "model/bdf_font.h"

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
    fuzz::CheckTakenFont(*font);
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
