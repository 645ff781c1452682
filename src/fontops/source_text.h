// The source text that the export writes: byte lists in assembler, Pascal or C syntax.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/font_image.h"

namespace korvelin {

// The values are the export dialog's syntax codes.
enum class SourceSyntax : std::uint16_t { Assembler = 0, Pascal = 1, C = 2 };

// The rectangle of sample cells exported, all four ends included.
struct SampleRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The body of the line for glyph `code`: rows 0..height - 1, top row first, then the glyph's full
// code, codeBase + code, in decimal and hexadecimal as a comment; the code base is that of the
// half of a 512-glyph font the image holds. Code 65 of an 8-line font in assembler syntax gives
// "db      00h,18h,3Ch,66h,7Eh,66h,66h,00h;  65 [41h]", code 44 of the upper half "...; 300
// [12Ch]".
std::string FormatGlyphLine(const FontImage& font, int code, CharHeight height, SourceSyntax syntax,
                            int codeBase);
// The body of the line for one row of sample codes, without a comment.
std::string FormatSampleLine(std::span<const std::uint8_t> codes, SourceSyntax syntax);

// A whole export file: four blanks, the body and CR LF for every line, nothing before the first
// line or after the last. Font: one line for each code first..first + count - 1, none for a
// count of 0 or less, named from `codeBase` on. Sample: one line for each row of the range,
// `text` holding rows of `rowLength` codes.
std::string FontSourceText(const FontImage& font, SourceSyntax syntax, CharHeight height, int first,
                           int count, int codeBase);
std::string SampleSourceText(std::span<const std::uint8_t> text, int rowLength, SourceSyntax syntax,
                             const SampleRange& range);

}  // namespace korvelin
