// Font files of every format as bytes: recognising, reading and writing them, with the limits
// that the editor and the converter share, so that both take and refuse the same files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/console_font.h"
#include "model/encoded_font.h"
#include "model/font_error.h"
#include "model/font_format.h"

namespace korvelin {

// Far above any font of 512 glyphs in any of the formats, a BDF file with thousands of glyphs
// beyond them included; a larger file, or gzip data unpacking to more, is refused.
inline constexpr std::size_t kLargestFontFile = std::size_t{64} << 20;

struct DecodedFont {
    ConsoleFont font;
    FontFileFormat format;
    // What the reader passed over, each a sentence for the user.
    std::vector<std::string> notes;
};

// The format is recognised by the file's signature (gzip, PSF, PNG, BDF); a file without one is
// a raw font when its size is one. A file of a raw font's size is read in its signature's format
// only when that reads it whole (a plain PSF font: with nothing after its glyphs but an announced
// Unicode table) and is a raw font otherwise, so that a raw font whose first bytes happen to
// spell a signature loads as it always did; only gzip data of that size that holds a
// well-formed font of a shape never taken is refused.
//
// `promised` is the format the file's name stands for: it chooses the message for a file that is
// no font at all (a PSF name without the PSF magic, say), never whether the file is taken.
FontResult<DecodedFont> DecodeFontFile(std::span<const std::uint8_t> bytes,
                                       std::optional<FontFormat> promised = std::nullopt);

// The font in the format, in gzip when it asks for it. `fontName` names the font inside a BDF
// file. A font of a height outside 4..16 is refused.
FontResult<EncodedFont> EncodeFontFile(const ConsoleFont& font, FontFileFormat format,
                                       std::string_view fontName);

// The name of a font inside its file: the file's name without its folders and extensions.
std::string FontNameOfFile(std::string_view fileName);

}  // namespace korvelin
