// The editor's font files over any file: the test before a load agrees with the load, a font
// that loads has a height of 4 to 16, and saved in its own format it loads again as it was.

#include "fuzz/fuzz_files.h"
#include "model/console_font_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFuzzFile("in.fnt", std::span(data, size));
    dos::Dos& dos = fuzz::FuzzDos();
    const korvelin::FontResult<korvelin::FontFileContents> font =
        korvelin::LoadFontFile(dos, "IN.FNT");
    if (korvelin::CanLoadFontFile(dos, "IN.FNT") != font.Ok()) {
        fuzz::Broken("the test before a load and the load disagree");
    }
    if (!font) {
        return 0;
    }
    if (font->height < korvelin::kMinCharHeight || font->height > korvelin::kMaxCharHeight) {
        fuzz::Broken("a font of a height outside 4..16 was loaded");
    }
    if (!korvelin::SaveFontFile(dos, "OUT.FNT", *font)) {
        fuzz::Broken("a font that loaded cannot be saved");
    }
    const korvelin::FontResult<korvelin::FontFileContents> again =
        korvelin::LoadFontFile(dos, "OUT.FNT");
    if (!again || again->image != font->image || again->height != font->height ||
        again->format != font->format || again->consoleExtras != font->consoleExtras) {
        fuzz::Broken("a font saved in its own format loads again as another");
    }
    return 0;
}
