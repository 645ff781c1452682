/*
 * Turns the bytes of a code-page file into one console font, or into a printed list of its fonts.
 * Reading and listing both start with Decode, which yields the parsed file or a message that names
 * the path. Reading then goes on through ChosenIndex, the check that the font is editable, and the
 * raw glyph decoder, and stops at the first step that fails. Font numbers count from 1 in messages
 * and listings but from 0 in the fonts vector.
 */
#include "code_page_input.h"

#include <string>
#include <system_error>
#include <vector>

#include "model/code_page_file.h"
#include "model/font_format.h"
#include "model/raw_font.h"

namespace fonttool {

namespace {

using korvelin::CodePageDecoded;
using korvelin::CodePageError;
using korvelin::CodePageFile;
using korvelin::CodePageFont;

constexpr std::string_view kCompressedExtension = ".cpx";

std::string_view LayoutName(korvelin::CodePageLayout layout) {
    switch (layout) {
        case korvelin::CodePageLayout::Font:
            return "FONT";
        case korvelin::CodePageLayout::FontNt:
            return "FONT.NT";
        case korvelin::CodePageLayout::SingleEntry:
            return "single code page";
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets compilers
    // warn when a new layout is not handled.
    return "";
}

// Parsing comes first and the name matters only after it fails, so a .cpx file that does decode is
// accepted. The name then picks the message: compressed rather than damaged, even where the
// decoder gave another error.
Outcome<CodePageFile> Decode(const std::filesystem::path& path,
                             std::span<const std::uint8_t> bytes) {
    CodePageDecoded decoded = korvelin::DecodeCodePageFile(bytes);
    if (decoded.file) {
        return std::move(*decoded.file);
    }
    const bool compressedName = korvelin::ExtensionOf(path.string()) == kCompressedExtension;
    if (decoded.error == CodePageError::Compressed || compressedName) {
        return Failure{path.string() +
                       ": a compressed code-page file (DR-DOS, or a .CPX file of MS-DOS); only "
                       "uncompressed .CPI and .CP files can be read"};
    }
    return Failure{path.string() +
                   ": a damaged code-page file (a header, an entry or a font runs past its end, "
                   "or a count cannot be)"};
}

std::string Describe(const CodePageFont& font) {
    return korvelin::CodePageFontLabel(font) + "  " + font.deviceName + "  " +
           std::to_string(font.glyphCount) + " glyphs";
}

// Gives an index from 0 into file.fonts. A number is looked at before a named choice, so it wins
// if both are set.
Outcome<std::size_t> ChosenIndex(const std::filesystem::path& path, const CodePageFile& file,
                                 const FontChoice& choice) {
    const std::size_t count = file.fonts.size();
    if (choice.number) {
        // The test below 1 is needed for 0, which would pass the comparison with count and then
        // become index -1. In a file of 2 fonts, number 2 gives index 1 and number 3 is refused.
        if (*choice.number < 1 || static_cast<std::size_t>(*choice.number) > count) {
            return Failure{path.string() + ": no font " + std::to_string(*choice.number) +
                           "; the file holds " + std::to_string(count)};
        }
        return static_cast<std::size_t>(*choice.number - 1);
    }
    if (choice.named) {
        if (const std::optional<std::size_t> index =
                korvelin::FindCodePageFont(file, *choice.named)) {
            return *index;
        }
        return Failure{path.string() + ": no font " + korvelin::CodePageChoiceText(*choice.named) +
                       " in the file (korvelin-font info lists its fonts)"};
    }
    if (count > 1) {
        return Failure{path.string() + ": the file holds " + std::to_string(count) +
                       " fonts; choose one as " + path.string() +
                       "#CODEPAGE/HEIGHT or with --font N (korvelin-font info lists them)"};
    }
    return std::size_t{0};
}

}  // namespace

InputName SplitInputName(const std::string& word) {
    std::error_code error;
    // The whole word is tried as a file before any "#" is split off. The error_code overload does
    // not throw; a failed lookup counts as no such file, and the word is split.
    if (std::filesystem::exists(word, error)) {
        return {word, std::nullopt};
    }
    korvelin::ChosenFileName split = korvelin::SplitChosenFileName(word);
    return {std::move(split.fileName), split.choice};
}

// The name alone is enough, so that a .cpx file whose bytes are not recognised still reaches
// Decode and gets its message about compression.
bool IsCodePageInput(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return korvelin::LooksLikeCodePageFile(bytes) ||
           korvelin::ExtensionOf(path.string()) == kCompressedExtension;
}

// The bytes must be the whole file: they are parsed for the list of fonts and then used again to
// fetch the chosen font's glyphs.
Outcome<korvelin::ConsoleFont> ReadCodePageFont(const std::filesystem::path& path,
                                                std::span<const std::uint8_t> bytes,
                                                const FontChoice& choice) {
    const Outcome<CodePageFile> file = Decode(path, bytes);
    if (!file) {
        return Failure{file.Message()};
    }
    const Outcome<std::size_t> index = ChosenIndex(path, *file, choice);
    if (!index) {
        return Failure{index.Message()};
    }
    const CodePageFont& font = file->fonts[*index];
    // Refused before the glyphs are decoded, so the message can give the font's number and
    // description as the info listing shows them.
    if (!korvelin::IsEditableCodePageFont(font)) {
        return Failure{path.string() + ": font " + std::to_string(*index + 1) + " (" +
                       Describe(font) +
                       ") is not a console font of 256 glyphs 8 wide and 4 to 16 high"};
    }
    korvelin::FontResult<korvelin::ConsoleFont> decoded =
        korvelin::DecodeRawFont(korvelin::CodePageFontGlyphs(bytes, font));
    if (!decoded) {
        return Failure{path.string() + ": " + decoded.Error().message};
    }
    // The raw decoder is given only glyph bytes, so the code page has to be carried over from the
    // file's entry.
    decoded->extras.codePage = font.codePage;
    return std::move(*decoded);
}

Outcome<Done> PrintCodePageInfo(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes, std::ostream& out) {
    // Decoded before anything is written, so a file that fails leaves the output untouched.
    const Outcome<CodePageFile> file = Decode(path, bytes);
    if (!file) {
        return Failure{file.Message()};
    }
    out << "format: code-page file (" << LayoutName(file->layout) << ")\n"
        << "fonts: " << file->fonts.size() << "\n";
    for (std::size_t i = 0; i < file->fonts.size(); ++i) {
        const CodePageFont& font = file->fonts[i];
        // Numbered from 1 so that the number shown is the one ChosenIndex accepts.
        out << i + 1 << ": " << Describe(font)
            << (korvelin::IsEditableCodePageFont(font) ? "" : ", not editable") << "\n";
    }
    return Done{};
}

}  // namespace fonttool
