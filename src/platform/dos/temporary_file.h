// The new file of a save while it is written: hidden, private, named after its writer.
#pragma once

#include <filesystem>

#include "platform/dos/host_file.h"
#include "platform/dos/result.h"

namespace dos {

// Named ".korvelin-PID-N.tmp" (the writer's process id, then a number), hidden so that the file
// dialog never lists a half-written file, and made with mode 0600 so that a save killed on the
// way leaves nothing of a private font readable to others. It removes itself unless it was put
// in place.
class TemporaryFile {
  public:
    static Result<TemporaryFile> CreateIn(const std::filesystem::path& directory);

    ~TemporaryFile();
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;

    HostFile& File() { return file_; }
    const std::filesystem::path& Path() const { return path_; }
    void Keep() { path_.clear(); }

  private:
    TemporaryFile(std::filesystem::path path, HostFile file);

    std::filesystem::path path_;
    HostFile file_;
};

// Removes the temporary files of this naming pattern in `directory` that belong to this user and
// whose writer no longer runs: what saves killed on the way left behind. Files of a writer that
// still runs, of other users and of other names stay; a file that cannot be removed is left.
void RemoveStaleTemporaryFiles(const std::filesystem::path& directory);

}  // namespace dos
