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
    int version = 0;
    int headerSize = 4;
    int glyphCount = 256;
    int height = 16;
    int width = 8;

    // Glyphs 8 pixels wide and 4 to 16 lines high: a font the editor takes.
    bool Editable() const;
    // The `rows` first bytes of glyph `code` in the PSF bytes.
    std::string Glyph(int code, int rows) const;
};

// The PSF fonts of /usr/share/consolefonts and /usr/share/kbd/consolefonts, by their names
// alone (NAME.psf, NAME.psfu, each also .gz), in name order.
std::vector<std::filesystem::path> InstalledConsoleFontPaths();

// The file as it is, and its PSF header's facts; a file that is no PSF font has version 0.
ConsoleFontFile ReadConsoleFontFile(const std::filesystem::path& path);

// Every installed font that is Editable(), read once.
const std::vector<ConsoleFontFile>& EditableConsoleFonts();

// Letters and digits of the file's name, the rest "_": a name for a test.
std::string FontTestName(const std::filesystem::path& path);

// What `gzip -dc` makes of the file.
std::string GunzipFile(const std::filesystem::path& path);

}  // namespace testsupport
