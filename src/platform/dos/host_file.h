// One open host file behind a DOS handle: unbuffered reads and writes with 64-bit positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/dos/dos.h"
#include "platform/dos/result.h"

namespace dos {

class HostFile {
  public:
    // Opens a regular file with the flags of open(2); devices and FIFOs are refused without
    // waiting for them.
    static Result<HostFile> Open(const std::filesystem::path& path, int flags, unsigned mode = 0);

    // Takes over the open descriptor `fd`.
    explicit HostFile(int fd) : fd_(fd) {}
    ~HostFile();
    HostFile(HostFile&& other) noexcept;
    HostFile& operator=(HostFile&& other) noexcept;
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;

    // Fills `buffer` up to the end of the file; a count below its size means the end was reached.
    Result<std::size_t> Read(std::span<std::uint8_t> buffer);
    // Writes every byte or fails; a count below the size means the disk filled up on the way.
    Result<std::size_t> Write(std::span<const std::uint8_t> bytes);
    Result<std::uint64_t> Seek(std::int64_t offset, SeekOrigin origin);
    Result<std::uint64_t> Size() const;
    Status Flush();
    // Closes now and reports whether the host kept every byte.
    Status Close();

    int Descriptor() const { return fd_; }

  private:
    int fd_ = -1;
};

}  // namespace dos
