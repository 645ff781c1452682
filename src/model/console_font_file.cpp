#include "model/console_font_file.h"

#include <span>
#include <utility>
#include <vector>

#include "model/file_names.h"
#include "model/font_file.h"
#include "model/gzip_bytes.h"
#include "model/psf_font.h"

namespace korvelin {

namespace {

// Far above any console font (512 glyphs of 16 bytes and a Unicode table of some kilobytes),
// compressed or unpacked; a larger file is read no further.
constexpr std::size_t kLargestConsoleFontFile = std::size_t{1} << 20;

enum class Recognition : std::uint8_t { NotConsoleFont, Unsupported, Taken };

struct RecognizedFont {
    Recognition recognition = Recognition::NotConsoleFont;
    std::optional<ConsoleFont> font;
    bool gzipped = false;
};

RecognizedFont Recognize(std::span<const std::uint8_t> bytes) {
    RecognizedFont result;
    std::vector<std::uint8_t> unpacked;
    if (HasGzipMagic(bytes)) {
        Gunzipped gunzipped = GunzipBytes(bytes, kLargestConsoleFontFile);
        if (!gunzipped.bytes) {
            return result;
        }
        unpacked = std::move(*gunzipped.bytes);
        bytes = unpacked;
        result.gzipped = true;
    }
    PsfDecoded decoded = DecodePsf(bytes);
    if (decoded.font) {
        result.recognition = Recognition::Taken;
        result.font = std::move(decoded.font);
    } else if (IsUnsupportedPsf(decoded.error)) {
        result.recognition = Recognition::Unsupported;
    }
    return result;
}

// Whether nothing but an announced Unicode table follows the glyphs.
bool IsExactPsf(const ConsoleFont& font) {
    return font.extras.unicodeTable.empty() || font.HasUnicodeTable();
}

FontFileContents ConsoleContents(ConsoleFont font, bool gzipped) {
    return {font.glyphs, font.height, gzipped ? FontFileFormat::GzippedPsf : FontFileFormat::Psf,
            std::move(font.extras)};
}

std::vector<std::uint8_t> RawBytes(const FontImage& image, CharHeight height) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(kGlyphCount * height));
    for (const GlyphSlot& slot : image.slots) {
        bytes.insert(bytes.end(), slot.begin(), slot.begin() + height);
    }
    return bytes;
}

// A file of a raw font's size is read as a raw font first, which reads it whole; only then is
// it looked into.
std::optional<FontFileContents> LoadRawSizedFile(dos::Dos& dos, std::string_view name,
                                                 CharHeight height) {
    FontFileContents raw{FontImage{}, height, FontFileFormat::Raw, std::nullopt};
    if (!ReadFontFile(dos, name, raw.image, height)) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes = RawBytes(raw.image, height);
    if (!HasGzipMagic(bytes) && !HasPsfMagic(bytes)) {
        return raw;
    }
    RecognizedFont recognized = Recognize(bytes);
    if (recognized.gzipped && recognized.recognition == Recognition::Unsupported) {
        return std::nullopt;
    }
    if (recognized.recognition == Recognition::Taken &&
        (recognized.gzipped || IsExactPsf(*recognized.font))) {
        return ConsoleContents(std::move(*recognized.font), recognized.gzipped);
    }
    return raw;
}

// What one open of the file tells: its size and, for a file of no raw font's size, every byte of
// it. A raw font's file is closed at once, so that it is opened and read as it always was.
struct FileLook {
    FontFileSize size;
    std::optional<std::vector<std::uint8_t>> bytes;
};

FileLook LookAtFile(dos::Dos& dos, std::string_view name) {
    const dos::Result<dos::Handle> handle = dos.Open(name, dos::OpenMode::Read);
    if (!handle) {
        return {};
    }
    FileLook look;
    const dos::Result<std::uint64_t> size = dos.Size(*handle);
    if (size) {
        look.size = FontFileSizeOf(*size);
    }
    if (size && !IsValidFontHeight(look.size.lineCount, look.size.remainder) &&
        *size <= kLargestConsoleFontFile) {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(*size));
        const dos::Result<std::size_t> read = dos.Read(*handle, buffer);
        if (read && *read == buffer.size()) {
            look.bytes = std::move(buffer);
        }
    }
    (void)dos.Close(*handle);
    return look;
}

bool IsRawSized(const FileLook& look) {
    return IsValidFontHeight(look.size.lineCount, look.size.remainder);
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool CanLoadFontFile(dos::Dos& dos, std::string_view name) {
    const FileLook look = LookAtFile(dos, name);
    if (IsRawSized(look)) {
        return true;
    }
    return look.bytes && Recognize(*look.bytes).recognition == Recognition::Taken;
}

std::optional<FontFileContents> LoadFontFile(dos::Dos& dos, std::string_view name) {
    const FileLook look = LookAtFile(dos, name);
    if (IsRawSized(look)) {
        return LoadRawSizedFile(dos, name, look.size.lineCount);
    }
    if (!look.bytes) {
        return std::nullopt;
    }
    RecognizedFont recognized = Recognize(*look.bytes);
    if (recognized.recognition != Recognition::Taken) {
        return std::nullopt;
    }
    return ConsoleContents(std::move(*recognized.font), recognized.gzipped);
}

bool SaveFontFile(dos::Dos& dos, std::string_view name, const FontFileContents& contents) {
    if (contents.format == FontFileFormat::Raw) {
        return WriteFontFile(dos, name, contents.image, contents.height);
    }
    if (contents.height < kMinCharHeight || contents.height > kMaxCharHeight) {
        return false;
    }
    const ConsoleFont font{contents.image, contents.height,
                           contents.consoleExtras.value_or(ConsoleFontExtras{})};
    const std::vector<std::uint8_t> psf = EncodePsf(font);
    if (contents.format == FontFileFormat::GzippedPsf) {
        const std::vector<std::uint8_t> gzipped = GzipBytes(psf);
        return !gzipped.empty() && dos.ReplaceFile(name, gzipped).Ok();
    }
    return dos.ReplaceFile(name, psf).Ok();
}

FontFileFormat SaveFormatForName(std::string_view name) {
    const std::string upper = UpperCase866(name);
    if (EndsWith(upper, ".PSF")) {
        return FontFileFormat::Psf;
    }
    if (EndsWith(upper, ".GZ")) {
        return FontFileFormat::GzippedPsf;
    }
    return FontFileFormat::Raw;
}

}  // namespace korvelin
