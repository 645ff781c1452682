/*
 * Translates between font formats and the words, file names and labels that stand for them. It
 * works on text alone and opens no file. OutputFormat joins the pieces: a chosen format wins,
 * otherwise the extension left after a final .gz decides, and compression is read from the name in
 * both cases. Words and extensions are lower-cased before they are compared, so FONT.PSF.GZ counts
 * as font.psf.gz does.
 */
#include "font_format.h"

#include <algorithm>
#include <cctype>

namespace fonttool {

namespace {

std::string Lower(std::string text) {
    // Takes unsigned char because std::tolower is undefined for negative values other than EOF,
    // and a byte above 0x7F is negative where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsGzipName(const std::filesystem::path& path) {
    return Lower(path.extension().string()) == ".gz";
}

// Expects the extension with its dot and already in lower case, as FontExtension gives it; an
// empty one matches nothing and yields nullopt.
std::optional<FontFormat> FormatFromExtension(const std::string& extension, FontFormat psfVersion) {
    if (extension == ".fnt" || extension == ".f08" || extension == ".f14" || extension == ".f16") {
        return FontFormat::Raw;
    }
    if (extension == ".psf" || extension == ".psfu") {
        return psfVersion;
    }
    if (extension == ".png") {
        return FontFormat::PngSheet;
    }
    if (extension == ".bdf") {
        return FontFormat::Bdf;
    }
    return std::nullopt;
}

}  // namespace

std::optional<FontFormat> FormatFromWord(std::string_view word) {
    const std::string lower = Lower(std::string(word));
    if (lower == "raw") {
        return FontFormat::Raw;
    }
    if (lower == "psf1") {
        return FontFormat::Psf1;
    }
    // A bare "psf" is fixed to version 2 here, whereas a .psf file name takes the version the
    // caller passes.
    if (lower == "psf2" || lower == "psf") {
        return FontFormat::Psf2;
    }
    if (lower == "png") {
        return FontFormat::PngSheet;
    }
    if (lower == "bdf") {
        return FontFormat::Bdf;
    }
    return std::nullopt;
}

std::string FontExtension(const std::filesystem::path& path) {
    // Only one .gz comes off: x.psf.gz.gz leaves .gz, which is no font format.
    const std::filesystem::path named = IsGzipName(path) ? path.stem() : path;
    return Lower(named.extension().string());
}

Outcome<FileFormat> OutputFormat(const std::filesystem::path& path,
                                 std::optional<FontFormat> chosen, FontFormat psfVersion) {
    const bool gzipped = IsGzipName(path);
    if (chosen) {
        return FileFormat{*chosen, gzipped};
    }
    if (const std::optional<FontFormat> format =
            FormatFromExtension(FontExtension(path), psfVersion)) {
        return FileFormat{*format, gzipped};
    }
    return Failure{path.string() +
                   ": no font format has this name's extension (.fnt, .f08, .f14, .f16, .psf, "
                   ".psfu, .png, .bdf, each also .gz); give one with --to"};
}

std::string FormatName(FontFormat format) {
    switch (format) {
        case FontFormat::Raw:
            return "raw";
        case FontFormat::Psf1:
            return "PSF1";
        case FontFormat::Psf2:
            return "PSF2";
        case FontFormat::PngSheet:
            return "PNG sheet";
        case FontFormat::Bdf:
            return "BDF";
    }
    return "raw";
}

}  // namespace fonttool
