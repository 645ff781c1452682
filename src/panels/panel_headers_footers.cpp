// The footers under the three panels: each panel's hot key and the codes the user works on.
#include <cstdint>
#include <string>

#include "app/application_views.h"
#include "app/text_utilities.h"
#include "panels/glyph_editor_view.h"
#include "panels/panel_headers.h"
#include "panels/panel_headers_line.h"
#include "panels/sample_text_view.h"
#include "platform/pc/cp866.h"

namespace korvelin {

using namespace cp866::literals;

TableFooter::TableFooter(tk::Rect bounds) : View(bounds) {
    Views().tableFooter = this;
}

TableFooter::~TableFooter() {
    Views().tableFooter = nullptr;
}

void TableFooter::Draw() {
    HeaderLine line(*this, kHeaderColor2);
    if (const GlyphEditorView* editor = Views().editor; editor != nullptr) {
        std::string codes = FormatCharCode(editor->First());
        if (editor->Last() != editor->First()) {
            codes += ".." + FormatCharCode(editor->Last());
        }
        line.PutHighlightedRight(codes, kHeaderColor2, kHeaderColor1);
    }
    line.Put(0, "Alt-1", kHeaderColor2);
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette TableFooter::GetPalette() const {
    return kFooterPalette;
}

EditorFooter::EditorFooter(tk::Rect bounds) : View(bounds) {
    Views().editorFooter = this;
}

EditorFooter::~EditorFooter() {
    Views().editorFooter = nullptr;
}

void EditorFooter::Draw() {
    HeaderLine line(*this, kHeaderColor2);
    if (const GlyphEditorView* editor = Views().editor; editor != nullptr) {
        const int length = editor->Last() - editor->First() + 1;
        const std::string block = length == 1
                                      ? std::string("Символ"_866)
                                      : std::string("Блок ("_866) + LongToText(length, 0) + ")";
        line.PutRight(block, kHeaderColor1);
    }
    line.Put(0, "Alt-2", kHeaderColor2);
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette EditorFooter::GetPalette() const {
    return kFooterPalette;
}

SampleFooter::SampleFooter(tk::Rect bounds) : View(bounds) {
    Views().sampleFooter = this;
}

SampleFooter::~SampleFooter() {
    Views().sampleFooter = nullptr;
}

void SampleFooter::Draw() {
    HeaderLine line(*this, kHeaderColor1);
    // The code under the sample cursor is shown only while the user works in the sample text.
    if (const SampleTextView* sample = Views().sample;
        sample != nullptr && sample->GetState(tk::ViewState::Focused)) {
        const std::uint8_t code = sample->CodeUnderCursor();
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
