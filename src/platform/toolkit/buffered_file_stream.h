// A buffered read stream over a DOS file, named by its long or 8.3 name: reads go through a
// buffer of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/toolkit/stream.h"

namespace tk {

// Opens the file read-only and closes it when destroyed. A failed open leaves InitError (with the
// DOS error code) and a size of 0. A read past the end gives what is left and sets ReadError; a
// seek clears a read error. The stream writes nothing: a write sets WriteError.
class BufferedFileStream : public Stream {
  public:
    static constexpr std::size_t kDefaultBufferSize = 4096;

    BufferedFileStream(dos::Dos& dos, std::string_view name,
                       std::size_t bufferSize = kDefaultBufferSize);
    ~BufferedFileStream() override;
    BufferedFileStream(const BufferedFileStream&) = delete;
    BufferedFileStream& operator=(const BufferedFileStream&) = delete;

    std::size_t Read(std::span<std::uint8_t> into) override;
    std::size_t Write(std::span<const std::uint8_t> bytes) override;
    void Seek(std::uint64_t position) override;
    std::uint64_t Position() const override { return position_; }
    std::uint64_t Size() const override { return size_; }

  private:
    // Loads the buffer with the file's bytes from the position on; false when nothing came.
    bool Fill();

    dos::Dos& dos_;
    std::optional<dos::Handle> handle_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t bufferStart_ = 0;  // the file position of buffer_[0]
    std::size_t bufferFill_ = 0;     // how many bytes of the buffer hold file data
};

}  // namespace tk
