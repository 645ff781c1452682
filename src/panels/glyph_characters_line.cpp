/*
 * Builds one line of text from a glyph's code points and sequences. Each becomes an entry of its
 * own first; the entries are then joined with blanks, and if the result is too long, as many
 * leading entries are kept as fit. The text is in code page 866, one byte to a character, so the
 * size of a string is also its width on the screen.
 */
#include "panels/glyph_characters_line.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "model/code_point_list.h"
#include "model/file_names.h"
#include "platform/pc/cp866.h"
#include "video/interface_glyphs.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

constexpr std::uint8_t kFirstShownByte = 0x21;
constexpr std::uint8_t kDeleteByte = 0x7F;
constexpr std::uint8_t kNoBreakSpaceByte = 0xFF;

// The interface font draws the byte as the character: a graphic character of code page 866 that
// none of the program's own glyphs replaced (the blanks would show nothing).
bool ShownInInterfaceFont(std::uint8_t byte) {
    const bool interfaceGlyph =
        byte >= kFirstInterfaceGlyph && byte < kFirstInterfaceGlyph + kInterfaceGlyphCount;
    return byte >= kFirstShownByte && byte != kDeleteByte && byte != kNoBreakSpaceByte &&
           !interfaceGlyph;
}

std::string CodePointEntry(char32_t codePoint) {
    std::string entry = CodePointText(codePoint);
    const std::optional<std::uint8_t> byte = cp866::FromCodePoint(codePoint);
    // The way back must give the same code point, or the byte would show a character other than
    // the one named.
    if (byte && cp866::ToCodePoint(*byte) == codePoint && ShownInInterfaceFont(*byte)) {
        entry += ' ';
        entry += static_cast<char>(*byte);
    }
    return entry;
}

std::vector<std::string> Entries(const GlyphCharacters& characters) {
    std::vector<std::string> entries;
    for (const char32_t c : characters.codePoints) {
        entries.push_back(CodePointEntry(c));
    }
    for (const std::vector<char32_t>& sequence : characters.sequences) {
        entries.push_back(CodePointListText({{}, {sequence}}));
    }
    return entries;
}

}  // namespace

std::string GlyphCharactersLine(const GlyphCharacters& characters, std::size_t room) {
    const std::vector<std::string> entries = Entries(characters);
    if (entries.empty()) {
        return FitToWidth("U+ нет"_866, room);
    }
    std::string whole;
    for (const std::string& entry : entries) {
        whole += (whole.empty() ? "" : " ") + entry;
    }
    if (whole.size() <= room) {
        return whole;
    }
    // Room is left for a blank and the mark after the entries kept.
    std::string cut;
    for (const std::string& entry : entries) {
        const std::string longer = cut + (cut.empty() ? "" : " ") + entry;
        // The 2 is the blank and the mark. With room 10, "U+0410 А" takes 8 and just fits, and the
        // finished line fills all 10.
        if (longer.size() + 2 > room) {
            break;
        }
        cut = longer;
    }
    // Not even the first entry fits beside the mark, so that entry alone is shortened to the room.
    if (cut.empty()) {
        return FitToWidth(entries.front(), room);
    }
    return cut + ' ' + kCutMark;
}

}  // namespace korvelin
