// The extraction's sliding window over any file, offset, bytes per character and keys: every
// place lies inside the file with 4..16 or 32 bytes per character, and the window read at it
// through the file stream is the file's bytes there, zero past its end.
#include <algorithm>
#include <cstring>
#include <vector>

#include "fontops/extraction_place.h"
#include "fuzz/fuzz_files.h"
#include "platform/toolkit/buffered_file_stream.h"

namespace {

// The keys the window takes, and a few it does not.
constexpr std::uint16_t kKeys[] = {0x4800, 0x5000, 0x4B00, 0x4D00, 0x4900, 0x5100, 0x8400,
                                   0x7600, 0x4E2B, 0x4A2D, 0x1C0D, 0x011B, 0x4700, 0x4F00};

struct Input {
    const std::uint8_t* at;
    const std::uint8_t* end;

    std::uint64_t Take(int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes && at < end; ++i) {
            value = value << 8 | *at++;
        }
        return value;
    }
};

void CheckPlace(const korvelin::ExtractionPlace& place, std::uint64_t fileSize) {
    const bool cellKnown =
        (place.bytesPerChar >= 4 && place.bytesPerChar <= 16) || place.bytesPerChar == 32;
    if (place.offset > fileSize || !cellKnown) {
        fuzz::Broken("the window left the file or its bytes per character left 4..16 and 32");
    }
}

void CheckWindow(tk::BufferedFileStream& stream, const korvelin::ExtractionPlace& place,
                 std::span<const std::uint8_t> file) {
    std::vector<std::uint8_t> window(256 * static_cast<std::size_t>(place.bytesPerChar), 0);
    const std::size_t count = static_cast<std::size_t>(
        std::min<std::uint64_t>(window.size(), file.size() - place.offset));
    stream.Seek(place.offset);
    if (stream.Read(std::span(window).first(count)) != count) {
        fuzz::Broken("the window could not be read whole inside the file");
    }
    if (count > 0 && std::memcmp(window.data(), file.data() + place.offset, count) != 0) {
        fuzz::Broken("the window differs from the file at its offset");
    }
}

}  // namespace

// The input: 8 bytes of a file size for the arithmetic alone, 8 of an offset, 1 of bytes per
// character, the length of the file's own bytes, then the file, then a key a byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, data + size};
    const std::uint64_t bigSize = in.Take(8);
    korvelin::ExtractionPlace wanted{in.Take(8), static_cast<int>(in.Take(1)) - 64};
    const std::size_t fileBytes = std::min<std::size_t>(in.Take(2), in.end - in.at);
    const std::span<const std::uint8_t> file(in.at, fileBytes);
    in.at += fileBytes;
    fuzz::WriteFuzzFile("window.bin", file);
    tk::BufferedFileStream stream(fuzz::FuzzDos(), "WINDOW.BIN");
    if (stream.Size() != file.size()) {
        fuzz::Broken("the stream tells the file's size wrong");
    }

    korvelin::ExtractionPlace big = korvelin::ClampedPlace(wanted, bigSize);
    korvelin::ExtractionPlace small = korvelin::ClampedPlace(wanted, file.size());
    CheckPlace(big, bigSize);
    CheckPlace(small, file.size());
    CheckWindow(stream, small, file);
    while (in.at < in.end) {
        const std::uint8_t choice = *in.at++;
        const std::uint16_t key = kKeys[(choice & 0x7F) % std::size(kKeys)];
        const bool shift = (choice & 0x80) != 0;
        if (const auto moved = korvelin::PlaceAfterKey(key, shift, big, bigSize)) {
            CheckPlace(*moved, bigSize);
            big = *moved;
        }
        if (const auto moved = korvelin::PlaceAfterKey(key, shift, small, file.size())) {
            CheckPlace(*moved, file.size());
            small = *moved;
            CheckWindow(stream, small, file);
        }
    }
    return 0;
}
