#include "model/gzip_bytes.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace korvelin {

namespace {

// 15 is the largest window; adding 16 makes zlib read and write the gzip wrapper.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = 16384;

// zlib counts in unsigned int; the fonts are far smaller, and bigger inputs are fed in pieces.
uInt PieceSize(std::size_t left) {
    return static_cast<uInt>(std::min<std::size_t>(left, kChunk));
}

class Inflater {
  public:
    Inflater() { ok_ = inflateInit2(&stream_, kGzipWindowBits) == Z_OK; }
    ~Inflater() {
        if (ok_) {
            inflateEnd(&stream_);
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    Gunzipped Run(std::span<const std::uint8_t> compressed, std::size_t limit) {
        if (!ok_) {
            return {std::nullopt, GunzipError::Corrupt};
        }
        std::vector<std::uint8_t> out;
        std::size_t used = 0;
        std::array<std::uint8_t, kChunk> buffer{};
        while (true) {
            if (stream_.avail_in == 0 && used < compressed.size()) {
                stream_.next_in = const_cast<Bytef*>(compressed.data() + used);
                stream_.avail_in = PieceSize(compressed.size() - used);
                used += stream_.avail_in;
            }
            stream_.next_out = buffer.data();
            stream_.avail_out = static_cast<uInt>(buffer.size());
            const int status = inflate(&stream_, Z_NO_FLUSH);
            out.insert(out.end(), buffer.data(), stream_.next_out);
            if (out.size() > limit) {
                return {std::nullopt, GunzipError::TooLarge};
            }
            if (status == Z_STREAM_END) {
                const std::size_t rest = stream_.avail_in + (compressed.size() - used);
                const std::span<const std::uint8_t> after = compressed.last(rest);
                // Tapes and block devices pad the data with zeros to their block size; gzip -d
                // passes over them too.
                if (std::all_of(after.begin(), after.end(),
                                [](std::uint8_t b) { return b == 0; })) {
                    return {std::move(out), GunzipError::None};
                }
                // Another member follows: it must be gzip data too.
                if (inflateReset(&stream_) != Z_OK) {
                    return {std::nullopt, GunzipError::Corrupt};
                }
                continue;
            }
            const bool inputLeft = stream_.avail_in > 0 || used < compressed.size();
            const bool stalled = status == Z_BUF_ERROR && !inputLeft;
            if ((status != Z_OK && status != Z_BUF_ERROR) || stalled) {
                return {std::nullopt, GunzipError::Corrupt};
            }
        }
    }

  private:
    z_stream stream_{};
    bool ok_ = false;
};

}  // namespace

bool HasGzipMagic(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

Gunzipped GunzipBytes(std::span<const std::uint8_t> compressed, std::size_t limit) {
    if (!HasGzipMagic(compressed)) {
        return {std::nullopt, GunzipError::Corrupt};
    }
    Inflater inflater;
    return inflater.Run(compressed, limit);
}

std::vector<std::uint8_t> GzipBytes(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // The bound holds the whole output, so one call with Z_FINISH ends the stream.
    const int status = deflate(&stream, Z_FINISH);
    out.resize(status == Z_STREAM_END ? stream.total_out : 0);
    deflateEnd(&stream);
    return out;
}

}  // namespace korvelin
