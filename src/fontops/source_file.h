// Export files: the source text of the font or the sample, written whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "fontops/source_text.h"
#include "model/font_image.h"
#include "platform/dos/dos.h"

namespace korvelin {

// Each writes its whole text to a new file beside `name` and puts it in place only once every
// byte is written, so a failed export leaves a file that was there as it was; true when the new
// file is in place. An existing file is replaced completely, keeping its permissions.

// The lines of the glyphs first..first + count - 1, `height` rows each, named from `codeBase` on
// (the half of a 512-glyph font that `font` holds).
[[nodiscard]] bool WriteFontSource(dos::Dos& dos, std::string_view name, const FontImage& font,
                                   SourceSyntax syntax, CharHeight height, int first, int count,
                                   int codeBase);
// The lines of the rows of `range` of the sample text, whose rows are `rowLength` codes long.
[[nodiscard]] bool WriteSampleSource(dos::Dos& dos, std::string_view name,
                                     std::span<const std::uint8_t> text, int rowLength,
                                     SourceSyntax syntax, const SampleRange& range);

}  // namespace korvelin
