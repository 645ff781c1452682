#include "platform/dos/host_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/dos/host_attributes.h"
#include "platform/dos/short_names.h"

namespace dos {
namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};
using DirectoryStream = std::unique_ptr<DIR, DirectoryCloser>;

EntryKind KindOf(const struct stat& status) {
    if (S_ISREG(status.st_mode))
        return EntryKind::File;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Directory;
    return EntryKind::Special;
}

HostEntry Describe(int directoryFd, std::string hostName) {
    HostEntry entry;
    struct stat status {};
    if (fstatat(directoryFd, hostName.c_str(), &status, 0) == 0) {
        entry.kind = KindOf(status);
        entry.attributes =
            AttributesOf(status, IsWritable(directoryFd, hostName.c_str(), status), hostName);
        entry.size = static_cast<std::uint64_t>(status.st_size);
        entry.modified = status.st_mtime;
    }
    entry.hostName = std::move(hostName);
    return entry;
}

}  // namespace

Result<std::vector<HostEntry>> ReadHostDirectory(const std::filesystem::path& directory) {
    DirectoryStream stream(opendir(directory.c_str()));
    if (!stream) {
        return errno == ENOENT || errno == ENOTDIR ? Error::PathNotFound : Error::AccessDenied;
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* found = readdir(stream.get())) {
        const std::string_view name = found->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    if (errno != 0) {
        return Error::AccessDenied;
    }
    const int directoryFd = dirfd(stream.get());
    std::vector<HostEntry> entries;
    entries.reserve(names.size());
    for (NamePair& pair : AssignShortNames(std::move(names))) {
        HostEntry entry = Describe(directoryFd, std::move(pair.hostName));
        entry.dosName = std::move(pair.dosName);
        entries.push_back(std::move(entry));
    }
    return entries;
}

const HostEntry* FindByDosName(const std::vector<HostEntry>& entries, std::string_view dosName) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const HostEntry& e) { return e.dosName == dosName; });
    return found == entries.end() ? nullptr : &*found;
}

const HostEntry* FindByHostName(const std::vector<HostEntry>& entries, std::string_view hostName) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const HostEntry& e) { return e.hostName == hostName; });
    return found == entries.end() ? nullptr : &*found;
}

Result<HostEntry> DescribeHostPath(const std::filesystem::path& path, std::string hostName) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return Error::PathNotFound;
    }
    HostEntry entry = Describe(AT_FDCWD, path.string());
    entry.hostName = std::move(hostName);
    return entry;
}

}  // namespace dos
