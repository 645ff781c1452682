// gzip compression of bytes in memory, through zlib: console fonts usually come as .gz files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvelin {

// gzip data starts with the bytes 1Fh 8Bh.
bool HasGzipMagic(std::span<const std::uint8_t> bytes);

enum class GunzipError : std::uint8_t {
    None,
    // The data breaks off, or a checksum or a block is wrong, or something follows the last
    // member that is neither a gzip member nor zero bytes of padding.
    Corrupt,
    // The data unpacks to more than the limit, which keeps a small file from filling the memory.
    TooLarge,
};

struct Gunzipped {
    std::optional<std::vector<std::uint8_t>> bytes;
    GunzipError error = GunzipError::None;
};

// Unpacks every member of the gzip data, one after the other, as gzip -d does; zero bytes after
// the last member are padding and are passed over.
Gunzipped GunzipBytes(std::span<const std::uint8_t> compressed, std::size_t limit);

// One gzip member at the best compression, with no name and no time stamp, so that the same
// bytes always give the same file.
std::vector<std::uint8_t> GzipBytes(std::span<const std::uint8_t> bytes);

}  // namespace korvelin
