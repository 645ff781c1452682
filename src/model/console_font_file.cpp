#include "model/console_font_file.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "model/font_codec.h"
#include "model/font_file.h"

namespace korvelin {

namespace {

FontError FileError(dos::Error code) {
    return {FontErrorKind::FileError, "cannot read the file", code};
}

std::vector<std::uint8_t> RawBytes(const FontImage& image, CharHeight height) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(kGlyphCount * height));
    for (const GlyphSlot& slot : image.slots) {
        bytes.insert(bytes.end(), slot.begin(), slot.begin() + height);
    }
    return bytes;
}

// What one open of the file tells: its size and, for a file of no raw font's size, every byte of
// it. A raw font's file is closed at once, so that it is opened and read as it always was.
struct FileLook {
    FontFileSize size;
    FontResult<std::vector<std::uint8_t>> bytes = FileError(dos::Error::GeneralFailure);

    bool IsRawSized() const { return IsValidFontHeight(size.lineCount, size.remainder); }
};

FileLook LookAtFile(dos::Dos& dos, std::string_view name) {
    FileLook look;
    const dos::Result<dos::Handle> handle = dos.LongOpen(name, dos::OpenMode::Read);
    if (!handle) {
        look.bytes = FileError(handle.ErrorCode());
        return look;
    }
    const dos::Result<std::uint64_t> size = dos.Size(*handle);
    if (!size) {
        look.bytes = FileError(size.ErrorCode());
    } else if (look.size = FontFileSizeOf(*size); look.IsRawSized()) {
        look.bytes = std::vector<std::uint8_t>{};
    } else if (*size > kLargestFontFile) {
        look.bytes = FontError{FontErrorKind::TooLarge, "too large for a font"};
    } else {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(*size));
        const dos::Result<std::size_t> read = dos.Read(*handle, buffer);
        if (!read) {
            look.bytes = FileError(read.ErrorCode());
        } else if (*read != buffer.size()) {
            look.bytes = FileError(dos::Error::ReadFault);
        } else {
            look.bytes = std::move(buffer);
        }
    }
    (void)dos.Close(*handle);
    return look;
}

FontFileContents ContentsOf(DecodedFont decoded) {
    FontFileContents contents{decoded.font.glyphs, decoded.font.height, decoded.format,
                              std::nullopt};
    if (decoded.format.kind != FontFormat::Raw) {
        contents.consoleExtras = std::move(decoded.font.extras);
    }
    return contents;
}

// A file of a raw font's size is read as a raw font first, which reads it whole; only then is
// it looked into.
FontResult<FontFileContents> LoadRawSizedFile(dos::Dos& dos, std::string_view name,
                                              CharHeight height) {
    FontImage image;
    if (!ReadFontFile(dos, name, image, height)) {
        return FileError(dos::Error::ReadFault);
    }
    FontResult<DecodedFont> decoded = DecodeFontFile(RawBytes(image, height));
    if (!decoded) {
        return decoded.Error();
    }
    return ContentsOf(std::move(*decoded));
}

}  // namespace

bool CanLoadFontFile(dos::Dos& dos, std::string_view name) {
    const FileLook look = LookAtFile(dos, name);
    if (look.IsRawSized()) {
        return true;
    }
    return look.bytes && DecodeFontFile(*look.bytes).Ok();
}

FontResult<FontFileContents> LoadFontFile(dos::Dos& dos, std::string_view name) {
    FileLook look = LookAtFile(dos, name);
    if (look.IsRawSized()) {
        return LoadRawSizedFile(dos, name, look.size.lineCount);
    }
    if (!look.bytes) {
        return look.bytes.Error();
    }
    FontResult<DecodedFont> decoded = DecodeFontFile(*look.bytes);
    if (!decoded) {
        return decoded.Error();
    }
    return ContentsOf(std::move(*decoded));
}

FontStatus SaveFontFile(dos::Dos& dos, std::string_view name, const FontFileContents& contents) {
    const ConsoleFont font{contents.image, contents.height,
                           contents.consoleExtras.value_or(ConsoleFontExtras{})};
    const FontResult<EncodedFont> encoded =
        EncodeFontFile(font, contents.format, FontNameOfFile(name));
    if (!encoded) {
        return encoded.Error();
    }
    if (const dos::Status written = dos.LongReplaceFile(name, encoded->bytes); !written) {
        return FontError{FontErrorKind::FileError, "cannot write the file", written.ErrorCode()};
    }
    return FontDone{};
}

}  // namespace korvelin
