#include "fontops/source_text.h"

#include <string_view>
#include <utility>

#include "ui/text_utilities.h"

namespace korvelin {

namespace {

constexpr std::string_view kIndent = "    ";
constexpr std::string_view kLineEnd = "\r\n";
// "db" and six blanks, so that the bytes start in the assembler's operand column.
constexpr std::string_view kDefineBytes = "db      ";
constexpr std::uint8_t kCodeColumns = 3;

// The item each byte becomes in a list of the syntax.
std::string FontByteItem(std::uint8_t value, SourceSyntax syntax) {
    if (syntax == SourceSyntax::Assembler) {
        return ByteToHex(value) + "h,";
    }
    if (syntax == SourceSyntax::Pascal) {
        return "$" + ByteToHex(value) + ",";
    }
    return "\\x" + ByteToHex(value);
}

// A sample row in Pascal is one string of character constants, so its items have no commas.
std::string SampleByteItem(std::uint8_t value, SourceSyntax syntax) {
    return syntax == SourceSyntax::Pascal ? "#$" + ByteToHex(value) : FontByteItem(value, syntax);
}

// The code right-aligned in three columns, then its hexadecimal form: "  0 [00h]", "255 [FFh]",
// "300 [12Ch]".
std::string CodeComment(int code) {
    return LongToText(code, kCodeColumns) + " [" + GlyphCodeHex(code) + "h]";
}

// An assembler byte list never ends in a comma.
std::string WithoutLastComma(std::string items) {
    if (!items.empty()) {
        items.pop_back();
    }
    return items;
}

void AppendLine(std::string& text, std::string_view body) {
    text += kIndent;
    text += body;
    text += kLineEnd;
}

}  // namespace

std::string FormatGlyphLine(const FontImage& font, int code, CharHeight height, SourceSyntax syntax,
                            int codeBase) {
    const GlyphSlot& slot = font[static_cast<std::size_t>(code)];
    std::string items;
    for (int row = 0; row < height; ++row) {
        items += FontByteItem(slot[static_cast<std::size_t>(row)], syntax);
    }
    const std::string comment = CodeComment(codeBase + code);
    if (syntax == SourceSyntax::Assembler) {
        return std::string(kDefineBytes) + WithoutLastComma(std::move(items)) + "; " + comment;
    }
    if (syntax == SourceSyntax::Pascal) {
        return items + " { " + comment + " }";
    }
    return "\"" + items + "\" /* " + comment + " */";
}

std::string FormatSampleLine(std::span<const std::uint8_t> codes, SourceSyntax syntax) {
    std::string items;
    for (const std::uint8_t code : codes) {
        items += SampleByteItem(code, syntax);
    }
    if (syntax == SourceSyntax::Assembler) {
        return std::string(kDefineBytes) + WithoutLastComma(std::move(items)) + ";";
    }
    if (syntax == SourceSyntax::Pascal) {
        return items + ",";
    }
    return "\"" + items + "\"";
}

std::string FontSourceText(const FontImage& font, SourceSyntax syntax, CharHeight height, int first,
                           int count, int codeBase) {
    std::string text;
    for (int code = first; code < first + count; ++code) {
        AppendLine(text, FormatGlyphLine(font, code, height, syntax, codeBase));
    }
    return text;
}

std::string SampleSourceText(std::span<const std::uint8_t> text, int rowLength, SourceSyntax syntax,
                             const SampleRange& range) {
    std::string source;
    const auto columns = static_cast<std::size_t>(range.right - range.left + 1);
    for (int row = range.top; row <= range.bottom; ++row) {
        const auto start = static_cast<std::size_t>(row * rowLength + range.left);
        AppendLine(source, FormatSampleLine(text.subspan(start, columns), syntax));
    }
    return source;
}

}  // namespace korvelin
