// The long-name services of Dos.
#include <cstdio>

#include "platform/dos/dos.h"
#include "platform/dos/dos_impl.h"
#include "platform/dos/long_name_resolver.h"
#include "platform/dos/long_names.h"
#include "platform/dos/long_search.h"
#include "platform/dos/path_expansion.h"
#include "platform/dos/resolved_files.h"

namespace dos {
namespace {

// Works on the text alone, without a look at the host; a path with no drive letter gets the
// current drive.
std::uint8_t DriveOf(const DriveTable& drives, std::string_view path) {
    return ParseExpandedPath(drives.ExpandLong(path)).drive;
}

}  // namespace

Result<std::string> Dos::LongFullPath(std::string_view path) const {
    Result<ResolvedLongName> resolved = ResolveLongName(impl_->drives, path);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    std::string full = std::move(resolved).Value().longPath;
    const bool trailingSeparator = !path.empty() && IsPathSeparator(path.back());
    // A root such as "C:\" already ends in a separator and must not get a second one.
    if (trailingSeparator && !full.ends_with('\\')) {
        full += '\\';
    }
    // Checked on the finished text, because the result can be longer than what was typed: a
    // 255-character path that gains its separator here has 256 and fails.
    if (full.size() > kMaxLongPath) {
        return Error::PathNotFound;
    }
    return full;
}

Result<Handle> Dos::LongOpen(std::string_view name, OpenMode mode) {
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Open)) {
        return *fault;
    }
    if (mode != OpenMode::Read && mode != OpenMode::Write && mode != OpenMode::ReadWrite) {
        return Error::InvalidAccessMode;
    }
    Result<ResolvedLongName> resolved = ResolveLongName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    // Handles go into the same file table as those of Open, so Read, Write, Seek and Close serve
    // both.
    return OpenHostEntry(impl_->files, resolved->hostPath, resolved->entry, mode);
}

Result<Handle> Dos::LongCreate(std::string_view name, std::uint8_t attributes) {
    if (const std::optional<Error> fault = impl_->faults.FailCall(Operation::Create)) {
        return *fault;
    }
    Result<ResolvedLongName> resolved = ResolveLongName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    return CreateHostEntry(impl_->files, resolved->hostPath, resolved->entry, attributes);
}

Status Dos::LongReplaceFile(std::string_view name, std::span<const std::uint8_t> contents) {
    Result<ResolvedLongName> resolved = ResolveLongName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    return ReplaceHostEntry(resolved->hostPath, resolved->entry, contents, impl_->faults);
}

Status Dos::LongRename(std::string_view from, std::string_view to) {
    // Compared before either name is resolved, so two drives give NotSameDevice even when the
    // source is missing.
    if (DriveOf(impl_->drives, from) != DriveOf(impl_->drives, to)) {
        return Error::NotSameDevice;
    }
    Result<ResolvedLongName> source = ResolveLongName(impl_->drives, from);
    if (!source) {
        return source.ErrorCode();
    }
    // Special files are reported as missing. A path without components is a root, which has no
    // name to change.
    if (!source->entry || source->entry->kind == EntryKind::Special ||
        ParseExpandedPath(impl_->drives.ExpandLong(from)).components.empty()) {
        return Error::FileNotFound;
    }
    Result<ResolvedLongName> target = ResolveLongName(impl_->drives, to);
    if (!target) {
        return target.ErrorCode();
    }
    std::filesystem::path targetPath = target->hostPath;
    if (target->entry) {
        // POSIX rename would replace an existing file, so a target entry other than the source is
        // refused beforehand. The same host path means the source was found again under another
        // spelling, as when readme.txt is renamed to README.TXT.
        if (target->hostPath != source->hostPath) {
            return Error::AccessDenied;
        }
        // The entry's own name in another case: the host name takes the case typed.
        const std::optional<std::string> hostName =
            HostNameForLongName(ParseExpandedPath(impl_->drives.ExpandLong(to)).components.back());
        // If the typed name has no host form, the present file name is used and the rename below
        // changes nothing.
        targetPath =
            target->hostPath.parent_path() / hostName.value_or(target->hostPath.filename());
    }
    // The host's reason is not passed on: each failure here becomes AccessDenied.
    if (std::rename(source->hostPath.c_str(), targetPath.c_str()) != 0) {
        return Error::AccessDenied;
    }
    return {};
}

Status Dos::LongDelete(std::string_view name) {
    Result<ResolvedLongName> resolved = ResolveLongName(impl_->drives, name);
    if (!resolved) {
        return resolved.ErrorCode();
    }
    if (!resolved->entry) {
        return Error::FileNotFound;
    }
    // Both tests are needed before remove: on POSIX it also deletes empty directories, and a
    // file's own write permission does not protect it, since deleting depends on the directory's.
    if (resolved->entry->kind != EntryKind::File ||
        (resolved->entry->attributes & attr::kReadOnly) != 0) {
        return Error::AccessDenied;
    }
    if (std::remove(resolved->hostPath.c_str()) != 0) {
        return Error::AccessDenied;
    }
    return {};
}

Status Dos::LongFindFirst(std::string_view pattern, std::uint8_t attributeMask,
                          LongSearchRecord& record) {
    Result<std::shared_ptr<LongSearchState>> search =
        StartLongSearch(impl_->drives, pattern, attributeMask);
    if (!search) {
        return search.ErrorCode();
    }
    return TakeNextLongEntry(std::move(search).Value(), record);
}

Status Dos::LongFindNext(LongSearchRecord& record) {
    // Drives, pattern and mask are not passed again; the search goes on from the state that
    // LongFindFirst left in the record.
    return TakeNextLongEntry(record.state, record);
}

}  // namespace dos
