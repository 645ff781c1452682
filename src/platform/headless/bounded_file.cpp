/*
 * Reads a file into a string and lets the reads themselves enforce the limit, because the size
 * that a device reports says nothing about how much it will deliver.
 */
#include "platform/headless/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace headless {

namespace {

// Closes the descriptor on each way out of ReadBoundedFile; a negative one, from a failed open, is
// left alone.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

BoundedFileError Problem(std::string_view what, const std::filesystem::path& file,
                         std::string_view why) {
    return {"cannot read " + std::string(what) + " " + file.string() + ": " + std::string(why)};
}

}  // namespace

std::variant<std::string, BoundedFileError> ReadBoundedFile(const std::filesystem::path& file,
                                                            std::size_t limit,
                                                            std::string_view what) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        return Problem(what, file, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) {
        return Problem(what, file, std::strerror(errno));
    }
    // Opening a directory read-only succeeds, so it has to be refused here.
    if (S_ISDIR(status.st_mode)) {
        return Problem(what, file, std::strerror(EISDIR));
    }
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        // One byte past the limit is asked for. With a limit of 10 and 8 bytes held, wanted is 3:
        // an 11th byte ends the loop as too long, while a file of exactly 10 bytes gets one more
        // read, which returns 0 and succeeds.
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t count = ::read(fd.Get(), buffer, wanted);
        // A signal came before any byte was read; nothing is lost by asking again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Problem(what, file, std::strerror(errno));
        }
        if (count == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    BoundedFileError tooLong =
        Problem(what, file, "longer than " + std::to_string(limit) + " bytes");
    tooLong.tooLong = true;
    return tooLong;
}

}  // namespace headless
