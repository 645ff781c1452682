/*
 * Reads host directories and describes their entries in DOS terms. A listing first collects the
 * host names, then passes them together to AssignShortNames for their DOS names, and only after
 * that are entries examined with fstatat. Functions that need names alone stop before that last
 * step. An entry that cannot be examined stays in a listing as Special instead of failing it.
 */
#include "platform/dos/host_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/dos/host_attributes.h"

namespace dos {
namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed opendir never reaches
// closedir.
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

// `statName` is the entry's name below `directoryFd`, or its whole path with AT_FDCWD.
HostEntry Describe(int directoryFd, const char* statName, std::string hostName) {
    HostEntry entry;
    struct stat status {};
    // Flags of 0 make fstatat follow symbolic links. When it fails, as for a dangling link, the
    // entry keeps its defaults: Special, no attributes, size 0.
    if (fstatat(directoryFd, statName, &status, 0) == 0) {
        entry.kind = KindOf(status);
        entry.attributes =
            AttributesOf(status, IsWritable(directoryFd, statName, status), hostName);
        entry.size = static_cast<std::uint64_t>(status.st_size);
        entry.modified = status.st_mtime;
    }
    entry.hostName = std::move(hostName);
    return entry;
}

Result<DirectoryStream> OpenDirectory(const std::filesystem::path& directory) {
    DirectoryStream stream(opendir(directory.c_str()));
    if (!stream) {
        // errno must be read before any other call can change it; `stream` is null here and has
        // nothing to close.
        return errno == ENOENT || errno == ENOTDIR ? Error::PathNotFound : Error::AccessDenied;
    }
    return stream;
}

Result<std::vector<NamePair>> ListNames(DIR* stream) {
    std::vector<std::string> names;
    // readdir returns null both at the end and on an error, and sets errno only for the error.
    // Clearing it first is what lets the test after the loop tell the two apart.
    errno = 0;
    while (const dirent* found = readdir(stream)) {
        const std::string_view name = found->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    if (errno != 0) {
        return Error::AccessDenied;
    }
    // The whole directory goes in at once, and after a read error nothing does, so no names are
    // assigned from a partial list.
    return AssignShortNames(std::move(names));
}

}  // namespace

Result<std::vector<NamePair>> ListHostDirectory(const std::filesystem::path& directory) {
    Result<DirectoryStream> stream = OpenDirectory(directory);
    if (!stream) {
        return stream.ErrorCode();
    }
    return ListNames(stream->get());
}

Result<std::vector<HostEntry>> ReadHostDirectory(const std::filesystem::path& directory) {
    Result<DirectoryStream> stream = OpenDirectory(directory);
    if (!stream) {
        return stream.ErrorCode();
    }
    Result<std::vector<NamePair>> names = ListNames(stream->get());
    if (!names) {
        return names.ErrorCode();
    }
    // This descriptor belongs to `stream`: it must not be closed here and is valid only while the
    // stream is open. Looking names up below it keeps them tied to the directory that was listed,
    // even if its path is renamed meanwhile.
    const int directoryFd = dirfd(stream->get());
    std::vector<HostEntry> entries;
    entries.reserve(names->size());
    for (NamePair& pair : std::move(names).Value()) {
        // Describe takes its own copy of the host name, so the pointer into `pair` stays good
        // throughout the call.
        HostEntry entry = Describe(directoryFd, pair.hostName.c_str(), pair.hostName);
        entry.dosName = std::move(pair.dosName);
        entries.push_back(std::move(entry));
    }
    return entries;
}

Result<std::optional<HostEntry>> LookUpDosName(const std::filesystem::path& directory,
                                               std::string_view dosName) {
    Result<std::vector<NamePair>> names = ListHostDirectory(directory);
    if (!names) {
        return names.ErrorCode();
    }
    // The comparison is by bytes, so a name in lower case finds nothing here. Only the entry found
    // is examined, which spares a stat of every other one.
    const auto found = std::find_if(names->begin(), names->end(),
                                    [&](const NamePair& pair) { return pair.dosName == dosName; });
    if (found == names->end()) {
        // An unused name is a success holding an empty optional; an error means that the directory
        // could not be read.
        return std::optional<HostEntry>();
    }
    return std::optional<HostEntry>(DescribeEntry(directory, *found));
}

HostEntry DescribeEntry(const std::filesystem::path& directory, const NamePair& names) {
    // The joined path is a temporary that lives until the end of this statement, long enough for
    // the pointer from c_str.
    HostEntry entry = Describe(AT_FDCWD, (directory / names.hostName).c_str(), names.hostName);
    entry.dosName = names.dosName;
    return entry;
}

const NamePair* FindByHostName(const std::vector<NamePair>& names, std::string_view hostName) {
    const auto found = std::find_if(names.begin(), names.end(), [&](const NamePair& pair) {
        return pair.hostName == hostName;
    });
    // The pointer leads into the caller's vector and is good only while that vector lives
    // unchanged.
    return found == names.end() ? nullptr : &*found;
}

Result<HostEntry> DescribeHostPath(const std::filesystem::path& path, std::string hostName) {
    // Described without its name, which for "." and ".." must not make it hidden.
    HostEntry entry = Describe(AT_FDCWD, path.c_str(), "");
    // A failed stat also leaves the kind at Special, so a missing path ends here as well as a
    // device.
    if (entry.kind == EntryKind::Special) {
        return Error::PathNotFound;
    }
    entry.hostName = std::move(hostName);
    return entry;
}

std::vector<HostEntry> DotEntries(const std::filesystem::path& directory) {
    const std::pair<std::string, std::filesystem::path> dots[] = {{".", directory},
                                                                  {"..", directory / ".."}};
    std::vector<HostEntry> entries;
    for (const auto& [name, hostPath] : dots) {
        if (Result<HostEntry> entry = DescribeHostPath(hostPath, name)) {
            HostEntry dot = *entry;
            dot.dosName = name;
            entries.push_back(std::move(dot));
        }
    }
    return entries;
}

}  // namespace dos
