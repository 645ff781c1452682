// The PNG-sheet reader over any bytes: a sheet that reads gives a font of a height of 4 to 16
// with no row set past it, and written as a sheet it reads back to the same glyphs.

#include "fuzz/fuzz_files.h"
#include "fuzz/taken_font_checks.h"
#include "model/png_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const korvelin::FontResult<korvelin::ConsoleFont> font =
        korvelin::DecodePngSheet(std::span(data, size));
    if (!font) {
        if (font.Error().message.empty()) {
            fuzz::Broken("a refused sheet has no message");
        }
        return 0;
    }
    fuzz::CheckTakenFont(*font);
    const korvelin::FontResult<korvelin::EncodedFont> encoded = korvelin::EncodePngSheet(*font);
    if (!encoded) {
        fuzz::Broken("a font that read cannot be written as a sheet");
    }
    const korvelin::FontResult<korvelin::ConsoleFont> again =
        korvelin::DecodePngSheet(encoded->bytes);
    if (!again || again->height != font->height || again->glyphs != font->glyphs ||
        again->extras.upperGlyphs != font->extras.upperGlyphs) {
        fuzz::Broken("a font written as a sheet reads back as another");
    }
    return 0;
}
