// The one list of font file formats, shared by the editor and the converter: what each is
// called, and which names of files and words of the command line choose it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/console_font.h"

namespace korvelin {

// CodePage: a DOS code-page file (.CPI, .CP), of which the editor takes one font at a time.
enum class FontFormat : std::uint8_t { Raw, Psf1, Psf2, PngSheet, Bdf, CodePage };

// A format as a file holds it: plain, or inside gzip data.
struct FontFileFormat {
    FontFormat kind = FontFormat::Raw;
    bool gzipped = false;

    friend bool operator==(const FontFileFormat&, const FontFileFormat&) = default;
};

// "raw", "PSF1", "PSF2", "PNG sheet", "BDF", "code-page file".
std::string_view FormatName(FontFormat format);

// The converter's word for a format (--to): raw, psf1, psf2, psf (version 2), png, bdf, cpi, in
// any case.
std::optional<FontFormat> FormatFromWord(std::string_view word);

// The format of a file extension, in any case: .fnt, .f08, .f14 and .f16 raw, .psf and .psfu PSF
// in `psfVersion`, .png a sheet, .bdf BDF, .cpi and .cp a code-page file; nothing for any other.
std::optional<FontFormat> FormatFromExtension(std::string_view extension, PsfVersion psfVersion);

// The PSF format of a version.
FontFormat PsfFormat(PsfVersion version);

// The extension, with its dot and lower-cased, of a name whose folders are parted by "/" or
// "\": ".fnt" of "C:\FONTS\A.FNT", "" of a name without one.
std::string ExtensionOf(std::string_view name);

// Every file the editor reads as one list of wildcards for the file dialog, a wildcard for the
// extensions of each format and one for gzip: "*.F*;*.PSF*;*.PNG;*.BDF;*.CP*;*.GZ".
std::string FontFileWildcards();

// The format a font takes in a file the editor saves it to under a new name: PSF for NAME.PSF,
// PSF in gzip for NAME.GZ (a .psf.gz file, seen through its DOS alias), a PNG sheet or BDF for
// .PNG and .BDF, a code-page file of one font for .CPI and .CP, raw for any other name. The PSF
// version is that of the console font the working font came from, version 2 for any other.
FontFileFormat SaveFormatForName(std::string_view name,
                                 const std::optional<ConsoleFontExtras>& extras);

}  // namespace korvelin
