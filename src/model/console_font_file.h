// Font files as the editor reads and writes them through DOS: every format of the format list,
// plain or gzip-compressed, whose 256 first glyphs it edits and whose other parts it keeps.
#pragma once

#include <optional>
#include <string_view>

#include "model/console_font.h"
#include "model/font_error.h"
#include "model/font_format.h"
#include "model/font_image.h"
#include "platform/dos/dos.h"

namespace korvelin {

struct FontFileContents {
    FontImage image;
    CharHeight height = kMaxCharHeight;
    FontFileFormat format;
    // What a console font holds besides the 256 glyphs (glyphs 256..511, the PSF header, the
    // Unicode table); nothing for a raw font.
    std::optional<ConsoleFontExtras> consoleExtras;
};

// The files taken are those DecodeFontFile takes, within its limits, so that the editor and the
// converter agree on every file.

// The test before a load asks anything: whether the file can be loaded. A file of a raw font's
// size passes on its size alone, as it always did; any other is read and looked into.
bool CanLoadFontFile(dos::Dos& dos, std::string_view name);

// The font in the file, when it is one the program takes and every byte of it could be read.
// A raw font is read as ReadFontFile reads it.
FontResult<FontFileContents> LoadFontFile(dos::Dos& dos, std::string_view name);

// Writes the font in its format (a raw font as WriteFontFile does, a console font with its
// extras, a PSF2 font of 256 glyphs without a table when it has none); `name` also names the font
// inside a BDF file. The file is replaced only once every byte is written.
FontStatus SaveFontFile(dos::Dos& dos, std::string_view name, const FontFileContents& contents);

}  // namespace korvelin
