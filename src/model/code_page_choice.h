// Naming one font of a code-page file: the FILE#CODEPAGE/HEIGHT form that the converter and the
// editor's command line take, and the finding of the font it names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/code_page_file.h"

namespace korvelin {

// "866/14": code page 866, 14 lines high; "866": code page 866, its first screen font.
struct CodePageFontChoice {
    std::uint16_t codePage = 0;
    std::optional<int> height;
};

// A file's name with the font it chooses: "EGA.CPI#866/14" is EGA.CPI's 8x14 font of code page
// 866; a name without "#" chooses nothing.
struct ChosenFileName {
    std::string fileName;
    std::optional<CodePageFontChoice> choice;
};

// The text after "#": a code page of 1 to 65535, then optionally "/" and a height of 1 to 32.
std::optional<CodePageFontChoice> ParseCodePageFontChoice(std::string_view text);

// Splits the name at its last "#" when what follows is a choice; any other name is the file's
// name whole.
ChosenFileName SplitChosenFileName(std::string_view name);

// The first of the file's fonts that the choice names.
std::optional<std::size_t> FindCodePageFont(const CodePageFile& file,
                                            const CodePageFontChoice& choice);

// "866/14": how the choice is written after "#".
std::string CodePageChoiceText(const CodePageFontChoice& choice);

}  // namespace korvelin
