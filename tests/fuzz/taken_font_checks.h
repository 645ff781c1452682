// What every font reader's fuzz target checks of a font the reader took: a height of 4 to 16 and
// no row set past it, in either half.
#pragma once

#include <algorithm>
#include <cstdint>

#include "fuzz/fuzz_files.h"
#include "model/console_font.h"

namespace fuzz {

inline bool RowsPastTheHeightAreZero(const korvelin::FontImage& image, int height) {
    return std::all_of(image.slots.begin(), image.slots.end(), [&](const korvelin::GlyphSlot& s) {
        return std::all_of(s.begin() + height, s.end(), [](std::uint8_t b) { return b == 0; });
    });
}

inline void CheckTakenFont(const korvelin::ConsoleFont& font) {
    if (font.height < korvelin::kMinCharHeight || font.height > korvelin::kMaxCharHeight) {
        Broken("a font of a height outside 4..16 was taken");
    }
    if (!RowsPastTheHeightAreZero(font.glyphs, font.height) ||
        (font.extras.upperGlyphs &&
         !RowsPastTheHeightAreZero(*font.extras.upperGlyphs, font.height))) {
        Broken("a row past the height is set");
    }
}

}  // namespace fuzz
