// Whole files of the host, read and written at once; a written file appears only when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "outcome.h"

namespace fonttool {

// Fails for a file that cannot be read or is larger than `limit`.
Outcome<std::vector<std::uint8_t>> ReadHostFile(const std::filesystem::path& path,
                                                std::size_t limit);

// Writes a file beside `path` and renames it over `path` once every byte is on disk, so that a
// failure never leaves a half-written file behind.
Outcome<Done> WriteHostFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace fonttool
