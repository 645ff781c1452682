// Streams: bytes read and written in counts, with an error status that the reader looks at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tk {

enum class StreamStatus : std::uint8_t {
    Ok,
    InitError,   // the stream could not be opened
    ReadError,   // a read went past the end, or the file could not be read
    WriteError,  // a write failed, or the stream is read-only
    GetError,    // an object record had a type number that nobody registered
};

class Stream {
  public:
    virtual ~Stream() = default;

    // Reads up to `into.size()` bytes and returns how many it read; fewer means the stream ended
    // or failed, and the error status says so.
    virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
    virtual std::size_t Write(std::span<const std::uint8_t> bytes) = 0;
    virtual void Seek(std::uint64_t position) = 0;
    virtual std::uint64_t Position() const = 0;
    virtual std::uint64_t Size() const = 0;

    StreamStatus Status() const { return status_; }
    bool Ok() const { return status_ == StreamStatus::Ok; }
    // What went wrong in detail: a DOS error code, or the unregistered type number.
    int ErrorInfo() const { return errorInfo_; }
    // The first error stays until Reset.
    void SetError(StreamStatus status, int info = 0);
    void Reset();

    // Little-endian integers and strings of a length byte and that many bytes. What a short read
    // leaves out counts as zero.
    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::int16_t ReadI16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    std::string ReadString();

  private:
    StreamStatus status_ = StreamStatus::Ok;
    int errorInfo_ = 0;
};

}  // namespace tk
