/*
 * Turns glyphs or sample rows into source text and writes it to disk. Each export builds its
 * complete text in memory before the file is touched, and both share one replacing write.
 */
#include "fontops/source_file.h"

#include <string>

namespace korvelin {

namespace {

bool ReplaceWithText(dos::Dos& dos, std::string_view name, const std::string& text) {
    // The span borrows the string's bytes without the closing null; a glyph count of 0 gives an
    // empty span.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return dos.LongReplaceFile(name, std::span(bytes, text.size())).Ok();
}

}  // namespace

bool WriteFontSource(dos::Dos& dos, std::string_view name, const FontImage& font,
                     SourceSyntax syntax, CharHeight height, int first, int count, int codeBase) {
    return ReplaceWithText(dos, name, FontSourceText(font, syntax, height, first, count, codeBase));
}

bool WriteSampleSource(dos::Dos& dos, std::string_view name, std::span<const std::uint8_t> text,
                       int rowLength, SourceSyntax syntax, const SampleRange& range) {
    return ReplaceWithText(dos, name, SampleSourceText(text, rowLength, syntax, range));
}

}  // namespace korvelin
