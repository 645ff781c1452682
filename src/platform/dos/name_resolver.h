// Finding the host file that a DOS path names, one 8.3 component at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos/drive_table.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/result.h"

namespace dos {

struct ResolvedDirectory {
    std::filesystem::path hostPath;
    std::string dosPath;  // the 8.3 components below the drive's root, joined with "\"
};

// The directory that `components` (upper case, from an expanded path) name below a drive's root.
Result<ResolvedDirectory> ResolveDirectory(const DriveTable& drives, std::uint8_t drive,
                                           std::span<const std::string> components);

struct ResolvedName {
    std::filesystem::path hostPath;  // the entry's host path, or where a new file goes
    std::optional<HostEntry> entry;  // what is there; nothing for a name not yet in use
    std::string dosName;             // the 8.3 name of the last component, "" for a root
};

// What the DOS path `path` names: an existing entry, a root, or a free name in an existing
// directory. Fails for an invalid drive, a missing directory and a name DOS cannot hold.
Result<ResolvedName> ResolveName(const DriveTable& drives, std::string_view path);

}  // namespace dos
