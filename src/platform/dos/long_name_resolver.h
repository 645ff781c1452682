// Finding the host file that a long DOS path names, one long or 8.3 component at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/drive_table.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/result.h"

namespace dos {

// The entry of one directory that a component names: the one whose long name it is exactly,
// else the one whose 8.3 name or alias it is, else the only one whose long name it is without
// regard to case. Nothing when none is, or when several are by case alone.
const NamePair* FindLongComponent(const std::vector<NamePair>& names, std::string_view component);

struct ResolvedLongDirectory {
    std::filesystem::path hostPath;
    std::string longPath;  // "X:\" and the long names of the components, joined with "\"
};

// The directory that `components` (from an expanded long path) name below a drive's root.
Result<ResolvedLongDirectory> ResolveLongDirectory(const DriveTable& drives, std::uint8_t drive,
                                                   std::span<const std::string> components);

struct ResolvedLongName {
    std::filesystem::path hostPath;  // the entry's host path, or where a new file goes
    std::optional<HostEntry> entry;  // what is there; nothing for a name not yet in use
    std::string longPath;            // the full path by long names, a new name as typed
};

// What the long DOS path `path` names: an existing entry, a root, or a free name in an existing
// directory. Fails for an invalid drive, a missing directory, a path longer than kMaxLongPath and
// a name that no long name can be.
Result<ResolvedLongName> ResolveLongName(const DriveTable& drives, std::string_view path);

}  // namespace dos
