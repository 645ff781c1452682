/*
 * Creates and restores the folders a soak session works in, and notices names that change beside
 * them. The SoakTree constructor only clears the root and settles the paths; Rebuild makes the
 * drives and their files and has to run before a session. OutsideWatch lists its folders once at
 * construction and again at each call of Changed, so it should be built after Rebuild.
 */
#include "soak/soak_tree.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace soak {

namespace fs = std::filesystem;

namespace {

// 5,368,709,120 bytes, more than an unsigned 32-bit size can hold (4,294,967,295).
constexpr std::uint64_t kSparseBytes = 5ULL << 30;

// Every glyph different from every other and from the built-in fonts, rows past the height zero.
std::string FontBytes(int height, int salt) {
    std::string bytes(static_cast<std::size_t>(256 * height), '\0');
    for (int code = 0; code < 256; ++code) {
        for (int row = 0; row < height; ++row) {
            // The cast keeps the low eight bits. Since 7 is odd, code * 7 takes 256 different
            // values there, so within a row no two glyphs share a byte. Code 1, row 2, salt 3
            // gives 7 + 62 + 39 = 108, and 108 ^ 32 = 76.
            bytes[static_cast<std::size_t>(code * height + row)] =
                static_cast<char>((code * 7 + row * 31 + salt * 13) ^ (row << 4));
        }
    }
    return bytes;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in error too, so this one test covers both opening and
    // writing.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// A PSF1 font of 512 glyphs, 16 lines high, without a Unicode table: F8 has an upper half to show.
std::string WidePsfBytes() {
    constexpr char kPsf1Header[] = {0x36, 0x04, 0x01, 0x10};
    // The header length is passed because the array has no terminating zero. The file has 4 + 4096
    // + 4096 = 8196 bytes.
    return std::string(kPsf1Header, sizeof kPsf1Header) + FontBytes(16, 6) + FontBytes(16, 7);
}

std::string SampleBytes() {
    std::string bytes(336, ' ');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>('A' + i % 26);
    }
    return bytes;
}

}  // namespace

SoakTree::SoakTree(int lane) {
    char name[32];
    // Process 123456 with lane 3 gives ks345603. Lanes of one process differ in the last two
    // digits, up to 100 lanes.
    std::snprintf(name, sizeof name, "ks%04d%02d", static_cast<int>(getpid() % 10000), lane % 100);
    root_ = fs::temp_directory_path() / name;
    fs::remove_all(root_);
    fs::create_directories(root_);
    drive_ = root_ / "c";
    hostRoot_ = root_ / "z";
}

SoakTree::~SoakTree() {
    if (!kept_) {
        std::error_code ignored;
        fs::permissions(drive_ / "ro.fnt", fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove_all(root_, ignored);
    }
}

void SoakTree::Rebuild() const {
    // Before the first Rebuild there is no ro.fnt, so an error here is expected and dropped.
    std::error_code ignored;
    fs::permissions(drive_ / "ro.fnt", fs::perms::owner_write, fs::perm_options::add, ignored);
    fs::remove_all(drive_);
    fs::remove_all(hostRoot_);
    fs::create_directories(drive_ / "sub");
    fs::create_directories(hostRoot_ / "etc");
    WriteFile(hostRoot_ / "z16.fnt", FontBytes(16, 8));
    WriteFile(hostRoot_ / "etc" / "passwd", "root:x:0:0::/root:/bin/sh\n");
    WriteFile(drive_ / "a.fnt", FontBytes(16, 1));
    WriteFile(drive_ / "b14.fnt", FontBytes(14, 2));
    WriteFile(drive_ / "c8.fnt", FontBytes(8, 3));
    WriteFile(drive_ / "d4.fnt", FontBytes(4, 4));
    WriteFile(drive_ / "my-long-font-name.fnt", FontBytes(12, 5));
    WriteFile(drive_ / "bad.fnt", std::string(1000, 'x'));
    WriteFile(drive_ / "wide.psf", WidePsfBytes());
    WriteFile(drive_ / "text.smp", SampleBytes());
    WriteFile(drive_ / "short.smp", "short");
    WriteFile(drive_ / "sub" / "e16.fnt", FontBytes(16, 6));
    WriteFile(drive_ / "ro.fnt", FontBytes(16, 7));
    // Set after the write, which needs a writable file. The call replaces the whole mode, so no
    // write bit remains.
    fs::permissions(drive_ / "ro.fnt", fs::perms::owner_read | fs::perms::group_read);
    const fs::path sparse = drive_ / "big.bin";
    WriteFile(sparse, "");
    // Growing an empty file leaves a hole, which takes hardly any disk space where the file system
    // supports sparse files.
    fs::resize_file(sparse, kSparseBytes);
}

OutsideWatch::OutsideWatch(std::vector<fs::path> folders) : folders_(std::move(folders)) {
    for (const fs::path& folder : folders_) {
        names_.push_back(Names(folder));
    }
}

// Compares names only, one level deep, so work inside the drives does not count. New names are
// looked for first: a rename is reported as the new name appearing.
std::string OutsideWatch::Changed() const {
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        const std::set<std::string> now = Names(folders_[i]);
        if (now == names_[i]) {
            continue;
        }
        for (const std::string& name : now) {
            if (!names_[i].contains(name)) {
                return (folders_[i] / name).string() + " appeared";
            }
        }
        for (const std::string& name : names_[i]) {
            if (!now.contains(name)) {
                return (folders_[i] / name).string() + " went";
            }
        }
    }
    return {};
}

// Errors do not throw: a folder that cannot be opened gives an empty set.
std::set<std::string> OutsideWatch::Names(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

}  // namespace soak
