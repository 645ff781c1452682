// The .FNT reader and its height test over any file: the size is told right, a font of a valid
// height reads back byte for byte with zero rows past the height, and what is read writes back
// the same.
#include <algorithm>
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "model/font_file.h"

using korvelin::FontImage;

namespace {

void CheckRead(std::span<const std::uint8_t> bytes, int height) {
    FontImage image;
    image[0][31] = 0xA5;
    const bool read = korvelin::ReadFontFile(fuzz::FuzzDos(), "IN.FNT", image, height);
    const bool valid = height >= korvelin::kMinCharHeight && height <= korvelin::kMaxCharHeight;
    if (!valid) {
        if (read || image[0][31] != 0xA5) {
            fuzz::Broken("a height outside 4..16 was read or changed the image");
        }
        return;
    }
    const auto rows = static_cast<std::size_t>(height);
    if (read != (bytes.size() >= 256 * rows)) {
        fuzz::Broken("a read told whole when the file was short, or short when it was whole");
    }
    for (std::size_t code = 0; code < 256; ++code) {
        const korvelin::GlyphSlot& slot = image[code];
        if (std::any_of(slot.begin() + height, slot.end(), [](std::uint8_t b) { return b; })) {
            fuzz::Broken("a row past the height is not zero");
        }
        const std::size_t from = code * rows;
        if (read && std::memcmp(slot.data(), bytes.data() + from, rows) != 0) {
            fuzz::Broken("a glyph differs from the file");
        }
    }
    if (!read) {
        return;
    }
    if (!korvelin::WriteFontFile(fuzz::FuzzDos(), "OUT.FNT", image, height)) {
        fuzz::Broken("a font that was read cannot be written");
    }
    FontImage again;
    if (!korvelin::ReadFontFile(fuzz::FuzzDos(), "OUT.FNT", again, height) || again != image) {
        fuzz::Broken("a font written and read again differs");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    fuzz::WriteFuzzFile("in.fnt", bytes);
    const korvelin::FontFileSize found = korvelin::GetFontFileHeight(fuzz::FuzzDos(), "IN.FNT");
    const std::size_t lines = std::min<std::size_t>(size / 256, 33);
    if (found.lineCount != static_cast<int>(lines) ||
        found.remainder != static_cast<int>(size % 256)) {
        fuzz::Broken("the height test tells the size wrong");
    }
    if (korvelin::IsValidFontHeight(found.lineCount, found.remainder) !=
        (size % 256 == 0 && lines >= 4 && lines <= 16)) {
        fuzz::Broken("the height test accepts a size that is no font, or refuses a font");
    }
    CheckRead(bytes, found.lineCount);
    // Any height against any file, the ones outside 4..16 too.
    CheckRead(bytes, size > 0 ? static_cast<int>(data[0] % 20) : 16);
    return 0;
}
