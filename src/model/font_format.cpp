/*
 * Maps format words, file extensions and formats to one another through two constant tables. Find
 * serves both tables, and the file dialog's wildcards are built from the extension table, so a new
 * extension there is recognised and listed at once. PSF extensions do not tell the version, so the
 * caller supplies it, and gzip is handled apart from the tables because it wraps a format and is
 * not one.
 */
#include "model/font_format.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace korvelin {

namespace {

struct NamedFormat {
    std::string_view word;
    FontFormat format;
};

// Words here and in the table below must be lower case: Find lowers only the name it looks for,
// not the entries.
constexpr std::array<NamedFormat, 7> kFormatWords = {{
    {"raw", FontFormat::Raw},
    {"psf1", FontFormat::Psf1},
    {"psf2", FontFormat::Psf2},
    {"psf", FontFormat::Psf2},
    {"png", FontFormat::PngSheet},
    {"bdf", FontFormat::Bdf},
    {"cpi", FontFormat::CodePage},
}};

// Psf2 stands for PSF of either version here.
constexpr std::array<NamedFormat, 10> kFormatExtensions = {{
    {".fnt", FontFormat::Raw},
    {".f08", FontFormat::Raw},
    {".f14", FontFormat::Raw},
    {".f16", FontFormat::Raw},
    {".psf", FontFormat::Psf2},
    {".psfu", FontFormat::Psf2},
    {".png", FontFormat::PngSheet},
    {".bdf", FontFormat::Bdf},
    {".cpi", FontFormat::CodePage},
    {".cp", FontFormat::CodePage},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<FontFormat> Find(const auto& table, std::string_view name) {
    const std::string lower = Lower(name);
    for (const NamedFormat& entry : table) {
        if (entry.word == lower) {
            return entry.format;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view FormatName(FontFormat format) {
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
        case FontFormat::CodePage:
            return "code-page file";
    }
    return "raw";
}

std::optional<FontFormat> FormatFromWord(std::string_view word) {
    return Find(kFormatWords, word);
}

std::optional<FontFormat> FormatFromExtension(std::string_view extension, PsfVersion psfVersion) {
    const std::optional<FontFormat> format = Find(kFormatExtensions, extension);
    // An empty optional compares unequal to Psf2, so an unknown extension passes on to the return
    // below as nothing.
    if (format == FontFormat::Psf2) {
        return PsfFormat(psfVersion);
    }
    return format;
}

FontFormat PsfFormat(PsfVersion version) {
    return version == PsfVersion::Psf1 ? FontFormat::Psf1 : FontFormat::Psf2;
}

std::string ExtensionOf(std::string_view name) {
    const std::size_t folder = name.find_last_of("/\\:");
    // Folders are removed before the dot is sought, so C:\A.B\FONT has no extension. The last dot
    // counts: A.PSF.GZ gives ".gz".
    const std::string_view base = folder == std::string_view::npos ? name : name.substr(folder + 1);
    const std::size_t dot = base.rfind('.');
    return dot == std::string_view::npos ? std::string() : Lower(base.substr(dot));
}

std::string FontFileWildcards() {
    std::string wildcards;
    // Each round takes one run of neighbouring rows with the same format. Rows of a format must
    // therefore stay together in the table, or the format gets several wildcards.
    for (std::size_t first = 0; first < kFormatExtensions.size();) {
        // The extensions of one format, and the part they share: ".f" of .fnt, .f08, .f14, .f16.
        std::size_t end = first + 1;
        std::string_view shared = kFormatExtensions[first].word;
        while (end < kFormatExtensions.size() &&
               kFormatExtensions[end].format == kFormatExtensions[first].format) {
            const std::string_view next = kFormatExtensions[end].word;
            std::size_t common = 0;
            while (common < shared.size() && common < next.size() &&
                   shared[common] == next[common]) {
                ++common;
            }
            // The shared part only ever shrinks: ".fnt" against ".f08" leaves ".f", and ".cpi"
            // against ".cp" leaves ".cp".
            shared = shared.substr(0, common);
            ++end;
        }
        // The closing star is added only for a run of several extensions, so ".png", alone in its
        // run, gives "*.PNG" and not "*.PNG*".
        std::string pattern = "*" + std::string(shared) + (end - first > 1 ? "*" : "");
        std::transform(pattern.begin(), pattern.end(), pattern.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        wildcards += pattern + ";";
        first = end;
    }
    return wildcards + "*.GZ";
}

FontFileFormat SaveFormatForName(std::string_view name,
                                 const std::optional<ConsoleFontExtras>& extras) {
    const PsfVersion version = extras ? extras->version : PsfVersion::Psf2;
    const std::string extension = ExtensionOf(name);
    // Only the last extension is seen, so a name ending in .gz gets PSF whatever stands before it,
    // even A.PNG.GZ.
    if (extension == ".gz") {
        return {PsfFormat(version), true};
    }
    return {FormatFromExtension(extension, version).value_or(FontFormat::Raw), false};
}

}  // namespace korvelin
