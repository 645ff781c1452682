/*
 * Carries out the info and convert commands, and the font writing that convert ends with. Both
 * read the input whole and ask from its path and bytes whether it is a code-page file. Such a file
 * is listed by its own printer for info, or cut down to one chosen font for convert; any other is
 * decoded by the model's font codec. Failures travel up as Outcome messages and become one line on
 * `errors` with kFileError only in the command, while notes go to the same stream and leave the
 * exit code at 0. No state is kept between calls.
 */
#include "font_commands.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "code_page_input.h"
#include "host_files.h"
#include "model/code_point_list.h"
#include "model/font_codec.h"
#include "model/psf_file.h"
#include "model/unicode_table_edit.h"
#include "outcome.h"

namespace fonttool {

namespace {

using korvelin::DecodedFont;
using korvelin::FontFileFormat;
using korvelin::FontFormat;

constexpr std::string_view kProgram = "korvelin-font: ";

// Gives back the exit code as well as printing, so that a command can end with `return Fail(...)`.
// Only the program's name is added here, so the message itself has to name the file.
int Fail(std::ostream& errors, const std::string& message) {
    errors << kProgram << message << "\n";
    return kFileError;
}

// Puts the path before each note, because the text of a note, such as one from TableNotes, does
// not say which file it is about.
void PrintNotes(std::ostream& errors, const std::filesystem::path& path,
                const std::vector<std::string>& notes) {
    for (const std::string& note : notes) {
        errors << kProgram << "note: " << path.string() << ": " << note << "\n";
    }
}

bool IsGzipName(const std::filesystem::path& path) {
    return korvelin::ExtensionOf(path.string()) == ".gz";
}

// The extension of the name after a .gz that it may end in: ".psf" for "x.psf.gz".
std::string FontExtension(const std::filesystem::path& path) {
    // stem() takes off the last extension alone: x.psf.gz becomes x.psf and gives .psf, while x.gz
    // becomes x, in which no extension is left.
    return korvelin::ExtensionOf((IsGzipName(path) ? path.stem() : path).string());
}

// The format of a file to be written, from --to when given, else from the name; a further .gz
// compresses it. A PSF name keeps a PSF input's version.
Outcome<FontFileFormat> OutputFormat(const std::filesystem::path& path,
                                     std::optional<FontFormat> chosen,
                                     korvelin::PsfVersion psfVersion) {
    // Compression follows the name even when the format was chosen by --to: a chosen Psf2 with the
    // name out.gz gives a gzip-compressed PSF2 file.
    const bool gzipped = IsGzipName(path);
    if (chosen) {
        return FontFileFormat{*chosen, gzipped};
    }
    if (const std::optional<FontFormat> format =
            korvelin::FormatFromExtension(FontExtension(path), psfVersion)) {
        return FontFileFormat{*format, gzipped};
    }
    return Failure{path.string() +
                   ": no font format has this name's extension (.fnt, .f08, .f14, .f16, .psf, "
                   ".psfu, .png, .bdf, .cpi, .cp, each also .gz); give one with --to"};
}

Outcome<std::vector<std::uint8_t>> ReadInputFile(const std::filesystem::path& path) {
    return ReadHostFile(path, korvelin::kLargestFontFile);
}

// The font of a code-page file is its glyphs alone, and goes on as a raw font would.
Outcome<DecodedFont> ReadInputFont(const std::filesystem::path& path, const FontChoice& choice) {
    Outcome<std::vector<std::uint8_t>> file = ReadInputFile(path);
    if (!file) {
        return Failure{file.Message()};
    }
    // Asked before any decoding, because `choice` has a meaning for code-page files only: here it
    // picks the font, and below it is refused.
    if (IsCodePageInput(path, *file)) {
        Outcome<korvelin::ConsoleFont> font = ReadCodePageFont(path, *file, choice);
        if (!font) {
            return Failure{font.Message()};
        }
        // Marked as Raw, the font makes PsfVersionOf answer Psf2, so a PSF output name asks for
        // version 2 when the font came from a code-page file.
        return DecodedFont{std::move(*font), FontFileFormat{FontFormat::Raw, false}, {}};
    }
    // An error instead of a silent pass, or `--font 3` on a file with a single font would convert
    // that font as if it were the third.
    if (choice.Chosen()) {
        return Failure{path.string() +
                       ": not a code-page file, and only those hold several fonts to choose from"};
    }
    // The extension tells that a file is PSF but not which version, and FormatFromExtension wants
    // one. What the callers go on with is the format in the decoded result, not this value.
    const korvelin::PsfVersion anyVersion = korvelin::PsfVersion::Psf2;
    korvelin::FontResult<DecodedFont> decoded = korvelin::DecodeFontFile(
        *file, korvelin::FormatFromExtension(FontExtension(path), anyVersion));
    if (!decoded) {
        return Failure{path.string() + ": " + decoded.Error().message};
    }
    return std::move(*decoded);
}

// Every format but PSF1 counts as version 2, PNG and BDF included, so the answer is usable for
// inputs that have no PSF version at all.
korvelin::PsfVersion PsfVersionOf(const DecodedFont& input) {
    return input.format.kind == FontFormat::Psf1 ? korvelin::PsfVersion::Psf1
                                                 : korvelin::PsfVersion::Psf2;
}

// What a table read as far as it is valid lacks, or holds that the console cannot use.
std::vector<std::string> TableNotes(const korvelin::UnicodeTableReading& reading) {
    std::vector<std::string> notes;
    const std::string read = std::to_string(reading.glyphsRead);
    // Damage and a short table exclude each other here, so a broken table is not reported a second
    // time as merely ending early. The checks after these two are independent, and one table can
    // earn several notes.
    if (reading.broken) {
        notes.push_back("the Unicode table is damaged after glyph " + read +
                        " (no UTF-8, or a code point above U+10FFFF): later glyphs are listed "
                        "without characters");
    } else if (!reading.Whole()) {
        notes.push_back("the Unicode table ends after glyph " + read +
                        ": later glyphs are listed without characters");
    }
    if (reading.longer) {
        notes.push_back(
            "the Unicode table goes on after the font's last glyph; the rest is ignored");
    }
    if (reading.surrogates > 0) {
        notes.push_back("the Unicode table holds " + std::to_string(reading.surrogates) +
                        " UTF-16 surrogates (U+D800 to U+DFFF), which stand for no character");
    }
    if (reading.duplicates > 0) {
        notes.push_back(std::to_string(reading.duplicates) +
                        " code points of the Unicode table stand for more than one glyph");
    }
    return notes;
}

// "65: U+0041 U+0391", one line for each glyph that stands for a character.
void PrintUnicodeTable(const std::filesystem::path& path, const korvelin::ConsoleFont& font,
                       std::ostream& out, std::ostream& errors) {
    // Ends without a note, since RunInfo has already printed "unicode table: no" by the time it
    // calls this.
    if (!font.HasUnicodeTable()) {
        return;
    }
    const korvelin::UnicodeTableReading reading =
        korvelin::ReadFontUnicodeTable(font.extras, font.GlyphCount());
    PrintNotes(errors, path, TableNotes(reading));
    // The index is the glyph's code and is printed even when glyphs before it were skipped: if
    // only 65 and 67 have characters, the lines start with 65 and 67, and the gap shows that 66
    // has none.
    for (std::size_t code = 0; code < reading.table.size(); ++code) {
        const std::string characters = korvelin::CodePointListText(reading.table[code]);
        if (!characters.empty()) {
            out << code << ": " << characters << "\n";
        }
    }
}

}  // namespace

int RunInfo(const std::filesystem::path& path, bool unicode, std::ostream& out,
            std::ostream& errors) {
    const Outcome<std::vector<std::uint8_t>> file = ReadInputFile(path);
    if (!file) {
        return Fail(errors, file.Message());
    }
    // Decided before ReadInputFont is called, which would reduce a code-page file to one font,
    // whereas info lists all that it holds.
    if (IsCodePageInput(path, *file)) {
        const Outcome<Done> printed = PrintCodePageInfo(path, *file, out);
        return printed ? 0 : Fail(errors, printed.Message());
    }
    // The choice stays empty because info has no option for picking a font. The file is read again
    // inside; the bytes above served the code-page branch.
    Outcome<DecodedFont> input = ReadInputFont(path, {});
    if (!input) {
        return Fail(errors, input.Message());
    }
    PrintNotes(errors, path, input->notes);
    const korvelin::ConsoleFont& font = input->font;
    out << "format: " << korvelin::FormatName(input->format.kind)
        << (input->format.gzipped ? ", gzip-compressed" : "") << "\n"
        << "glyphs: " << font.GlyphCount() << "\n"
        << "size: 8x" << font.height << "\n"
        << "unicode table: " << (font.HasUnicodeTable() ? "yes" : "no") << "\n";
    if (unicode) {
        PrintUnicodeTable(path, font, out, errors);
    }
    return 0;
}

// Works out the format, encodes in memory and only then writes, so an unknown extension or a font
// that the encoder refuses leaves a file already at `output` as it was.
int WriteFontFile(const korvelin::ConsoleFont& font, const std::filesystem::path& output,
                  std::optional<FontFormat> chosen, korvelin::PsfVersion psfVersion,
                  std::ostream& errors) {
    const Outcome<FontFileFormat> format = OutputFormat(output, chosen, psfVersion);
    if (!format) {
        return Fail(errors, format.Message());
    }
    const korvelin::FontResult<korvelin::EncodedFont> encoded = korvelin::EncodeFontFile(
        font, *format, korvelin::FontNameOfFile(output.filename().string()));
    if (!encoded) {
        return Fail(errors, output.string() + ": " + encoded.Error().message);
    }
    if (const Outcome<Done> written = WriteHostFile(output, encoded->bytes); !written) {
        return Fail(errors, written.Message());
    }
    // Comes after the write, since these notes describe the file that was written; when the write
    // fails, its reason is printed without them.
    PrintNotes(errors, output, encoded->notes);
    return 0;
}

int RunConvert(const ConvertRequest& request, std::ostream& errors) {
    Outcome<DecodedFont> input = ReadInputFont(request.input, request.choice);
    if (!input) {
        return Fail(errors, input.Message());
    }
    PrintNotes(errors, request.input, input->notes);
    // A table the converter writes holds characters only, even in the version it came in.
    PrintNotes(errors, request.input, korvelin::DropSurrogates(input->font));
    // The input's PSF version matters only when --to is absent and the output's name says PSF: a
    // PSF1 input written to out.psf stays PSF1, and with --to psf2 the chosen format wins.
    return WriteFontFile(input->font, request.output, request.format, PsfVersionOf(*input), errors);
}

}  // namespace fonttool
