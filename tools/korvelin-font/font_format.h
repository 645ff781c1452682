// The file formats the converter reads and writes, and how a file name or --to names them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "outcome.h"

namespace fonttool {

enum class FontFormat { Raw, Psf1, Psf2, PngSheet, Bdf };

struct FileFormat {
    FontFormat format = FontFormat::Raw;
    bool gzipped = false;
};

// The word of --to: raw, psf1, psf2, psf (version 2), png, bdf.
std::optional<FontFormat> FormatFromWord(std::string_view word);

// The format of a file to be written, from --to when given, else from the name: .fnt, .f08,
// .f14 and .f16 raw, .psf and .psfu PSF (in `psfVersion`), .png a sheet, .bdf BDF; a further
// .gz compresses it.
Outcome<FileFormat> OutputFormat(const std::filesystem::path& path,
                                 std::optional<FontFormat> chosen, FontFormat psfVersion);

// The extension of the name, lower-cased, after a .gz that it may end in: ".psf" for
// "x.psf.gz".
std::string FontExtension(const std::filesystem::path& path);

// "raw", "PSF1", "PSF2", "PNG sheet", "BDF".
std::string FormatName(FontFormat format);

}  // namespace fonttool
