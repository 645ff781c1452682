#include "panels/panel_headers.h"

#include <algorithm>
#include <cstdint>

#include "app/application_views.h"
#include "app/text_utilities.h"
#include "fontops/font_workspace.h"
#include "model/file_names.h"
#include "panels/glyph_editor_view.h"
#include "panels/panel_headers_line.h"
#include "platform/pc/cp866.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

// A font read from the adapter at start has no file name.
constexpr std::string_view kAdapterSource = "BIOS";
// FontFileName of an extracted font: this mark, then the name of the file it came from.
constexpr char kExtractedMark = '+';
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

}  // namespace

std::string FormatCharCode(int code) {
    const auto byte = static_cast<std::uint8_t>(code);
    return "#~" + LongToText(code, 0) + " ~[~" + ByteToHex(byte) + "~h]";
}

FontSourceHeader::FontSourceHeader(tk::Rect bounds) : View(bounds) {
    Views().fontSourceHeader = this;
}

FontSourceHeader::~FontSourceHeader() {
    Views().fontSourceHeader = nullptr;
}

void FontSourceHeader::Draw() {
    HeaderLine line(*this, kHeaderColor1);
    const FontWorkspace* workspace = Views().workspace;
    if (workspace != nullptr) {
        const std::string& fileName = workspace->FontFileName();
        if (fileName.empty()) {
            line.PutRight(kAdapterSource, kHeaderColor2, kHeaderMargin);
        } else if (fileName.front() == kExtractedMark) {
            const std::string source = ShortFileName(*Views().dos, fileName.substr(1));
            line.PutRight(FitToWidth(std::string("Вытяжка из "_866) + source, NameRoom(*this)),
                          kHeaderColor2, kHeaderMargin);
        } else {
            line.PutRight(FitToWidth(ShortFileName(*Views().dos, fileName), NameRoom(*this)),
                          kHeaderColor1, kHeaderMargin);
        }
        if (workspace->FontModified()) {
            line.PutCharacter(kModifiedMarkColumn, kModifiedMark, kHeaderColor2);
        }
    }
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette FontSourceHeader::GetPalette() const {
    return kHeaderPalette;
}

FontHeightHeader::FontHeightHeader(tk::Rect bounds) : View(bounds) {
    Views().fontHeightHeader = this;
}

FontHeightHeader::~FontHeightHeader() {
    Views().fontHeightHeader = nullptr;
}

void FontHeightHeader::Draw() {
    HeaderLine line(*this, kHeaderColor1);
    if (const GlyphEditorView* editor = Views().editor; editor != nullptr) {
        line.PutRight("8x" + LongToText(editor->Height(), 0), kHeaderColor1, kHeaderMargin);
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
