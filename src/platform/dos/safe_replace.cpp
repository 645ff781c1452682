#include "platform/dos/safe_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/dos/host_attributes.h"
#include "platform/dos/host_file.h"

namespace dos {
namespace {

// Linux's own limit on the links followed while resolving one path.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTemporaryNames = 1000;

// The file a chain of symbolic links ends at; the last one may not exist yet.
Result<std::filesystem::path> FollowLinks(std::filesystem::path path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) {
                return path;
            }
            return Error::PathNotFound;
        }
        if (!S_ISLNK(status.st_mode)) {
            return path;
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) {
            return Error::AccessDenied;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return Error::AccessDenied;
}

// The new file while it is written; it removes itself unless it was put in place.
class TemporaryFile {
  public:
    TemporaryFile(std::filesystem::path path, HostFile file)
        : path_(std::move(path)), file_(std::move(file)) {}
    ~TemporaryFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(TemporaryFile&& other) noexcept
        : path_(std::exchange(other.path_, {})), file_(std::move(other.file_)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;

    HostFile& File() { return file_; }
    const std::filesystem::path& Path() const { return path_; }
    void Keep() { path_.clear(); }

  private:
    std::filesystem::path path_;
    HostFile file_;
};

// A hidden name, so that the file dialog never lists a half-written file.
Result<TemporaryFile> CreateTemporaryIn(const std::filesystem::path& directory) {
    for (int number = 1; number <= kMaxTemporaryNames; ++number) {
        std::filesystem::path path = directory / (".korvelin-" + std::to_string(number) + ".tmp");
        Result<HostFile> file = HostFile::Open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (file) {
            return TemporaryFile(std::move(path), std::move(file).Value());
        }
        if (file.ErrorCode() != Error::FileExists) {
            return file.ErrorCode() == Error::FileNotFound ? Error::PathNotFound : file.ErrorCode();
        }
    }
    return Error::AccessDenied;
}

Status WriteAll(HostFile& file, std::span<const std::uint8_t> contents, FaultSeam& faults) {
    if (const std::optional<Error> fault = faults.FailCall(Operation::Write)) {
        return *fault;
    }
    const std::size_t budget = faults.ByteBudget(Operation::Write, contents.size());
    Result<std::size_t> written = file.Write(contents.first(budget));
    if (!written) {
        return written.ErrorCode();
    }
    faults.BytesMoved(Operation::Write, *written);
    if (*written < contents.size()) {
        return Error::DiskFull;
    }
    return {};
}

// Makes the rename itself survive a crash of the host.
void FlushDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Status ReplaceHostFile(const std::filesystem::path& target, std::span<const std::uint8_t> contents,
                       FaultSeam& faults) {
    Result<std::filesystem::path> resolved = FollowLinks(target);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    const std::filesystem::path& file = *resolved;
    struct stat status {};
    const bool exists = ::stat(file.c_str(), &status) == 0;
    if (exists && (!S_ISREG(status.st_mode) || !IsWritable(AT_FDCWD, file.c_str(), status))) {
        return Error::AccessDenied;
    }
    if (const std::optional<Error> fault = faults.FailCall(Operation::Create)) {
        return *fault;
    }
    Result<TemporaryFile> created = CreateTemporaryIn(file.parent_path());
    if (!created) {
        return created.ErrorCode();
    }
    TemporaryFile temporary = std::move(created).Value();
    if (const Status written = WriteAll(temporary.File(), contents, faults); !written) {
        return written;
    }
    if (exists && ::fchmod(temporary.File().Descriptor(), status.st_mode & 07777) != 0) {
        return Error::AccessDenied;
    }
    if (const Status flushed = temporary.File().Flush(); !flushed) {
        return flushed;
    }
    if (const Status closed = temporary.File().Close(); !closed) {
        return closed;
    }
    if (const std::optional<Error> fault = faults.FailCall(Operation::Replace)) {
        return *fault;
    }
    if (::rename(temporary.Path().c_str(), file.c_str()) != 0) {
        return Error::AccessDenied;
    }
    temporary.Keep();
    FlushDirectory(file.parent_path());
    return {};
}

}  // namespace dos
