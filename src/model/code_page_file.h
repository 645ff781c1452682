// DOS code-page information files (.CPI, and the single-code-page .CP files of the Linux
// console tools): the screen fonts they hold, read in memory and written back in their places.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvelin {

// Which layout the file has. A full file starts with a header that points at a list of code-page
// entries; its offsets are from the start of the file (FONT, as MS-DOS and PC DOS wrote it) or
// from each entry (FONT.NT, as Windows NT wrote it). A single-code-page file is one entry
// without that header, its info header right after it; the offsets it carries are those of the
// file it was cut from and mean nothing.
enum class CodePageLayout : std::uint8_t { Font, FontNt, SingleEntry };

// One screen font of one code page: where its glyphs lie in the file, and their shape.
struct CodePageFont {
    std::uint16_t codePage = 0;
    std::string deviceName;  // as in the entry, trailing spaces removed ("EGA")
    int height = 0;
    int width = 0;
    int glyphCount = 0;
    std::size_t glyphOffset = 0;  // of the first glyph's first row, one byte a row

    friend bool operator==(const CodePageFont&, const CodePageFont&) = default;
};

struct CodePageFile {
    CodePageLayout layout = CodePageLayout::Font;
    // Every screen font of every code page, in the file's order; printer entries hold no screen
    // fonts and are kept in the bytes only.
    std::vector<CodePageFont> fonts;
};

enum class CodePageError : std::uint8_t {
    None,
    // Not a code-page file at all.
    NotCodePageFile,
    // The compressed forms some DOS versions shipped (DR-DOS's DRFONT; the self-unpacking .CPX
    // files of later MS-DOS): their glyphs are not stored one per slot.
    Compressed,
    // A header, an entry or a font that runs past the end of the file, a count that cannot be,
    // entry pointers that loop, or no screen font at all.
    Damaged,
};

struct CodePageDecoded {
    std::optional<CodePageFile> file;
    CodePageError error = CodePageError::None;
};

// Whether the bytes start the way one of the code-page layouts does (including the compressed
// ones, which DecodeCodePageFile then refuses with their own error).
bool LooksLikeCodePageFile(std::span<const std::uint8_t> bytes);

// Every offset and count is checked against the size of the bytes before it is used.
CodePageDecoded DecodeCodePageFile(std::span<const std::uint8_t> bytes);

// Whether the editor takes the font: 8 pixels wide, 4 to 16 lines high, 256 glyphs.
bool IsEditableCodePageFont(const CodePageFont& font);

// The font's glyphs, `height` bytes each, in code order.
std::vector<std::uint8_t> CodePageFontGlyphs(std::span<const std::uint8_t> bytes,
                                             const CodePageFont& font);

// The file with the font's glyphs replaced by `glyphs` (glyphCount × height bytes, in code
// order) and every other byte as it was.
std::vector<std::uint8_t> ReplaceCodePageFont(std::span<const std::uint8_t> bytes,
                                              const CodePageFont& font,
                                              std::span<const std::uint8_t> glyphs);

// A code-page file of one code page holding one 8-wide screen font of 256 glyphs for the EGA
// device, as MS-DOS's loader reads it.
std::vector<std::uint8_t> EncodeCodePageFile(std::uint16_t codePage, int height,
                                             std::span<const std::uint8_t> glyphs);

// "437  8x16": how a font is named in a list of the file's fonts.
std::string CodePageFontLabel(const CodePageFont& font);

}  // namespace korvelin
