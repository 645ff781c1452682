/*
 * Gives a fuzz target one temporary folder per process and DOS services rooted in it, both made at
 * first use and kept for later inputs. Files therefore stay from one input to the next until
 * overwritten.
 */
#include "fuzz/fuzz_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fuzz {

namespace {

class Folder {
  public:
    Folder() {
        path_ =
            std::filesystem::temp_directory_path() / ("korvelin-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& FuzzFolder() {
    static const Folder folder;
    return folder.Path();
}

dos::Dos& FuzzDos() {
    static std::ostringstream standardOutput;
    // The stream and the folder are complete before `dos` is, so at exit they are destroyed after
    // it.
    static dos::Dos dos(FuzzFolder(), {}, standardOutput);
    return dos;
}

void WriteFuzzFile(const char* name, std::span<const std::uint8_t> bytes) {
    std::ofstream out(FuzzFolder() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Broken("cannot write the input file");
    }
}

void Broken(const char* what) {
    std::cerr << "fuzz check failed: " << what << '\n';
    // An abort runs no static destructors, so the folder stays on disk.
    std::abort();
}

}  // namespace fuzz
