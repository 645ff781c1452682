// A temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TempDir {
  public:
    TempDir();
    // A folder below `parent` (another file system than the default's, such as /dev/shm).
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes `bytes` to a file below the folder and returns its full path.
    std::filesystem::path WriteFile(std::string_view relative, std::string_view bytes) const;
    std::filesystem::path WriteFile(std::string_view relative,
                                    const std::vector<unsigned char>& bytes) const;
    std::string ReadFile(std::string_view relative) const;

  private:
    std::filesystem::path path_;
};

}  // namespace testsupport
