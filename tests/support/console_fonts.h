// The console fonts of the installed console-data and kbd packages, as the tests take them: the
// files as they are, looked into by a reader of the tests' own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ConsoleFontFile {
    std::filesystem::path path;
    bool gzipped = false;
    // The PSF bytes: the file itself, or what gzip -d makes of it.
    std::string psf;
    int version = 1;
    int headerSize = 4;
    int glyphCount = 256;
    int height = 16;
    int width = 8;

    // The name as a test name may hold it: letters and digits of the file name.
    std::string TestName() const;
    // The `rows` first bytes of glyph `code` in the PSF bytes.
    std::string Glyph(int code, int rows) const;
};

// Every PSF font in /usr/share/consolefonts and /usr/share/kbd/consolefonts whose glyphs are 8
// pixels wide and 4 to 16 lines high, in name order.
const std::vector<ConsoleFontFile>& EditableConsoleFonts();

// What `gzip -dc` makes of the file.
std::string GunzipFile(const std::filesystem::path& path);

}  // namespace testsupport
