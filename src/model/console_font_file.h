// Font files as the editor reads and writes them through DOS: every format of the format list,
// plain or gzip-compressed, whose 256 first glyphs it edits and whose other parts it keeps.
#pragma once

#include <optional>
#include <string_view>

#include "model/code_page_file.h"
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

// What one look at a file tells before a load: whether it can be loaded, as CanLoadFontFile
// tests, and of a code-page file that can, its fonts to choose from. A code-page file is one that
// starts as one does, or whose name ends in .CPX (the compressed form, which is refused).
struct FontFileLook {
    bool loadable = false;
    std::optional<CodePageFile> codePageFonts;
};
FontFileLook LookAtFontFile(dos::Dos& dos, std::string_view name);

// Every screen font of a code-page file, for the choice of the one to load. A damaged file is
// refused as Damaged, a compressed one as Compressed.
FontResult<CodePageFile> ReadCodePageFonts(dos::Dos& dos, std::string_view name);

// The font in the file, when it is one the program takes and every byte of it could be read.
// A raw font is read as ReadFontFile reads it. Of a code-page file, the font `codePageFont` of
// those ReadCodePageFonts lists, or without one the first the editor takes; a font not 8 wide,
// 4 to 16 high and of 256 glyphs is refused as Unsupported. Its extras hold its code page and its
// place in the file.
FontResult<FontFileContents> LoadFontFile(dos::Dos& dos, std::string_view name,
                                          std::optional<std::size_t> codePageFont = std::nullopt);

// Writes the font in its format (a raw font as WriteFontFile does, a console font with its
// extras, a PSF2 font of 256 glyphs without a table when it has none); `name` also names the font
// inside a BDF file. A code-page font whose extras hold its place goes back into that place of the
// file at `name` when the file still has that font there, every other byte kept; otherwise a
// code-page file of that one font is written. The file is replaced only once every byte is
// written.
FontStatus SaveFontFile(dos::Dos& dos, std::string_view name, const FontFileContents& contents);

}  // namespace korvelin
