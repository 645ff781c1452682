/*
 * Collects the console fonts installed on the machine and reads their PSF headers. Paths come from
 * a scan of two folders; each file is read whole, unpacked by the gzip program if it is
 * compressed, and recognised by its first bytes. EditableConsoleFonts runs that chain once and
 * keeps the fonts that pass Editable, so later callers share one list.
 */
#include "support/console_fonts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "support/run_process.h"

namespace testsupport {

namespace {

const std::filesystem::path kFontFolders[] = {"/usr/share/consolefonts",
                                              "/usr/share/kbd/consolefonts"};
const std::filesystem::path kGzip = "/bin/gzip";

// A file that can't be opened reads as an empty string, which ReadConsoleFontFile then reports as
// version 0.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Word(const std::string& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    // Little-endian, so it goes from the last byte down: 20 00 00 00 in hexadecimal gives 32.
    for (int i = 3; i >= 0; --i) {
        word = word << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    }
    return word;
}

}  // namespace

std::vector<std::filesystem::path> InstalledConsoleFontPaths() {
    std::vector<std::filesystem::path> paths;
    for (const std::filesystem::path& folder : kFontFolders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() &&
                (name.ends_with(".psf") || name.ends_with(".psfu") || name.ends_with(".psf.gz") ||
                 name.ends_with(".psfu.gz"))) {
                paths.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified; sorting whole paths gives a stable order in which the files
    // of one folder stay together.
    std::sort(paths.begin(), paths.end());
    return paths;
}

ConsoleFontFile ReadConsoleFontFile(const std::filesystem::path& path) {
    ConsoleFontFile font;
    font.path = path;
    const std::string file = ReadWhole(path);
    // Compression is told by gzip's two magic bytes, not by the .gz in the name.
    font.gzipped = file.starts_with("\x1F\x8B");
    font.psf = font.gzipped ? GunzipFile(path) : file;
    const std::string& psf = font.psf;
    if (psf.size() >= 4 && psf.starts_with("\x36\x04")) {
        font.version = 1;
        font.headerSize = 4;
        // Bit 0 of the mode byte chooses 512 glyphs over 256. PSF1 has no width field, its glyphs
        // being 8 pixels wide by definition.
        font.glyphCount = (psf[2] & 0x01) != 0 ? 512 : 256;
        font.height = static_cast<unsigned char>(psf[3]);
        font.width = 8;
    } else if (psf.size() >= 32 && psf.starts_with("\x72\xB5\x4A\x86")) {
        font.version = 2;
        font.headerSize = static_cast<int>(Word(psf, 8));
        font.glyphCount = static_cast<int>(Word(psf, 16));
        font.height = static_cast<int>(Word(psf, 24));
        font.width = static_cast<int>(Word(psf, 28));
    } else {
        // The other fields keep their defaults here, a plausible 8x16 font, so version has to be
        // tested before they are used, as Editable does.
        font.version = 0;
    }
    return font;
}

bool ConsoleFontFile::Editable() const {
    return version != 0 && width == 8 && height >= 4 && height <= 16;
}

std::string FontTestName(const std::filesystem::path& path) {
    std::string name;
    for (const char c : path.filename().string()) {
        // The cast is needed because isalnum is undefined for negative char values. "a.psf.gz"
        // becomes "a_psf_gz".
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    }
    return name;
}

std::string ConsoleFontFile::Glyph(int code, int rows) const {
    // Counts one byte a row, so it holds for fonts 8 pixels wide. In a 16-line PSF1 font code 65
    // starts at 4 + 65 * 16 = 1044; a start past the end makes substr throw.
    const auto at = static_cast<std::size_t>(headerSize + code * height);
    return psf.substr(at, static_cast<std::size_t>(rows));
}

const std::vector<ConsoleFontFile>& EditableConsoleFonts() {
    static const std::vector<ConsoleFontFile> fonts = [] {
        std::vector<ConsoleFontFile> editable;
        for (const std::filesystem::path& path : InstalledConsoleFontPaths()) {
            ConsoleFontFile font = ReadConsoleFontFile(path);
            if (font.Editable()) {
                editable.push_back(std::move(font));
            }
        }
        return editable;
    }();
    return fonts;
}

std::string GunzipFile(const std::filesystem::path& path) {
    // With -c the unpacked bytes go to standard output, and the installed file stays as it is.
    return RunProcess(kGzip, {"-dc", path.string()}, path.parent_path()).standardOutput;
}

}  // namespace testsupport
