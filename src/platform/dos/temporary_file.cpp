/*
 * Makes the hidden file that a save is written to, and clears away those whose writers have died.
 * The process id in the name joins the two halves: CreateIn puts it there, and
 * RemoveStaleTemporaryFiles reads it back through WriterOf to ask the kernel whether that process
 * still runs. A TemporaryFile owns its file on disk as long as path_ is not empty; Keep and a move
 * empty it, which turns the destructor's unlink off.
 */
#include "platform/dos/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dos {
namespace {

constexpr int kMaxTemporaryNames = 1000;
constexpr std::string_view kPrefix = ".korvelin-";
constexpr std::string_view kSuffix = ".tmp";

// The end check refuses text such as "12x", where from_chars stops early. Zero and negative
// numbers are refused because kill takes them for process groups, not for one process.
std::optional<long> DigitsToNumber(std::string_view digits) {
    long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
        value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The writer's process id in a name of the pattern ".korvelin-PID-N.tmp", or nothing for any
// other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    // ".korvelin-812-3.tmp" leaves "812-3": writer 812, number 3. The prefix ends in "-" and the
    // suffix starts with ".", so the two cannot overlap and the length cannot wrap below zero.
    name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !DigitsToNumber(name.substr(dash + 1))) {
        return std::nullopt;
    }
    const std::optional<long> pid = DigitsToNumber(name.substr(0, dash));
    if (!pid || *pid > std::numeric_limits<pid_t>::max()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*pid);
}

// A process that exists but belongs to someone else (EPERM) runs too.
bool Runs(pid_t pid) {
    // Signal 0 delivers nothing and only tests whether the process exists.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

TemporaryFile::TemporaryFile(std::filesystem::path path, HostFile file)
    : path_(std::move(path)), file_(std::move(file)) {}

TemporaryFile::~TemporaryFile() {
    if (!path_.empty()) {
        ::unlink(path_.c_str());
    }
}

// A moved-from path may still hold its text, so exchange empties it explicitly; otherwise the
// source's destructor could unlink the file that now belongs to this object.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), file_(std::move(other.file_)) {}

Result<TemporaryFile> TemporaryFile::CreateIn(const std::filesystem::path& directory) {
    const std::string stem = std::string(kPrefix) + std::to_string(::getpid()) + "-";
    for (int number = 1; number <= kMaxTemporaryNames; ++number) {
        std::filesystem::path path =
            directory / (stem + std::to_string(number) + std::string(kSuffix));
        // O_EXCL makes the open fail on a name that exists, even as a symbolic link, so no other
        // file is taken over. Only that failure leads on to the next number.
        Result<HostFile> file = HostFile::Open(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (file) {
            return TemporaryFile(std::move(path), std::move(file).Value());
        }
        if (file.ErrorCode() != Error::FileExists) {
            // With O_CREAT a missing file can only mean a missing directory.
            return file.ErrorCode() == Error::FileNotFound ? Error::PathNotFound : file.ErrorCode();
        }
    }
    return Error::AccessDenied;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& directory) {
    const int directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd < 0) {
        return;
    }
    // On success the listing owns the descriptor and closedir closes it; on failure it is still
    // ours to close.
    DIR* listing = ::fdopendir(directoryFd);
    if (listing == nullptr) {
        ::close(directoryFd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<pid_t> writer = WriterOf(entry->d_name);
        // The link itself is examined, not its target, so a symbolic link with a matching name
        // fails the regular-file test and stays.
        struct stat status {};
        if (!writer || Runs(*writer) ||
            ::fstatat(directoryFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
            continue;
        }
        ::unlinkat(directoryFd, entry->d_name, 0);
    }
    ::closedir(listing);
}

}  // namespace dos
