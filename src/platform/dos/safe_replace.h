// Replacing a host file so that it holds either its old bytes or every new byte, never a mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/dos/fault_seam.h"
#include "platform/dos/result.h"

namespace dos {

// Writes `contents` to a new private file in the directory of `target` (after following symbolic
// links as the kernel's protected-symlink rule allows), flushes it, gives it the owner, group and
// permission bits of the file it replaces (without the set-ID bits when the owner cannot be
// kept) and renames it over that file; the temporary files that killed saves left there go first.
// `target` need not exist. Refuses a read-only or non-regular target. On failure the target is
// unchanged and the new file is gone. Create, write and the final rename pass through `faults`.
Status ReplaceHostFile(const std::filesystem::path& target, std::span<const std::uint8_t> contents,
                       FaultSeam& faults);

}  // namespace dos
