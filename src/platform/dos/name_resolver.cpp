/*
 * Walks a DOS path down from a drive's host root, looking up one 8.3 name per directory.
 * ResolveName expands and splits the path, lets ResolveDirectory handle the part that must exist,
 * and looks up the last component itself, since that one may be missing.
 */
#include "platform/dos/name_resolver.h"

#include "platform/dos/short_names.h"

namespace dos {

Result<ResolvedDirectory> ResolveDirectory(const DriveTable& drives, std::uint8_t drive,
                                           std::span<const std::string> components) {
    if (!drives.IsValid(drive)) {
        return Error::PathNotFound;
    }
    ResolvedDirectory resolved{drives.HostRoot(drive), {}};
    for (const std::string& component : components) {
        const std::optional<std::string> name = NormalizeComponent(component);
        if (!name) {
            return Error::PathNotFound;
        }
        Result<std::optional<HostEntry>> found = LookUpDosName(resolved.hostPath, *name);
        if (!found) {
            return found.ErrorCode();
        }
        if (!*found || (*found)->kind != EntryKind::Directory) {
            return Error::PathNotFound;
        }
        // The host path grows by the name found on disk, the DOS path by the normalized name, as
        // the two may differ. The next round searches in the directory just added.
        resolved.hostPath /= (*found)->hostName;
        if (!resolved.dosPath.empty()) {
            resolved.dosPath += '\\';
        }
        resolved.dosPath += *name;
    }
    return resolved;
}

Result<ResolvedName> ResolveName(const DriveTable& drives, std::string_view path) {
    const ExpandedPath expanded = ParseExpandedPath(drives.Expand(path));
    const std::span<const std::string> components(expanded.components);
    if (components.empty() || expanded.trailingSeparator) {
        // A root or a path ending in a separator can only name a directory.
        Result<ResolvedDirectory> directory = ResolveDirectory(drives, expanded.drive, components);
        if (!directory) {
            return directory.ErrorCode();
        }
        Result<HostEntry> entry = DescribeHostPath(directory->hostPath, "");
        if (!entry) {
            return entry.ErrorCode();
        }
        const std::string& dosPath = directory->dosPath;
        // Takes the text after the last "\": "A\B" gives "B". Without a separator rfind returns
        // npos, and npos + 1 wraps to 0, so "A" stays "A" and a root's empty path stays empty.
        return ResolvedName{directory->hostPath, *entry, dosPath.substr(dosPath.rfind('\\') + 1)};
    }
    Result<ResolvedDirectory> directory =
        ResolveDirectory(drives, expanded.drive, components.first(components.size() - 1));
    if (!directory) {
        return directory.ErrorCode();
    }
    const std::optional<std::string> name = NormalizeComponent(components.back());
    if (!name) {
        // An unusable last component is reported as a missing file, while one among the
        // directories gives PathNotFound from ResolveDirectory.
        return Error::FileNotFound;
    }
    Result<std::optional<HostEntry>> found = LookUpDosName(directory->hostPath, *name);
    if (!found) {
        return found.ErrorCode();
    }
    if (*found) {
        return ResolvedName{directory->hostPath / (*found)->hostName, **found, *name};
    }
    return ResolvedName{directory->hostPath / HostNameFor(*name), std::nullopt, *name};
}

}  // namespace dos
