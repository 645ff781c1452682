// The footers under the three panels: each panel's hot key and the codes the user works on.
#include <cstdint>
#include <string>

#include "document/font_document.h"
#include "panels/panel_headers.h"
#include "panels/panel_headers_line.h"
#include "panels/sample_text_view.h"
#include "platform/pc/cp866.h"
#include "ui/text_utilities.h"

namespace korvelin {

using namespace cp866::literals;

TableFooter::TableFooter(tk::Rect bounds, FontDocument& document)
    : DocumentView(bounds, document) {}

void TableFooter::DocumentChanged(const DocumentChange& change) {
    if (change.block) {
        DrawView();
    }
}

void TableFooter::Draw() {
    HeaderLine line(*this, kHeaderColor2);
    const int first = Document().First();
    const int last = Document().Last();
    std::string codes = FormatCharCode(first);
    if (last != first) {
        codes += ".." + FormatCharCode(last);
    }
    line.PutHighlightedRight(codes, kHeaderColor2, kHeaderColor1);
    line.Put(0, "Alt-1", kHeaderColor2);
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette TableFooter::GetPalette() const {
    return kFooterPalette;
}

EditorFooter::EditorFooter(tk::Rect bounds, FontDocument& document)
    : DocumentView(bounds, document) {}

void EditorFooter::DocumentChanged(const DocumentChange& change) {
    if (change.block) {
        DrawView();
    }
}

void EditorFooter::Draw() {
    HeaderLine line(*this, kHeaderColor2);
    const int length = Document().Last() - Document().First() + 1;
    const std::string block = length == 1 ? std::string("Символ"_866)
                                          : std::string("Блок ("_866) + LongToText(length, 0) + ")";
    line.PutRight(block, kHeaderColor1);
    line.Put(0, "Alt-2", kHeaderColor2);
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette EditorFooter::GetPalette() const {
    return kFooterPalette;
}

SampleFooter::SampleFooter(tk::Rect bounds, const SampleTextView& sample)
    : View(bounds), sample_(sample) {}

void SampleFooter::Draw() {
    HeaderLine line(*this, kHeaderColor1);
    // The code under the sample cursor is shown only while the user works in the sample text.
    if (sample_.GetState(tk::ViewState::Focused)) {
        const std::uint8_t code = sample_.CodeUnderCursor();
        line.PutHighlightedRight("~" + LongToText(code, 0) + "~ [~" + ByteToHex(code) + "~h]",
                                 kHeaderColor2, kHeaderColor1);
    }
    line.Put(0, "Alt-3", kHeaderColor2);
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette SampleFooter::GetPalette() const {
    return kFooterPalette;
}

}  // namespace korvelin
