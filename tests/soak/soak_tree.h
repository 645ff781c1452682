// The temporary tree a soak session runs in: its C: drive with fonts, samples and odd files.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace soak {

// A root folder /tmp/ksPPPPLL (from the process id and the lane of sessions) holding the C: tree
// "c" and the folder "z" that stands for the host root, Z:, so that no key typed reaches the
// host's own files; nothing else while a session runs. Removed with everything in it on
// destruction unless kept.
class SoakTree {
  public:
    explicit SoakTree(int lane);
    ~SoakTree();
    SoakTree(const SoakTree&) = delete;
    SoakTree& operator=(const SoakTree&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& Drive() const { return drive_; }
    const std::filesystem::path& HostRoot() const { return hostRoot_; }

    // Puts the tree back as it was before any session: fonts of 16, 14, 8 and 4 lines, a font
    // with a long name, a file of no valid format, a sample file and a short one, a sparse file of
    // 5 GiB, a read-only font and a subfolder with a font of its own; on Z: a font and a folder.
    void Rebuild() const;
    // Leaves the folder on disk when the tree is destroyed, to reproduce a failure in it.
    void Keep() { kept_ = true; }

  private:
    std::filesystem::path root_;
    std::filesystem::path drive_;
    std::filesystem::path hostRoot_;
    bool kept_ = false;
};

// The names in folders outside the drives: a file appearing in one of them was written outside
// them (beside C: and Z:, as a path that climbs out of a drive's root would write).
class OutsideWatch {
  public:
    explicit OutsideWatch(std::vector<std::filesystem::path> folders);
    // Empty when every watched folder holds the names it held at construction; otherwise the
    // first name that appeared or went.
    std::string Changed() const;

  private:
    static std::set<std::string> Names(const std::filesystem::path& folder);

    std::vector<std::filesystem::path> folders_;
    std::vector<std::set<std::string>> names_;
};

}  // namespace soak
