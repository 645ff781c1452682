/*
 * Loads fonts from DOS files and saves them back, choosing the decoder by the file's size first,
 * then by its bytes and extension. LookAtFile gathers size and bytes for the other functions; a
 * file of a raw font's size comes back with empty bytes, so loading must test IsRawSized before
 * using them. A font loaded from a code-page file carries its place there, and SaveFontFile uses
 * it to patch the file through ReplacedInPlace. When that gives nothing, the font is encoded as a
 * new file.
 */
#include "model/console_font_file.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/font_codec.h"
#include "model/font_file.h"
#include "model/raw_font.h"

namespace korvelin {

namespace {

FontError FileError(dos::Error code) {
    return {FontErrorKind::FileError, "cannot read the file", code};
}

// Takes the first `height` rows of each slot and drops the rest, which gives the packed layout of
// a raw font: 256 glyphs 8 high make 2048 bytes.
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
    // Empty but successful for a file of a raw font's size, so success here does not mean that
    // there are bytes to decode.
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
        // The size is stored before the test, so it is also set for the branches below and for the
        // caller.
        look.bytes = FileError(size.ErrorCode());
    } else if (look.size = FontFileSizeOf(*size); look.IsRawSized()) {
        look.bytes = std::vector<std::uint8_t>{};
    } else if (*size > kLargestFontFile) {
        // Refused before the buffer is made, so the file's size cannot ask for more memory than
        // the largest font needs.
        look.bytes = FontError{FontErrorKind::TooLarge, "too large for a font"};
    } else {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(*size));
        const dos::Result<std::size_t> read = dos.Read(*handle, buffer);
        if (!read) {
            look.bytes = FileError(read.ErrorCode());
        } else if (*read != buffer.size()) {
            // A short read is a failure: the rest of the buffer is still zeros and would pass for
            // blank glyph rows.
            look.bytes = FileError(dos::Error::ReadFault);
        } else {
            look.bytes = std::move(buffer);
        }
    }
    (void)dos.Close(*handle);
    return look;
}

constexpr std::string_view kCompressedExtension = ".cpx";

// Every error but Compressed is told as damage, NotCodePageFile included.
FontError FromCodePageError(CodePageError error) {
    if (error == CodePageError::Compressed) {
        return {FontErrorKind::Compressed, "a compressed code-page file"};
    }
    return {FontErrorKind::Damaged, "a damaged code-page file"};
}

FontResult<CodePageFile> DecodeCodePageBytes(std::string_view name,
                                             std::span<const std::uint8_t> bytes) {
    CodePageDecoded decoded = DecodeCodePageFile(bytes);
    if (decoded.file) {
        return std::move(*decoded.file);
    }
    // The name matters only once decoding has failed: a .cpx file is then called compressed
    // whatever the decoder found, while one that decodes is used like any other.
    const bool compressedName = ExtensionOf(name) == kCompressedExtension;
    return FromCodePageError(compressedName ? CodePageError::Compressed : decoded.error);
}

// The choice when the caller names no font: in a file with 8x20, 8x16 and 8x14 fonts it is index
// 1, since 20 lines are too many to edit.
std::optional<std::size_t> FirstEditableFont(const CodePageFile& file) {
    for (std::size_t i = 0; i < file.fonts.size(); ++i) {
        if (IsEditableCodePageFont(file.fonts[i])) {
            return i;
        }
    }
    return std::nullopt;
}

FontResult<FontFileContents> CodePageContents(std::string_view name,
                                              std::span<const std::uint8_t> bytes,
                                              std::optional<std::size_t> chosen) {
    const FontResult<CodePageFile> file = DecodeCodePageBytes(name, bytes);
    if (!file) {
        return file.Error();
    }
    const std::optional<std::size_t> index = chosen ? chosen : FirstEditableFont(*file);
    // A chosen index gets the same checks as a found one and is refused, not swapped for another
    // font. The range check must come before the font is looked at.
    if (!index || *index >= file->fonts.size() || !IsEditableCodePageFont(file->fonts[*index])) {
        return FontError{FontErrorKind::Unsupported,
                         "only fonts 8 wide, 4 to 16 high and of 256 glyphs are supported"};
    }
    const CodePageFont& font = file->fonts[*index];
    // The glyphs cut out of the file have the form of a raw font, 256 × 14 = 3584 bytes for an
    // 8x14 one, so the raw decoder can fill the image.
    FontResult<ConsoleFont> decoded = DecodeRawFont(CodePageFontGlyphs(bytes, font));
    if (!decoded) {
        return decoded.Error();
    }
    ConsoleFontExtras extras;
    extras.codePage = font.codePage;
    extras.codePagePlace = font;
    return FontFileContents{decoded->glyphs, decoded->height,
                            FontFileFormat{FontFormat::CodePage, false}, std::move(extras)};
}

// The file at `name` with the font's glyphs in their place, when it still holds that font there.
std::optional<std::vector<std::uint8_t>> ReplacedInPlace(dos::Dos& dos, std::string_view name,
                                                         const FontFileContents& contents) {
    // The height must be unchanged, because the place has room for exactly the old glyphs: going
    // from 14 to 16 lines would need 4096 bytes where 3584 lie.
    if (contents.format.kind != FontFormat::CodePage || !contents.consoleExtras ||
        !contents.consoleExtras->codePagePlace ||
        contents.consoleExtras->codePagePlace->height != contents.height) {
        return std::nullopt;
    }
    const CodePageFont& place = *contents.consoleExtras->codePagePlace;
    const FileLook look = LookAtFile(dos, name);
    // Nothing can be patched in a file that could not be read, or in one of a raw font's size,
    // whose bytes are left empty.
    if (!look.bytes || look.bytes->empty()) {
        return std::nullopt;
    }
    const CodePageDecoded decoded = DecodeCodePageFile(*look.bytes);
    // The file may have changed since the load, or `name` may be another file. The comparison
    // covers code page, device, shape and offset, so glyphs go only where the same font still
    // lies.
    if (!decoded.file || std::find(decoded.file->fonts.begin(), decoded.file->fonts.end(), place) ==
                             decoded.file->fonts.end()) {
        return std::nullopt;
    }
    return ReplaceCodePageFont(*look.bytes, place, RawBytes(contents.image, contents.height));
}

FontFileContents ContentsOf(DecodedFont decoded) {
    FontFileContents contents{decoded.font.glyphs, decoded.font.height, decoded.format,
                              std::nullopt};
    // A raw font has no extras to keep; SaveFontFile puts default ones in their stead.
    if (decoded.format.kind != FontFormat::Raw) {
        contents.consoleExtras = std::move(decoded.font.extras);
    }
    return contents;
}

// A file of a raw font's size is read as a raw font first, which reads it whole; only then is
// it looked into.
bool IsCodePageBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    // The extension counts too, so that a .cpx file with unknown bytes gets the compressed error
    // and does not go on to DecodeFontFile.
    return LooksLikeCodePageFile(bytes) || ExtensionOf(name) == kCompressedExtension;
}

// Reads the file again by name, then rebuilds its bytes from the image so that DecodeFontFile
// settles the format from the content. ReadFontFile is only tested for success here, so each
// failure becomes a read fault.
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
    return LookAtFontFile(dos, name).loadable;
}

FontFileLook LookAtFontFile(dos::Dos& dos, std::string_view name) {
    const FileLook look = LookAtFile(dos, name);
    // The size alone decides here and nothing is decoded, so LoadFontFile can still fail on such a
    // file.
    if (look.IsRawSized()) {
        return {true, std::nullopt};
    }
    // Bytes taken for a code-page file are not tried as another format when they fail to decode. A
    // file that decodes counts as loadable even if none of its fonts is editable; LoadFontFile
    // then answers Unsupported.
    if (look.bytes && IsCodePageBytes(name, *look.bytes)) {
        FontResult<CodePageFile> fonts = DecodeCodePageBytes(name, *look.bytes);
        if (!fonts) {
            return {};
        }
        return {true, std::move(*fonts)};
    }
    return {look.bytes && DecodeFontFile(*look.bytes).Ok(), std::nullopt};
}

FontResult<CodePageFile> ReadCodePageFonts(dos::Dos& dos, std::string_view name) {
    const FileLook look = LookAtFile(dos, name);
    if (!look.bytes) {
        return look.bytes.Error();
    }
    return DecodeCodePageBytes(name, *look.bytes);
}

FontResult<FontFileContents> LoadFontFile(dos::Dos& dos, std::string_view name,
                                          std::optional<std::size_t> codePageFont) {
    FileLook look = LookAtFile(dos, name);
    if (look.IsRawSized()) {
        return LoadRawSizedFile(dos, name, look.size.lineCount);
    }
    if (!look.bytes) {
        return look.bytes.Error();
    }
    // Must come after the check of `bytes`, which holds an error instead of data when the look
    // failed.
    if (IsCodePageBytes(name, *look.bytes)) {
        return CodePageContents(name, *look.bytes, codePageFont);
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
    // Patching is tried first because it keeps the file's other fonts and its printer entries;
    // EncodeFontFile is given this one font only.
    std::optional<std::vector<std::uint8_t>> bytes = ReplacedInPlace(dos, name, contents);
    if (!bytes) {
        FontResult<EncodedFont> encoded =
            EncodeFontFile(font, contents.format, FontNameOfFile(name));
        if (!encoded) {
            return encoded.Error();
        }
        bytes = std::move(encoded->bytes);
    }
    // All the bytes are ready before the file is touched, so a font that cannot be encoded leaves
    // the old file as it was.
    if (const dos::Status written = dos.LongReplaceFile(name, *bytes); !written) {
        return FontError{FontErrorKind::FileError, "cannot write the file", written.ErrorCode()};
    }
    return FontDone{};
}

}  // namespace korvelin
