// The footers under the three panels: each panel's hot key and the codes the user works on.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/font_document.h"
#include "panels/glyph_characters_line.h"
#include "panels/panel_headers.h"
#include "panels/panel_headers_line.h"
#include "panels/sample_text_view.h"
#include "platform/pc/cp866.h"
#include "ui/text_utilities.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

// "#~65~": a code in decimal only, the number marked for highlighting.
std::string DecimalCharCode(int code) {
    return "#~" + LongToText(code, 0) + "~";
}

// The columns a text with highlight marks takes.
std::size_t ShownWidth(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), '~'));
}

constexpr std::string_view kEditorHotKey = "Alt-2";
constexpr std::string_view kSingleGlyphWord = "Символ"_866;

// The characters the glyph the editor shows stands for; nothing for a font without a table. The
// table counts the glyphs by their full codes, over both halves of a 512-glyph font, which the
// document holds itself.
std::optional<GlyphCharacters> ShownGlyphCharacters(const FontDocument& document) {
    const std::optional<UnicodeTableReading>& table = document.CharacterTable();
    if (!table) {
        return std::nullopt;
    }
    return table->table[static_cast<std::size_t>(document.ShownGlyphCode())];
}

}  // namespace

TableFooter::TableFooter(tk::Rect bounds, FontDocument& document)
    : DocumentView(bounds, document) {}

void TableFooter::DocumentChanged(const DocumentChange& change) {
    // The count of changed glyphs follows the glyphs and a save.
    if (change.block || change.glyphs || change.name) {
        DrawView();
    }
}

void TableFooter::Draw() {
    HeaderLine line(*this, kHeaderColor2);
    const int first = Document().ShownHalfBase() + Document().First();
    const int last = Document().ShownHalfBase() + Document().Last();
    std::string codes = FormatCharCode(first);
    if (last != first) {
        codes += ".." + FormatCharCode(last);
    }
    // With a block, the count of its changed glyphs stands in the hot key's place; the codes lose
    // their hexadecimal form where both would not fit.
    const int changed =
        first == last ? 0 : Document().ChangedGlyphs(Document().First(), Document().Last());
    const std::string left =
        changed > 0 ? std::string("изменено "_866) + LongToText(changed, 0) : "Alt-1";
    if (left.size() + 1 + ShownWidth(codes) > static_cast<std::size_t>(Width())) {
        codes = DecimalCharCode(first) + ".." + DecimalCharCode(last);
    }
    line.PutHighlightedRight(codes, kHeaderColor2, kHeaderColor1);
    line.Put(0, left, kHeaderColor2);
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette TableFooter::GetPalette() const {
    return kFooterPalette;
}

EditorFooter::EditorFooter(tk::Rect bounds, FontDocument& document)
    : DocumentView(bounds, document) {}

void EditorFooter::DocumentChanged(const DocumentChange& change) {
    if (change.block || change.name || change.characters) {
        DrawView();
    }
}

// A single glyph of a font with a Unicode table shows the characters it stands for in place of
// "Символ", in the room right of the hot key and a blank.
void EditorFooter::Draw() {
    HeaderLine line(*this, kHeaderColor2);
    const int length = Document().Last() - Document().First() + 1;
    std::string text(kSingleGlyphWord);
    if (length > 1) {
        text = std::string("Блок ("_866) + LongToText(length, 0) + ")";
    } else if (const std::optional<GlyphCharacters> characters = ShownGlyphCharacters(Document())) {
        const int room = Width() - static_cast<int>(kEditorHotKey.size()) - 1;
        text = GlyphCharactersLine(*characters, static_cast<std::size_t>(std::max(room, 0)));
    }
    line.PutRight(text, kHeaderColor1);
    line.Put(0, kEditorHotKey, kHeaderColor2);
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
        const int code = sample_.GlyphUnderCursor();
        line.PutHighlightedRight("~" + LongToText(code, 0) + "~ [~" + GlyphCodeHex(code) + "~h]",
                                 kHeaderColor2, kHeaderColor1);
    }
    line.Put(0, "Alt-3", kHeaderColor2);
    WriteLine(0, 0, Width(), Height(), line.Buffer());
}

tk::Palette SampleFooter::GetPalette() const {
    return kFooterPalette;
}

}  // namespace korvelin
