/*
 * Gives the extraction one way to read bytes by offset, whether they stay in the file or are held
 * unpacked in memory. Opening first tries to unpack the file as gzip; when that yields nothing,
 * the same stream is kept and read as it is. Either source answers a read at or past its end with
 * 0 and shortens one that runs over it.
 */
#include "fontops/extraction_source.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "model/gzip_bytes.h"
#include "platform/toolkit/buffered_file_stream.h"

namespace korvelin {

namespace {

// The packed file is held whole in memory while it is unpacked, so both sizes are bounded. A
// larger packed file is shown as its raw bytes.
constexpr std::uint64_t kLargestPacked = std::uint64_t{64} << 20;
constexpr std::size_t kLargestUnpacked = std::size_t{256} << 20;

class FileSource : public ExtractionSource {
  public:
    explicit FileSource(std::unique_ptr<tk::BufferedFileStream> stream)
        : stream_(std::move(stream)) {}

    std::uint64_t Size() const override { return stream_->Size(); }
    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        // Tested before the subtraction below, which is unsigned and would wrap for an offset past
        // the end. With 100 bytes, offset 90 and room for 32, the count is 10.
        if (offset >= Size()) {
            return 0;
        }
        const auto count =
            static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), Size() - offset));
        // Each read seeks for itself, so it does not matter where the gzip attempt or an earlier
        // read left the stream.
        stream_->Seek(offset);
        return stream_->Read(into.first(count));
    }
    bool Unpacked() const override { return false; }

  private:
    std::unique_ptr<tk::BufferedFileStream> stream_;
};

class UnpackedSource : public ExtractionSource {
  public:
    explicit UnpackedSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t Size() const override { return bytes_.size(); }
    std::size_t Read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        if (offset >= bytes_.size()) {
            return 0;
        }
        const std::size_t count =
            std::min(into.size(), bytes_.size() - static_cast<std::size_t>(offset));
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, into.begin());
        return count;
    }
    bool Unpacked() const override { return true; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// The unpacked bytes of a gzip file, or nothing for a file that is none or does not unpack.
std::optional<std::vector<std::uint8_t>> Unpack(tk::BufferedFileStream& stream) {
    std::array<std::uint8_t, 2> magic{};
    stream.Seek(0);
    // The size is tested first, so an oversized file is not read at all; a file of fewer than two
    // bytes fails the length test.
    if (stream.Size() > kLargestPacked || stream.Read(magic) != magic.size() ||
        !HasGzipMagic(magic)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(stream.Size()));
    // Back to the start, as the magic test has already consumed two bytes that belong to the
    // packed data.
    stream.Seek(0);
    if (stream.Read(packed) != packed.size()) {
        return std::nullopt;
    }
    return GunzipBytes(packed, kLargestUnpacked).bytes;
}

}  // namespace

std::unique_ptr<ExtractionSource> ExtractionSource::Open(dos::Dos& dos, std::string_view name) {
    auto stream = std::make_unique<tk::BufferedFileStream>(dos, name);
    if (std::optional<std::vector<std::uint8_t>> unpacked = Unpack(*stream)) {
        return std::make_unique<UnpackedSource>(std::move(*unpacked));
    }
    return std::make_unique<FileSource>(std::move(stream));
}

}  // namespace korvelin
