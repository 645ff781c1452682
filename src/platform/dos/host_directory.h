// A host directory as DOS sees it: its entries with their 8.3 names, kinds and attributes.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/result.h"
#include "platform/dos/short_names.h"

namespace dos {

// Devices, sockets, FIFOs and dangling links are "special": DOS neither lists nor opens them.
enum class EntryKind : std::uint8_t { File, Directory, Special };

struct HostEntry {
    std::string hostName;
    std::string dosName;
    EntryKind kind = EntryKind::Special;
    std::uint8_t attributes = 0;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

// The names of every entry of `directory` except "." and "..", paired with their DOS names, in
// byte order of the host names.
Result<std::vector<NamePair>> ListHostDirectory(const std::filesystem::path& directory);

// The same entries with their facts. Symbolic links are seen as what they point to.
Result<std::vector<HostEntry>> ReadHostDirectory(const std::filesystem::path& directory);

// The entry of `directory` that DOS reaches by `dosName` (upper case); nothing when none is.
Result<std::optional<HostEntry>> LookUpDosName(const std::filesystem::path& directory,
                                               std::string_view dosName);

// The facts of the entry of `directory` that `names` pairs, its DOS name included.
HostEntry DescribeEntry(const std::filesystem::path& directory, const NamePair& names);

const NamePair* FindByHostName(const std::vector<NamePair>& names, std::string_view hostName);

// The facts of one host path (a root, the directory searched itself), named `hostName`.
Result<HostEntry> DescribeHostPath(const std::filesystem::path& path, std::string hostName);

// "." and ".." of `directory`, as DOS shows them at the head of every subdirectory, with both
// names set; either is left out when it cannot be read.
std::vector<HostEntry> DotEntries(const std::filesystem::path& directory);

}  // namespace dos
