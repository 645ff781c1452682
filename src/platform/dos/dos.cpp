#include "platform/dos/dos.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "platform/dos/directory_search.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/fault_seam.h"
#include "platform/dos/file_table.h"
#include "platform/dos/name_resolver.h"
#include "platform/dos/parameter_translation.h"
#include "platform/dos/path_expansion.h"
#include "platform/dos/safe_replace.h"
#include "platform/pc/cp866.h"

namespace dos {

struct Dos::Impl {
    Impl(std::filesystem::path startDirectory, const std::vector<std::string>& arguments,
         std::ostream& out, const std::filesystem::path& hostRoot)
        : drives(startDirectory, hostRoot),
          parameters(TranslateParameters(arguments, startDirectory, hostRoot)),
          typedParameters(dos::TypedParameters(arguments)),
          standardOutput(out) {}

    DriveTable drives;
    FileTable files;
    FaultSeam faults;
    std::vector<std::string> parameters;
    std::vector<std::string> typedParameters;
    std::ostream& standardOutput;
};

Dos::Dos(std::filesystem::path startDirectory, std::vector<std::string> arguments,
         std::ostream& standardOutput, const std::filesystem::path& hostRoot)
    : impl_(
          std::make_unique<Impl>(std::move(startDirectory), arguments, standardOutput, hostRoot)) {}

Dos::~Dos() = default;

const std::vector<std::string>& Dos::Parameters() const {
    return impl_->parameters;
}

const std::vector<std::string>& Dos::TypedParameters() const {
    return impl_->typedParameters;
}

void Dos::WriteStandardOutput(std::string_view text) {
    impl_->standardOutput << cp866::ToUtf8(text);
    impl_->standardOutput.flush();
}

void Dos::Terminate(int exitCode) {
    impl_->standardOutput.flush();
    throw ProgramExit{exitCode};
}

std::uint8_t Dos::CurrentDrive() const {
    return impl_->drives.Current();
}

Status Dos::SelectDrive(std::uint8_t drive) {
    if (!impl_->drives.Select(drive)) {
        return Error::InvalidDrive;
    }
    return {};
}

Result<std::string> Dos::CurrentDirectory(std::uint8_t drive) const {
    const std::uint8_t which =
        drive == 0 ? impl_->drives.Current() : static_cast<std::uint8_t>(drive - 1);
    if (!impl_->drives.IsValid(which)) {
        return Error::InvalidDrive;
    }
    return impl_->drives.CurrentDirectory(which);
}

Status Dos::ChangeDirectory(std::string_view path) {
    const ExpandedPath expanded = ParseExpandedPath(impl_->drives.Expand(path));
    Result<ResolvedDirectory> directory =
        ResolveDirectory(impl_->drives, expanded.drive, expanded.components);
    if (!directory) {
        return directory.ErrorCode();
    }
    impl_->drives.SetCurrentDirectory(expanded.drive, std::move(directory).Value().dosPath);
    return {};
}

std::string Dos::ExpandPath(std::string_view path) const {
    return impl_->drives.Expand(path);
}

PathParts Dos::SplitPath(std::string_view path) {
    return SplitDosPath(path);
}

Result<Handle> Dos::Open(std::string_view name, OpenMode mode) {
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Open)) {
        return *fault;
    }
    int flags = O_RDONLY;
    switch (mode) {
        case OpenMode::Read:
            break;
        case OpenMode::Write:
            flags = O_WRONLY;
            break;
        case OpenMode::ReadWrite:
            flags = O_RDWR;
            break;
        default:
            return Error::InvalidAccessMode;
    }
    Result<ResolvedName> resolved = ResolveName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    if (!resolved->entry) {
        return Error::FileNotFound;
    }
    const HostEntry& entry = *resolved->entry;
    if (entry.kind != EntryKind::File) {
        return Error::AccessDenied;
    }
    if (mode != OpenMode::Read && (entry.attributes & attr::kReadOnly) != 0) {
        return Error::AccessDenied;
    }
    Result<HostFile> file = HostFile::Open(resolved->hostPath, flags);
    if (!file) {
        return file.ErrorCode();
    }
    return impl_->files.Add(std::move(file).Value());
}

Result<Handle> Dos::Create(std::string_view name, std::uint8_t attributes) {
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Create)) {
        return *fault;
    }
    Result<ResolvedName> resolved = ResolveName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    int flags = O_RDWR | O_CREAT | O_TRUNC;
    if (resolved->entry) {
        const HostEntry& entry = *resolved->entry;
        if (entry.kind != EntryKind::File || (entry.attributes & attr::kReadOnly) != 0) {
            return Error::AccessDenied;
        }
    } else {
        flags |= O_EXCL;
    }
    Result<HostFile> file = HostFile::Open(resolved->hostPath, flags, 0666);
    if (!file) {
        return file.ErrorCode() == Error::FileNotFound ? Error::PathNotFound : file.ErrorCode();
    }
    if ((attributes & attr::kReadOnly) != 0) {
        // DOS hands back a writable handle even for a file it creates read-only.
        ::fchmod(file->Descriptor(), 0444);
    }
    return impl_->files.Add(std::move(file).Value());
}

Result<std::size_t> Dos::Read(Handle handle, std::span<std::uint8_t> buffer) {
    HostFile* file = impl_->files.Find(handle);
    if (file == nullptr) {
        return Error::InvalidHandle;
    }
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Read)) {
        return *fault;
    }
    const std::size_t budget = impl_->faults.ByteBudget(Operation::Read, buffer.size());
    if (budget == 0 && !buffer.empty()) {
        return InjectedError(Operation::Read);
    }
    Result<std::size_t> count = file->Read(buffer.first(budget));
    if (count) {
        impl_->faults.BytesMoved(Operation::Read, *count);
    }
    return count;
}

Result<std::size_t> Dos::Write(Handle handle, std::span<const std::uint8_t> bytes) {
    HostFile* file = impl_->files.Find(handle);
    if (file == nullptr) {
        return Error::InvalidHandle;
    }
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Write)) {
        return *fault;
    }
    const std::size_t budget = impl_->faults.ByteBudget(Operation::Write, bytes.size());
    if (budget == 0 && !bytes.empty()) {
        return InjectedError(Operation::Write);
    }
    Result<std::size_t> count = file->Write(bytes.first(budget));
    if (count) {
        impl_->faults.BytesMoved(Operation::Write, *count);
    }
    return count;
}

Result<std::uint64_t> Dos::Seek(Handle handle, std::int64_t offset, SeekOrigin origin) {
    HostFile* file = impl_->files.Find(handle);
    if (file == nullptr) {
        return Error::InvalidHandle;
    }
    return file->Seek(offset, origin);
}

Result<std::uint64_t> Dos::Size(Handle handle) {
    HostFile* file = impl_->files.Find(handle);
    if (file == nullptr) {
        return Error::InvalidHandle;
    }
    return file->Size();
}

Status Dos::Close(Handle handle) {
    return impl_->files.Close(handle);
}

Status Dos::ReplaceFile(std::string_view name, std::span<const std::uint8_t> contents) {
    Result<ResolvedName> resolved = ResolveName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    if (resolved->entry && (resolved->entry->kind != EntryKind::File ||
                            (resolved->entry->attributes & attr::kReadOnly) != 0)) {
        return Error::AccessDenied;
    }
    return ReplaceHostFile(resolved->hostPath, contents, impl_->faults);
}

Status Dos::FindFirst(std::string_view pattern, std::uint8_t attributeMask, SearchRecord& record) {
    Result<std::shared_ptr<SearchState>> search =
        StartSearch(impl_->drives, pattern, attributeMask);
    if (!search) {
        return search.ErrorCode();
    }
    return TakeNextEntry(std::move(search).Value(), record);
}

Status Dos::FindNext(SearchRecord& record) {
    return TakeNextEntry(record.state, record);
}

void Dos::InjectFault(const Fault& fault) {
    impl_->faults.Inject(fault);
}

void Dos::ClearFaults() {
    impl_->faults.Clear();
}

}  // namespace dos
