/*
 * Checks what a resolved name refers to and then opens, creates or replaces the host file there.
 * The checks use the entry found during resolution, so callers pass a path and an entry that came
 * from the same lookup. Opened files move into the FileTable, and the caller gets back a handle.
 */
#include "platform/dos/resolved_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/dos/safe_replace.h"

namespace dos {
namespace {

int OpenFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Write:
            return O_WRONLY;
        case OpenMode::ReadWrite:
            return O_RDWR;
        case OpenMode::Read:
            break;
    }
    return O_RDONLY;
}

bool IsReadOnly(const HostEntry& entry) {
    return (entry.attributes & attr::kReadOnly) != 0;
}

}  // namespace

Result<Handle> OpenHostEntry(FileTable& files, const std::filesystem::path& hostPath,
                             const std::optional<HostEntry>& entry, OpenMode mode) {
    if (!entry) {
        return Error::FileNotFound;
    }
    // Tested before opening, because the host would open a directory for reading without complaint
    // and could block on a pipe.
    if (entry->kind != EntryKind::File) {
        return Error::AccessDenied;
    }
    if (mode != OpenMode::Read && IsReadOnly(*entry)) {
        return Error::AccessDenied;
    }
    Result<HostFile> file = HostFile::Open(hostPath, OpenFlags(mode));
    if (!file) {
        return file.ErrorCode();
    }
    return files.Add(std::move(file).Value());
}

Result<Handle> CreateHostEntry(FileTable& files, const std::filesystem::path& hostPath,
                               const std::optional<HostEntry>& entry, std::uint8_t attributes) {
    int flags = O_RDWR | O_CREAT | O_TRUNC;
    if (entry) {
        if (entry->kind != EntryKind::File || IsReadOnly(*entry)) {
            return Error::AccessDenied;
        }
    } else {
        // The name was free when it was resolved. If a file has appeared there since, the open
        // fails instead of truncating it.
        flags |= O_EXCL;
    }
    Result<HostFile> file = HostFile::Open(hostPath, flags, 0666);
    if (!file) {
        // With O_CREAT a missing file is no error, so "not found" here means that the directory is
        // gone.
        return file.ErrorCode() == Error::FileNotFound ? Error::PathNotFound : file.ErrorCode();
    }
    // Permissions are checked at open, so the descriptor stays writable after the change. Setting
    // the mode afterwards also reaches a file that already existed, for which open ignores its
    // mode argument.
    if ((attributes & attr::kReadOnly) != 0) {
        // DOS hands back a writable handle even for a file it creates read-only.
        ::fchmod(file->Descriptor(), 0444);
    }
    return files.Add(std::move(file).Value());
}

// No entry is fine here and means a new file. ReplaceHostFile writes a temporary file and renames
// it over the target, so a failure before the rename leaves the old contents in place.
Status ReplaceHostEntry(const std::filesystem::path& hostPath,
                        const std::optional<HostEntry>& entry,
                        std::span<const std::uint8_t> contents, FaultSeam& faults) {
    if (entry && (entry->kind != EntryKind::File || IsReadOnly(*entry))) {
        return Error::AccessDenied;
    }
    return ReplaceHostFile(hostPath, contents, faults);
}

}  // namespace dos
