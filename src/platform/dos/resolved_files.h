// Opening, creating and replacing the host file that a DOS name was resolved to, the same for the
// 8.3 and the long-name services.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/dos/dos.h"
#include "platform/dos/fault_seam.h"
#include "platform/dos/file_table.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/result.h"

namespace dos {

// `entry` is what lies at `hostPath`, nothing for a free name. Directories and special files
// cannot be opened, read-only files not for writing.
Result<Handle> OpenHostEntry(FileTable& files, const std::filesystem::path& hostPath,
                             const std::optional<HostEntry>& entry, OpenMode mode);
// Truncates an existing writable file or makes a new one at `hostPath`.
Result<Handle> CreateHostEntry(FileTable& files, const std::filesystem::path& hostPath,
                               const std::optional<HostEntry>& entry, std::uint8_t attributes);
Status ReplaceHostEntry(const std::filesystem::path& hostPath,
                        const std::optional<HostEntry>& entry,
                        std::span<const std::uint8_t> contents, FaultSeam& faults);

}  // namespace dos
