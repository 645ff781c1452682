// Full-path expansion and splitting of DOS paths, working on code page 866 text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

namespace dos {

inline constexpr std::uint8_t kDriveCount = 26;

// Each drive's current directory below its root: upper-case components joined with "\", the
// empty string for the root itself.
using CurrentDirectories = std::array<std::string, kDriveCount>;

// "X:\A\B" form of `path`: drive and current directory filled in, "." and ".." resolved (".." at
// a root stays there), upper-cased. A trailing separator of the input is kept, except at a root.
std::string ExpandDosPath(std::string_view path, std::uint8_t currentDrive,
                          const CurrentDirectories& currentDirectories);

// The same expansion for the long-name services: the components keep the case they were typed
// in (the drive letter is upper-cased).
std::string ExpandLongDosPath(std::string_view path, std::uint8_t currentDrive,
                              const CurrentDirectories& currentDirectories);

// An expanded path taken apart: its drive (0 is A:) and its components, root first. A trailing
// separator makes the last component a directory: no file is named "A.FNT\".
struct ExpandedPath {
    std::uint8_t drive = 0;
    std::vector<std::string> components;
    bool trailingSeparator = false;
};
ExpandedPath ParseExpandedPath(std::string_view expanded);

PathParts SplitDosPath(std::string_view path);

inline bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace dos
