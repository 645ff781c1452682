// The gzip reader over any bytes: what it unpacks stays within the limit and packs and unpacks
// again to the same bytes; and any bytes packed unpack to themselves.
#include <algorithm>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "model/gzip_bytes.h"

namespace {

constexpr std::size_t kLimit = std::size_t{1} << 20;

void CheckPacksBack(std::span<const std::uint8_t> bytes) {
    const korvelin::Gunzipped again = korvelin::GunzipBytes(korvelin::GzipBytes(bytes), kLimit);
    if (!again.bytes ||
        !std::equal(again.bytes->begin(), again.bytes->end(), bytes.begin(), bytes.end())) {
        fuzz::Broken("bytes packed and unpacked again differ");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const korvelin::Gunzipped unpacked = korvelin::GunzipBytes(bytes, kLimit);
    if (unpacked.bytes.has_value() != (unpacked.error == korvelin::GunzipError::None)) {
        fuzz::Broken("bytes were given with an error, or none without one");
    }
    if (unpacked.bytes) {
        if (unpacked.bytes->size() > kLimit) {
            fuzz::Broken("more than the limit was unpacked");
        }
        CheckPacksBack(*unpacked.bytes);
    }
    if (size <= kLimit) {
        CheckPacksBack(bytes);
    }
    return 0;
}
