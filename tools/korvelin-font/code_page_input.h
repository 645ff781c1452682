// Code-page files as the converter's input: which of their fonts a command takes, and what info
// lists of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>

#include "model/code_page_choice.h"
#include "model/console_font.h"
#include "outcome.h"

namespace fonttool {

// Which font of a code-page file the command line chose: by FILE#CODEPAGE/HEIGHT, by --font N
// (from 1, in the order info lists them), or none.
struct FontChoice {
    std::optional<korvelin::CodePageFontChoice> named;
    std::optional<int> number;

    bool Chosen() const { return named || number; }
};

// An input as the command line names it: the file, and the font a "#" after its name chooses.
// A file whose whole name holds a "#" is that file.
struct InputName {
    std::filesystem::path path;
    std::optional<korvelin::CodePageFontChoice> named;
};
InputName SplitInputName(const std::string& word);

// Whether the file is to be read as a code-page file: it starts as one does, or its name ends
// in .cpx, the compressed form.
bool IsCodePageInput(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The chosen font, or the only one; refused with a message naming the file for a damaged or
// compressed file, a choice that names no font, several fonts and no choice, and a font the
// editor cannot take.
Outcome<korvelin::ConsoleFont> ReadCodePageFont(const std::filesystem::path& path,
                                                std::span<const std::uint8_t> bytes,
                                                const FontChoice& choice);

// The layout and every screen font, one a line in the file's order:
//   "format: code-page file (FONT)", "fonts: 2", "1: 437  8x16  EGA  256 glyphs", ...
// with ", not editable" after a font the converter refuses.
Outcome<Done> PrintCodePageInfo(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes, std::ostream& out);

}  // namespace fonttool
