/*
 * Wraps one host file descriptor and maps the failures of its system calls to DOS errors. Open
 * accepts regular files only, and from then on the object owns the descriptor until Close or the
 * destructor gives it up. An fd_ of -1 marks an object that owns nothing, after a move or a Close.
 * Reads and writes loop over partial transfers and start again after a signal.
 */
#include "platform/dos/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace dos {
namespace {

Error OpenError(int error) {
    switch (error) {
        case ENOENT:
            return Error::FileNotFound;
        case EEXIST:
            return Error::FileExists;
        case EMFILE:
        case ENFILE:
            return Error::TooManyOpenFiles;
        default:
            return Error::AccessDenied;
    }
}

}  // namespace

Result<HostFile> HostFile::Open(const std::filesystem::path& path, int flags, unsigned mode) {
    // Non-blocking, so that a FIFO without a writer cannot hang the program before fstat shows
    // what the file is.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        return OpenError(errno);
    }
    // Taking ownership before the checks means that the refusal below closes the descriptor on its
    // way out.
    HostFile file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return Error::AccessDenied;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

HostFile::~HostFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
HostFile::HostFile(HostFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

HostFile& HostFile::operator=(HostFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Result<std::size_t> HostFile::Read(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    // One read may return fewer bytes than asked before the end of the file, so only a read of 0
    // ends the loop early. An empty buffer gives 0 without a system call.
    while (done < buffer.size()) {
        const ssize_t n = ::read(fd_, buffer.data() + done, buffer.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Error::ReadFault;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

Result<std::size_t> HostFile::Write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // When 60 of 100 bytes fit, the call succeeds with 60. If not even the first byte
            // fits, a full disk or quota gives DiskFull, while EFBIG gives WriteFault.
            if (done > 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
                return done;
            }
            return errno == ENOSPC || errno == EDQUOT ? Error::DiskFull : Error::WriteFault;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

Result<std::uint64_t> HostFile::Seek(std::int64_t offset, SeekOrigin origin) {
    int whence = SEEK_SET;
    if (origin == SeekOrigin::Current)
        whence = SEEK_CUR;
    if (origin == SeekOrigin::End)
        whence = SEEK_END;
    const off_t position = ::lseek(fd_, static_cast<off_t>(offset), whence);
    // lseek refuses a position before the start of the file and leaves the old one in place; a
    // position past the end is allowed.
    if (position < 0) {
        return Error::InvalidFunction;
    }
    return static_cast<std::uint64_t>(position);
}

Result<std::uint64_t> HostFile::Size() const {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        return Error::GeneralFailure;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

Status HostFile::Flush() {
    if (::fsync(fd_) != 0) {
        return Error::WriteFault;
    }
    return {};
}

Status HostFile::Close() {
    // Giving up fd_ first keeps the destructor from closing the same number again, which by then
    // could belong to another file. This holds when close fails too.
    const int fd = std::exchange(fd_, -1);
    // Linux has already released the descriptor when close reports EINTR, so that is no failure
    // and must not be retried.
    if (::close(fd) != 0 && errno != EINTR) {
        return Error::WriteFault;
    }
    return {};
}

}  // namespace dos
