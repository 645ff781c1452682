// Font files as the editor reads and writes them: raw .FNT files, and PSF console fonts, plain
// or gzip-compressed, whose 256 first glyphs it edits and whose other parts it keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/console_font.h"
#include "model/font_image.h"
#include "platform/dos/dos.h"

namespace korvelin {

enum class FontFileFormat : std::uint8_t { Raw, Psf, GzippedPsf };

struct FontFileContents {
    FontImage image;
    CharHeight height = kMaxCharHeight;
    FontFileFormat format = FontFileFormat::Raw;
    // What a console font holds besides the 256 glyphs; nothing for a font that never was one.
    std::optional<ConsoleFontExtras> consoleExtras;
};

// A file is a console font when it holds a complete PSF font, plain or in gzip, and the program
// takes it when its glyphs are 8 pixels wide and 4 to 16 lines high, 256 or 512 of them. Any
// other file is a raw font when its size is one (256 glyphs of 4 to 16 bytes). A file of a raw
// font's size is taken as a plain PSF font only when nothing but an announced Unicode table
// follows its glyphs, so that a raw font whose first bytes happen to spell a PSF magic still
// loads as it always did.

// The test before a load asks anything: whether the file can be loaded. A file of a raw font's
// size passes on its size alone, as it always did; any other is read and looked into.
bool CanLoadFontFile(dos::Dos& dos, std::string_view name);

// The font in the file, when it is one the program takes and every byte of it could be read.
// A raw font is read as ReadFontFile reads it.
std::optional<FontFileContents> LoadFontFile(dos::Dos& dos, std::string_view name);

// Writes the font in its format: raw as WriteFontFile does, a console font with its extras (a
// PSF2 font of 256 glyphs without a table when it has none), in gzip for GzippedPsf. The file is
// replaced only once every byte is written; true when the new file is in place.
[[nodiscard]] bool SaveFontFile(dos::Dos& dos, std::string_view name,
                                const FontFileContents& contents);

// The format a font takes in a file it is saved to under a new name: PSF for NAME.PSF, PSF in
// gzip for NAME.GZ (a .psf.gz file, seen through its DOS alias), raw for any other name.
FontFileFormat SaveFormatForName(std::string_view name);

}  // namespace korvelin
