// The converter's commands, each giving the process's exit code, and the writing of a font they
// share.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "code_page_input.h"
#include "model/console_font.h"
#include "model/font_format.h"

namespace fonttool {

inline constexpr int kFileError = 1;

// Prints the file's format, glyph count, glyph size and whether it has a Unicode table, and with
// `unicode` the table, a line for each glyph that stands for a character; of a code-page file,
// its layout and every font it holds.
int RunInfo(const std::filesystem::path& path, bool unicode, std::ostream& out,
            std::ostream& errors);

struct ConvertRequest {
    std::filesystem::path input;
    std::filesystem::path output;
    // The font taken from a code-page file input.
    FontChoice choice;
    // From --to; otherwise the output's name decides.
    std::optional<korvelin::FontFormat> format;
};

// Writes the input font in the output's format; notes on what that format cannot keep go to
// `errors` too, without failing.
int RunConvert(const ConvertRequest& request, std::ostream& errors);

// Writes the font to `output` in the format `chosen` names, or else the name's extension (PSF in
// `psfVersion`); notes on what that format cannot keep go to `errors`. 0, or kFileError with the
// reason on `errors`.
int WriteFontFile(const korvelin::ConsoleFont& font, const std::filesystem::path& output,
                  std::optional<korvelin::FontFormat> chosen, korvelin::PsfVersion psfVersion,
                  std::ostream& errors);

}  // namespace fonttool
