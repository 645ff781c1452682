// The code point list of the characters dialog over any typed text: a list read is written back
// as text that reads to the same list, every code point a character PSF can hold; a refused one
// is refused at a word that starts inside the text.
#include <string_view>

#include "fuzz/fuzz_files.h"
#include "model/code_point_list.h"

namespace {

bool Takes(char32_t c) {
    return c <= 0x10FFFF && !korvelin::IsSurrogate(c) && c != 0xFFFE && c != 0xFFFF;
}

bool AllTaken(const korvelin::GlyphCharacters& characters) {
    for (const char32_t c : characters.codePoints) {
        if (!Takes(c)) {
            return false;
        }
    }
    for (const auto& sequence : characters.sequences) {
        if (sequence.size() < 2) {
            return false;
        }
        for (const char32_t c : sequence) {
            if (!Takes(c)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const korvelin::CodePointListReading reading = korvelin::ReadCodePointList(text);
    if (!reading.characters) {
        if (reading.errorAt >= size || text[reading.errorAt] == ' ') {
            fuzz::Broken("a list was refused at no word of it");
        }
        return 0;
    }
    if (!AllTaken(*reading.characters)) {
        fuzz::Broken("a list read holds what no PSF table may hold");
    }
    const korvelin::CodePointListReading again =
        korvelin::ReadCodePointList(korvelin::CodePointListText(*reading.characters));
    if (!again.characters || *again.characters != *reading.characters) {
        fuzz::Broken("a list written and read again differs");
    }
    return 0;
}
