/*
 * Implements the 8.3 services over the shared Impl. Names pass through the drive table and the
 * resolver to a host path and an optional entry, which the open, create and replace helpers act
 * on; handles pass through the file table to a HostFile. Read and Write also ask the fault seam
 * how much they may move and report what was moved. Failures come back as error codes, while
 * Terminate leaves by exception.
 */
#include "platform/dos/dos.h"

#include <sys/stat.h>

#include <utility>

#include "platform/dos/directory_search.h"
#include "platform/dos/dos_impl.h"
#include "platform/dos/long_name_resolver.h"
#include "platform/dos/name_resolver.h"
#include "platform/dos/path_expansion.h"
#include "platform/dos/resolved_files.h"
#include "platform/pc/cp866.h"

namespace dos {

Dos::Dos(std::filesystem::path startDirectory, std::vector<std::string> arguments,
         std::ostream& standardOutput, const std::filesystem::path& hostRoot)
    : impl_(
          std::make_unique<Impl>(std::move(startDirectory), arguments, standardOutput, hostRoot)) {}

// Defaulted here, where Impl is a complete type; unique_ptr could not delete it from the header
// alone.
Dos::~Dos() = default;

const std::vector<std::string>& Dos::Parameters() const {
    return impl_->parameters;
}

const std::vector<std::string>& Dos::TypedParameters() const {
    return impl_->typedParameters;
}

void Dos::WriteStandardOutput(std::string_view text) {
    // Code page 866 has one byte per character, so a caller may split text between calls at any
    // point without breaking a character.
    impl_->standardOutput << cp866::ToUtf8(text);
    impl_->standardOutput.flush();
}

void Dos::Terminate(int exitCode) {
    impl_->standardOutput.flush();
    // Unwinds to whoever catches ProgramExit, so a catch-all handler on the way must pass it on or
    // the program does not end.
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
    // Moves from 1-based to 0-based numbers: 3 becomes 2, which is C:. Zero is taken out first, as
    // subtracting would wrap it to 255.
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
    // Returning before the table is touched keeps the old current directory when the new one
    // cannot be resolved.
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
    // Asked before the mode and the name are checked, so an injected error wins over either of
    // those.
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Open)) {
        return *fault;
    }
    // An OpenMode cast from a raw byte can hold any value, such as 3, so the three legal ones are
    // tested by name.
    if (mode != OpenMode::Read && mode != OpenMode::Write && mode != OpenMode::ReadWrite) {
        return Error::InvalidAccessMode;
    }
    Result<ResolvedName> resolved = ResolveName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    return OpenHostEntry(impl_->files, resolved->hostPath, resolved->entry, mode);
}

Result<Handle> Dos::Create(std::string_view name, std::uint8_t attributes) {
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Create)) {
        return *fault;
    }
    Result<ResolvedName> resolved = ResolveName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    return CreateHostEntry(impl_->files, resolved->hostPath, resolved->entry, attributes);
}

Result<std::size_t> Dos::Read(Handle handle, std::span<std::uint8_t> buffer) {
    HostFile* file = impl_->files.Find(handle);
    // An unknown handle returns before the fault seam is asked, so such a call is not presented to
    // it.
    if (file == nullptr) {
        return Error::InvalidHandle;
    }
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Read)) {
        return *fault;
    }
    // The budget may shorten the request: if 100 of 512 bytes are allowed, at most 100 are read
    // and the caller sees a short count. It must not exceed the buffer's size, which first()
    // requires. Zero means the injected error, except for an empty buffer, where zero is simply
    // the size asked for.
    const std::size_t budget = impl_->faults.ByteBudget(Operation::Read, buffer.size());
    if (budget == 0 && !buffer.empty()) {
        return InjectedError(Operation::Read);
    }
    Result<std::size_t> count = file->Read(buffer.first(budget));
    if (count) {
        // Reports the bytes really read, not the budget, since the end of the file can make the
        // count smaller.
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
    // Works as in Read. Bytes within a shortened budget do reach the file and are counted, so the
    // caller first sees a short write, as on a full disk, and the error comes when the budget is
    // zero.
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

// Seek, Size and Close do not consult the fault seam.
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
    // The seam itself is handed on because one replacement spans several operations that can each
    // be made to fail.
    return ReplaceHostEntry(resolved->hostPath, resolved->entry, contents, impl_->faults);
}

Result<FileIdentity> Dos::Identify(std::string_view name) const {
    Result<ResolvedLongName> resolved = ResolveLongName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    struct stat status {};
    // The order matters: `status` is filled only after stat succeeds. Since stat follows links,
    // the identity is that of the target, and a file that vanishes after the lookup also ends as
    // FileNotFound.
    if (!resolved->entry || ::stat(resolved->hostPath.c_str(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return Error::FileNotFound;
    }
    return FileIdentity{.device = static_cast<std::uint64_t>(status.st_dev),
                        .inode = static_cast<std::uint64_t>(status.st_ino),
                        .size = static_cast<std::uint64_t>(status.st_size),
                        .modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec),
                        .modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

Status Dos::FindFirst(std::string_view pattern, std::uint8_t attributeMask, SearchRecord& record) {
    Result<std::shared_ptr<SearchState>> search =
        StartSearch(impl_->drives, pattern, attributeMask);
    if (!search) {
        return search.ErrorCode();
    }
    // StartSearch never returns an empty list, so this first take succeeds. On the error path
    // above, `record` is left as it was.
    return TakeNextEntry(std::move(search).Value(), record);
}

Status Dos::FindNext(SearchRecord& record) {
    // A record that no FindFirst filled has an empty state and gets NoMoreFiles. After the last
    // entry the record keeps its contents, and further calls fail the same way.
    return TakeNextEntry(record.state, record);
}

void Dos::InjectFault(const Fault& fault) {
    impl_->faults.Inject(fault);
}

void Dos::ClearFaults() {
    impl_->faults.Clear();
}

std::optional<std::filesystem::path> Dos::HostFileOf(std::string_view name) const {
    Result<ResolvedName> resolved = ResolveName(impl_->drives, name);
    // A bad name, a missing entry and a directory or special file all give the same empty answer.
    if (!resolved || !resolved->entry || resolved->entry->kind != EntryKind::File) {
        return std::nullopt;
    }
    return resolved->hostPath;
}

}  // namespace dos
