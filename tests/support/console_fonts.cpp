#include "support/console_fonts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

#include "support/run_process.h"

namespace testsupport {

namespace {

const std::filesystem::path kFontFolders[] = {"/usr/share/consolefonts",
                                              "/usr/share/kbd/consolefonts"};
const std::filesystem::path kGzip = "/bin/gzip";

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Word(const std::string& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) {
        word = word << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    }
    return word;
}

// The header's facts; nothing for a file that is no PSF font.
std::optional<ConsoleFontFile> Examine(const std::filesystem::path& path) {
    ConsoleFontFile font;
    font.path = path;
    const std::string file = ReadWhole(path);
    font.gzipped = file.starts_with("\x1F\x8B");
    font.psf = font.gzipped ? GunzipFile(path) : file;
    const std::string& psf = font.psf;
    if (psf.size() >= 4 && psf.starts_with("\x36\x04")) {
        font.version = 1;
        font.headerSize = 4;
        font.glyphCount = (psf[2] & 0x01) != 0 ? 512 : 256;
        font.height = static_cast<unsigned char>(psf[3]);
        font.width = 8;
        return font;
    }
    if (psf.size() >= 32 && psf.starts_with("\x72\xB5\x4A\x86")) {
        font.version = 2;
        font.headerSize = static_cast<int>(Word(psf, 8));
        font.glyphCount = static_cast<int>(Word(psf, 16));
        font.height = static_cast<int>(Word(psf, 24));
        font.width = static_cast<int>(Word(psf, 28));
        return font;
    }
    return std::nullopt;
}

std::vector<ConsoleFontFile> FindEditableFonts() {
    std::vector<ConsoleFontFile> fonts;
    for (const std::filesystem::path& folder : kFontFolders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (!entry.is_regular_file() ||
                entry.path().filename().string().find(".psf") == std::string::npos) {
                continue;
            }
            std::optional<ConsoleFontFile> font = Examine(entry.path());
            if (font && font->width == 8 && font->height >= 4 && font->height <= 16) {
                fonts.push_back(std::move(*font));
            }
        }
    }
    std::sort(fonts.begin(), fonts.end(),
              [](const ConsoleFontFile& a, const ConsoleFontFile& b) { return a.path < b.path; });
    return fonts;
}

}  // namespace

std::string ConsoleFontFile::TestName() const {
    std::string name;
    for (const char c : path.filename().string()) {
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    }
    return name;
}

std::string ConsoleFontFile::Glyph(int code, int rows) const {
    const auto at = static_cast<std::size_t>(headerSize + code * height);
    return psf.substr(at, static_cast<std::size_t>(rows));
}

const std::vector<ConsoleFontFile>& EditableConsoleFonts() {
    static const std::vector<ConsoleFontFile> fonts = FindEditableFonts();
    return fonts;
}

std::string GunzipFile(const std::filesystem::path& path) {
    return RunProcess(kGzip, {"-dc", path.string()}, path.parent_path()).standardOutput;
}

}  // namespace testsupport
