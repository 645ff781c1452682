#include "font_commands.h"

#include <string>
#include <utility>

#include "bdf_font.h"
#include "encoded_font.h"
#include "font_input.h"
#include "host_files.h"
#include "model/gzip_bytes.h"
#include "png_sheet.h"
#include "psf_file.h"
#include "raw_font.h"

namespace fonttool {

namespace {

constexpr std::string_view kProgram = "korvelin-font: ";

int Fail(std::ostream& errors, const std::string& message) {
    errors << kProgram << message << "\n";
    return kFileError;
}

void PrintNotes(std::ostream& errors, const std::filesystem::path& path,
                const std::vector<std::string>& notes) {
    for (const std::string& note : notes) {
        errors << kProgram << "note: " << path.string() << ": " << note << "\n";
    }
}

// The name of the font inside a BDF file: the output's name without its extensions.
std::string FontName(const std::filesystem::path& path) {
    std::filesystem::path name = path.filename();
    while (!name.extension().empty()) {
        name = name.stem();
    }
    return name.string();
}

Outcome<EncodedFont> Encode(const korvelin::ConsoleFont& font, const FileFormat& format,
                            const std::filesystem::path& output) {
    switch (format.format) {
        case FontFormat::Raw:
            return EncodeRawFont(font);
        case FontFormat::Psf1:
            return EncodePsfFile(font, korvelin::PsfVersion::Psf1);
        case FontFormat::Psf2:
            return EncodePsfFile(font, korvelin::PsfVersion::Psf2);
        case FontFormat::PngSheet:
            return EncodePngSheet(font);
        case FontFormat::Bdf:
            return EncodeBdf(font, FontName(output));
    }
    return Failure{"unknown format"};
}

// A PSF input keeps its version when the output's name says only "PSF".
FontFormat PsfVersionOf(const InputFont& input) {
    return input.format.format == FontFormat::Psf1 ? FontFormat::Psf1 : FontFormat::Psf2;
}

}  // namespace

int RunInfo(const std::filesystem::path& path, std::ostream& out, std::ostream& errors) {
    Outcome<InputFont> input = ReadInputFont(path);
    if (!input) {
        return Fail(errors, input.Message());
    }
    PrintNotes(errors, path, input->notes);
    const korvelin::ConsoleFont& font = input->font;
    out << "format: " << FormatName(input->format.format)
        << (input->format.gzipped ? ", gzip-compressed" : "") << "\n"
        << "glyphs: " << font.GlyphCount() << "\n"
        << "size: 8x" << font.height << "\n"
        << "unicode table: " << (font.HasUnicodeTable() ? "yes" : "no") << "\n";
    return 0;
}

int RunConvert(const ConvertRequest& request, std::ostream& errors) {
    Outcome<InputFont> input = ReadInputFont(request.input);
    if (!input) {
        return Fail(errors, input.Message());
    }
    PrintNotes(errors, request.input, input->notes);
    const Outcome<FileFormat> format =
        OutputFormat(request.output, request.format, PsfVersionOf(*input));
    if (!format) {
        return Fail(errors, format.Message());
    }
    Outcome<EncodedFont> encoded = Encode(input->font, *format, request.output);
    if (!encoded) {
        return Fail(errors, request.output.string() + ": " + encoded.Message());
    }
    if (format->gzipped) {
        encoded->bytes = korvelin::GzipBytes(encoded->bytes);
    }
    if (const Outcome<Done> written = WriteHostFile(request.output, encoded->bytes); !written) {
        return Fail(errors, written.Message());
    }
    PrintNotes(errors, request.output, encoded->notes);
    return 0;
}

}  // namespace fonttool
