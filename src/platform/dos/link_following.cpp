/*
 * Resolves a chain of symbolic links by hand, one lstat and read_symlink per hop, so that each
 * link passes the ownership test before it is followed. Only links in the last component are
 * handled this way; those in the directories before it are left to the system calls.
 */
#include "platform/dos/link_following.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dos {
namespace {

// Linux's own limit on the links followed while resolving one path.
constexpr int kMaxLinkHops = 40;

// The kernel's test (fs.protected_symlinks) for a link with the status `link`.
bool MayFollow(const std::filesystem::path& path, const struct stat& link) {
    if (link.st_uid == ::geteuid()) {
        return true;
    }
    // A bare file name has no parent path, and its link lies in the current directory.
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
    struct stat directory {};
    if (::stat(parent.c_str(), &directory) != 0) {
        return false;
    }
    const bool sharedSticky =
        (directory.st_mode & S_ISVTX) != 0 && (directory.st_mode & S_IWOTH) != 0;
    return !sharedSticky || directory.st_uid == link.st_uid;
}

}  // namespace

Result<std::filesystem::path> FollowLinks(std::filesystem::path path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            // Nothing is there, which is fine for a file about to be created.
            if (errno == ENOENT) {
                return path;
            }
            return Error::PathNotFound;
        }
        if (!S_ISLNK(status.st_mode)) {
            return path;
        }
        if (!MayFollow(path, status)) {
            return Error::AccessDenied;
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) {
            return Error::AccessDenied;
        }
        // A relative target counts from the link's own directory: /a/b/x pointing to ../y becomes
        // /a/b/../y.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return Error::AccessDenied;
}

}  // namespace dos
