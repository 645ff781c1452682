#include "platform/dos/safe_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/dos/host_attributes.h"
#include "platform/dos/link_following.h"
#include "platform/dos/temporary_file.h"

namespace dos {
namespace {

constexpr mode_t kSetIds = S_ISUID | S_ISGID;

Status Checked(int systemCallResult) {
    return systemCallResult == 0 ? Status{} : Status{Error::AccessDenied};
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

// The mode a file made by open(2) with 0666 would get.
mode_t NewFileMode() {
    // umask can only be read by setting it; the program makes no files on other threads.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the new file the owner, group and mode of the file it replaces. Where this user cannot
// give it the old owner (or group), the set-user-ID and set-group-ID bits go: a set-ID file must
// never change hands. fchown comes first, as it may clear those bits itself.
Status TakeOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return Error::AccessDenied;
    }
    mode_t mode = old.st_mode & 07777;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        mode &= ~kSetIds;
    }
    return Checked(::fchmod(fd, mode));
}

// The new file was made private; before it takes the place of `old` (if there is one) it gets
// its final owner and mode.
Status GiveFinalMode(int fd, const std::optional<struct stat>& old) {
    return old ? TakeOwnerAndMode(fd, *old) : Checked(::fchmod(fd, NewFileMode()));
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
    std::optional<struct stat> old;
    if (struct stat status{}; ::stat(file.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode) || !IsWritable(AT_FDCWD, file.c_str(), status)) {
            return Error::AccessDenied;
        }
        old = status;
    }
    if (const std::optional<Error> fault = faults.FailCall(Operation::Create)) {
        return *fault;
    }
    RemoveStaleTemporaryFiles(file.parent_path());
    Result<TemporaryFile> created = TemporaryFile::CreateIn(file.parent_path());
    if (!created) {
        return created.ErrorCode();
    }
    TemporaryFile temporary = std::move(created).Value();
    if (const Status written = WriteAll(temporary.File(), contents, faults); !written) {
        return written;
    }
    if (const Status given = GiveFinalMode(temporary.File().Descriptor(), old); !given) {
        return given;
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
