// The drives DOS offers over the host: C: the start directory, Z: the root, each with its own
// current directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dos/path_expansion.h"

namespace dos {

inline constexpr std::uint8_t kDriveC = 2;
inline constexpr std::uint8_t kDriveZ = 25;

class DriveTable {
  public:
    DriveTable(std::filesystem::path startDirectory, std::filesystem::path hostRoot);

    bool IsValid(std::uint8_t drive) const;
    // The host directory that a valid drive's root stands for.
    const std::filesystem::path& HostRoot(std::uint8_t drive) const;

    std::uint8_t Current() const { return current_; }
    // Fails, changing nothing, for a drive that does not exist.
    bool Select(std::uint8_t drive);

    // "X:\PATH" of a valid drive's current directory.
    std::string CurrentDirectory(std::uint8_t drive) const;
    // `components`: upper-case 8.3 names joined with "\", empty for the root.
    void SetCurrentDirectory(std::uint8_t drive, std::string components);

    std::string Expand(std::string_view path) const;
    std::string ExpandLong(std::string_view path) const;

  private:
    std::filesystem::path startDirectory_;
    std::filesystem::path hostRoot_;
    std::uint8_t current_ = kDriveC;
    CurrentDirectories currentDirectories_;
};

}  // namespace dos
