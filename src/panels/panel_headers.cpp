#include "panels/panel_headers.h"

#include <algorithm>
#include <cstdint>

#include "document/font_document.h"
#include "model/file_names.h"
#include "panels/panel_headers_line.h"
#include "platform/pc/cp866.h"
#include "ui/text_utilities.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

// A font read from the adapter at start has no file name.
constexpr std::string_view kAdapterSource = "BIOS";
// Character 15 from the interface font: the working font has changes that no file holds.
constexpr std::uint8_t kModifiedMark = 15;
constexpr int kModifiedMarkColumn = 1;
// The headers' texts end one column before the edge.
constexpr int kHeaderMargin = 1;
// The name of the font's file stands right of the modified mark and a blank.
constexpr int kSourceNameLeft = kModifiedMarkColumn + 2;

std::size_t NameRoom(const tk::View& header) {
    return static_cast<std::size_t>(std::max(header.Width() - kSourceNameLeft - kHeaderMargin, 0));
}

// " 866 8x14" after the name of a code-page file: which of its fonts is loaded.
std::string CodePageFontText(const DocumentState& state) {
    if (state.fileFormat.kind != FontFormat::CodePage || !state.consoleExtras ||
        !state.consoleExtras->codePagePlace) {
        return {};
    }
    const CodePageFont& place = *state.consoleExtras->codePagePlace;
    return " " + LongToText(place.codePage, 0) + " " + LongToText(place.width, 0) + "x" +
           LongToText(place.height, 0);
}

// " 256-511" after the name while the upper half of a font of 512 glyphs is shown; the first
// half, which every font has, goes without a mark as it always did.
std::string HalfText(const FontDocument& document) {
    const int base = document.ShownHalfBase();
    if (base == 0) {
        return {};
    }
    return " " + LongToText(base, 0) + "-" + LongToText(base + kGlyphCount - 1, 0);
}

// The name cut to the room the half's mark leaves, then the mark, so that the mark always shows.
std::string NameWithHalf(const tk::View& header, const std::string& name,
                         const FontDocument& document) {
    const std::string half = HalfText(document);
    const std::size_t room = NameRoom(header);
    return FitToWidth(name, room > half.size() ? room - half.size() : 0) + half;
}

}  // namespace

std::string FormatCharCode(int code) {
    return "#~" + LongToText(code, 0) + " ~[~" + GlyphCodeHex(code) + "~h]";
}

FontSourceHeader::FontSourceHeader(tk::Rect bounds, FontDocument& document, dos::Dos& dos)
    : DocumentView(bounds, document), dos_(dos) {}

void FontSourceHeader::DocumentChanged(const DocumentChange& change) {
    if (change.name) {
        DrawView();
    }
}

void FontSourceHeader::Draw() {
    HeaderLine line(*this, kHeaderColor1);
    const std::string& fileName = Document().FontFileName();
    if (fileName.empty()) {
        line.PutRight(kAdapterSource, kHeaderColor2, kHeaderMargin);
    } else if (fileName.front() == kExtractedMark) {
        const std::string source = ShortFileName(dos_, fileName.substr(1));
        line.PutRight(NameWithHalf(*this, std::string("Вытяжка из "_866) + source, Document()),
                      kHeaderColor2, kHeaderMargin);
    } else {
        const std::string source =
            ShortFileName(dos_, fileName) + CodePageFontText(Document().State());
        line.PutRight(NameWithHalf(*this, source, Document()), kHeaderColor1, kHeaderMargin);
    }
    if (Document().FontModified()) {
        line.PutCharacter(kModifiedMarkColumn, kModifiedMark, kHeaderColor2);
    }
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette FontSourceHeader::GetPalette() const {
    return kHeaderPalette;
}

FontHeightHeader::FontHeightHeader(tk::Rect bounds, FontDocument& document)
    : DocumentView(bounds, document) {}

void FontHeightHeader::DocumentChanged(const DocumentChange& change) {
    // The current glyph's mark follows the glyphs, the current character and a save.
    if (change.height || change.glyphs || change.block || change.name) {
        DrawView();
    }
}

void FontHeightHeader::Draw() {
    HeaderLine line(*this, kHeaderColor1);
    line.PutRight("8x" + LongToText(Document().Height(), 0), kHeaderColor1, kHeaderMargin);
    if (Document().GlyphChanged(Document().Block().current)) {
        line.Put(kHeaderMargin, "изменён"_866, kHeaderColor2);
    }
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette FontHeightHeader::GetPalette() const {
    return kHeaderPalette;
}

SampleTitleHeader::SampleTitleHeader(tk::Rect bounds) : View(bounds) {}

void SampleTitleHeader::Draw() {
    HeaderLine line(*this, kHeaderColor1);
    line.PutRight("ПРОБА"_866, kHeaderColor2, kHeaderMargin);
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette SampleTitleHeader::GetPalette() const {
    return kHeaderPalette;
}

}  // namespace korvelin
