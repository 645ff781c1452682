/*
 * Walks a long DOS path from the drive's root downwards, listing each host directory on the way
 * and matching one component in it. ResolveLongDirectory requires every component to be an
 * existing directory. ResolveLongName uses it for all but the last component, which may also be a
 * file or a new name. Host path and long path grow side by side, so that the result tells both
 * where the file is and how DOS programs see it.
 */
#include "platform/dos/long_name_resolver.h"

#include <algorithm>

#include "platform/dos/dos.h"
#include "platform/dos/long_names.h"
#include "platform/pc/cp866.h"

namespace dos {
namespace {

std::string Joined(std::string path, std::string_view component) {
    // A drive's root already ends in the separator: "C:\" and "DOCS" give "C:\DOCS", and adding
    // "A" then gives "C:\DOCS\A".
    if (!path.ends_with('\\')) {
        path += '\\';
    }
    return path += component;
}

}  // namespace

const NamePair* FindLongComponent(const std::vector<NamePair>& names, std::string_view component) {
    // The passes run from strictest to loosest, and their order matters. Beside both "Long
    // Notes.txt" and "long notes.txt", typing either one exactly finds it, while "LONG NOTES.TXT"
    // fits both by case alone and finds nothing.
    const auto exact = std::find_if(names.begin(), names.end(), [&](const NamePair& pair) {
        return LongNameOf(pair) == component;
    });
    if (exact != names.end()) {
        return &*exact;
    }
    const std::string folded = cp866::UpperCase(component);
    // `folded` is in upper case, as the DOS names are, so plain equality will do. Text that is no
    // 8.3 name skips this pass.
    if (IsShortName(folded)) {
        const auto shortName = std::find_if(names.begin(), names.end(), [&](const NamePair& pair) {
            return pair.dosName == folded;
        });
        if (shortName != names.end()) {
            return &*shortName;
        }
    }
    const NamePair* only = nullptr;
    for (const NamePair& pair : names) {
        if (cp866::UpperCase(LongNameOf(pair)) == folded) {
            // A second match by case makes the name ambiguous, and picking one could hit the wrong
            // file.
            if (only != nullptr) {
                return nullptr;
            }
            only = &pair;
        }
    }
    return only;
}

Result<ResolvedLongDirectory> ResolveLongDirectory(const DriveTable& drives, std::uint8_t drive,
                                                   std::span<const std::string> components) {
    if (!drives.IsValid(drive)) {
        return Error::PathNotFound;
    }
    // Drive numbers start at 0 for A, so drive 2 gives "C:\". With no components this root is the
    // result.
    ResolvedLongDirectory resolved{drives.HostRoot(drive),
                                   std::string{static_cast<char>('A' + drive), ':', '\\'}};
    for (const std::string& component : components) {
        Result<std::vector<NamePair>> names = ListHostDirectory(resolved.hostPath);
        if (!names) {
            return names.ErrorCode();
        }
        // `found` points into `names`, which is listed anew for each component, so it must be used
        // up within this round.
        const NamePair* found = FindLongComponent(*names, component);
        // DescribeEntry follows symbolic links, so a link to a directory can be walked through
        // like the directory itself.
        if (found == nullptr ||
            DescribeEntry(resolved.hostPath, *found).kind != EntryKind::Directory) {
            return Error::PathNotFound;
        }
        resolved.hostPath /= found->hostName;
        resolved.longPath = Joined(std::move(resolved.longPath), LongNameOf(*found));
    }
    return resolved;
}

Result<ResolvedLongName> ResolveLongName(const DriveTable& drives, std::string_view path) {
    const std::string expandedText = drives.ExpandLong(path);
    // The limit applies to the expanded text, not to `path` as it was passed in.
    if (expandedText.size() > kMaxLongPath) {
        return Error::PathNotFound;
    }
    const ExpandedPath expanded = ParseExpandedPath(expandedText);
    const std::span<const std::string> components(expanded.components);
    if (components.empty() || expanded.trailingSeparator) {
        // A root or a path ending in a separator can only name a directory.
        Result<ResolvedLongDirectory> directory =
            ResolveLongDirectory(drives, expanded.drive, components);
        if (!directory) {
            return directory.ErrorCode();
        }
        Result<HostEntry> entry = DescribeHostPath(directory->hostPath, "");
        if (!entry) {
            return entry.ErrorCode();
        }
        // Braced initializers are evaluated from left to right, so the host path is copied before
        // the directory is moved from.
        return ResolvedLongName{directory->hostPath, *entry, std::move(directory).Value().longPath};
    }
    // The last component is held back because it may not exist yet. For a file in the root this
    // leaves an empty span, which resolves to the root itself.
    Result<ResolvedLongDirectory> directory =
        ResolveLongDirectory(drives, expanded.drive, components.first(components.size() - 1));
    if (!directory) {
        return directory.ErrorCode();
    }
    const std::string& component = components.back();
    Result<std::vector<NamePair>> names = ListHostDirectory(directory->hostPath);
    if (!names) {
        return names.ErrorCode();
    }
    // The kind is not checked here: the entry may be a directory or Special, and the caller has to
    // look.
    if (const NamePair* found = FindLongComponent(*names, component)) {
        return ResolvedLongName{directory->hostPath / found->hostName,
                                DescribeEntry(directory->hostPath, *found),
                                Joined(directory->longPath, LongNameOf(*found))};
    }
    // Also reached when several entries match by case alone; the component then counts as a new
    // name.
    const std::optional<std::string> hostName = HostNameForLongName(component);
    if (!hostName) {
        return Error::FileNotFound;
    }
    // A new 8.3 name is shown in its DOS form, as it will be listed once it exists.
    const std::string folded = cp866::UpperCase(component);
    // So "readme.txt" gives "README.TXT", while "My long notes.txt" keeps its spelling. The empty
    // entry is what marks the name as not in use.
    return ResolvedLongName{directory->hostPath / *hostName, std::nullopt,
                            Joined(directory->longPath, IsShortName(folded) ? folded : component)};
}

}  // namespace dos
