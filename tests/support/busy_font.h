// A font in which every byte tells its place, so that a slot changed or moved wrongly shows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/font_image.h"

namespace testsupport {

// Byte `row` of slot `code` is code * 7 + row * 13 + salt: no two bytes of one slot, and no two
// slots, alike; fonts of different salts differ in every byte.
inline korvelin::FontImage BusyFont(std::uint8_t salt = 1) {
    korvelin::FontImage font;
    for (std::size_t code = 0; code < korvelin::kGlyphCount; ++code) {
        for (std::size_t row = 0; row < korvelin::kSlotBytes; ++row) {
            font[code][row] = static_cast<std::uint8_t>(code * 7 + row * 13 + salt);
        }
    }
    return font;
}

}  // namespace testsupport
