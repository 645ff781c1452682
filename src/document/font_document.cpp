/*
 * Holds the working font and leads its changes along one path. An edit of the glyphs, the height
 * or the Unicode table is first recorded in the history, then made, then the modified mark is
 * matched to the history and the listeners are told. A new document restarts the history instead,
 * and a save sets its saved state. Undo and redo have the history put the glyphs and the height
 * back, after which ShowRestored settles the table, the half, the block and the notice. Moving the
 * block or hiding the glyphs makes no step.
 */
#include "document/font_document.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/glyph_transforms.h"
#include "model/unicode_table_edit.h"

namespace korvelin {

namespace {

constexpr GlyphRange kWholeFont{0, kGlyphCount - 1};

// The remainder of a negative number is negative in C++, so 256 is added before the second one: -1
// gives 255, and 256 gives 0.
int WrapCode(int code) {
    return ((code % kGlyphCount) + kGlyphCount) % kGlyphCount;
}

CharHeight ValidHeight(CharHeight height) {
    return std::clamp(height, kMinCharHeight, kMaxCharHeight);
}

}  // namespace

void FontDocument::AddListener(DocumentListener& listener) {
    listeners_.push_back(&listener);
}

void FontDocument::RemoveListener(DocumentListener& listener) {
    std::erase(listeners_, &listener);
}

void FontDocument::EditGlyphs(int first, int last, const std::function<void(FontImage&)>& edit) {
    const int base = ShownHalfBase();
    // The history must see the halves before `edit` changes them. It counts in full codes: with
    // the upper half shown, glyph 65 is recorded as 321, while `edit` still finds it at 65. `edit`
    // must keep to first..last, since the history and the listeners hear of that range alone.
    history_.RecordEdit(halves_, base + first, base + last, block_);
    edit(ShownGlyphs());
    ShowEdit(first, last, false);
}

void FontDocument::DragGlyphs(int first, int last, const std::function<void(FontImage&)>& edit) {
    const int base = ShownHalfBase();
    history_.RecordDragMove(halves_, base + first, base + last, block_);
    edit(ShownGlyphs());
    ShowEdit(first, last, false);
}

void FontDocument::EndDrag() {
    history_.EndDrag();
}

void FontDocument::ChangeHeight(CharHeight height) {
    // Recorded while both halves and height_ still hold the old font; after the resize the cut
    // rows would be gone.
    history_.RecordHeightChange(halves_, glyphCount_, height_);
    height_ = ValidHeight(height);
    for (FontImage& half : halves_) {
        ResizeGlyphs(half, 0, height_);
    }
    buffer_.ClipRows(height_);
    // The result can be dropped here, because ShowWholeFont reports the name in any case.
    FollowHistory();
    ShowWholeFont();
}

void FontDocument::ReplaceFont(const FontImage& image, CharHeight height, DocumentState state) {
    halves_[0] = image;
    halves_[1].Clear();
    glyphCount_ = kGlyphCount;
    shownHalf_ = 0;
    // The glyphs are moved out of the extras, so that the document's halves are the one place
    // where they are edited. The glyph count must be settled before the character table is read
    // and the file's glyphs are taken, as both depend on it.
    if (state.consoleExtras && state.consoleExtras->upperGlyphs) {
        halves_[1] = *state.consoleExtras->upperGlyphs;
        state.consoleExtras->upperGlyphs.reset();
        glyphCount_ = kMaxGlyphCount;
    }
    height_ = ValidHeight(height);
    state_ = std::move(state);
    ReadCharacterTable();
    TakeFileGlyphs();
    history_.Restart(!state_.fontModified);
    ShowWholeFont(true);
}

void FontDocument::SwitchHalf() {
    if (HasUpperHalf()) {
        shownHalf_ = 1 - shownHalf_;
        ShowOtherHalf();
    }
}

void FontDocument::FillHalf(int half, const FontImage& image, CharHeight height) {
    // The whole font is recorded, not just the half being filled, because the resize below can cut
    // rows of the other half too.
    history_.RecordHeightChange(halves_, glyphCount_, height_);
    height_ = ValidHeight(height);
    halves_[static_cast<std::size_t>(half)] = image;
    for (FontImage& each : halves_) {
        ResizeGlyphs(each, 0, height_);
    }
    buffer_.ClipRows(height_);
    shownHalf_ = half;
    FollowHistory();
    ShowWholeFont(true);
}

void FontDocument::SetState(DocumentState state) {
    state_ = std::move(state);
    ReadCharacterTable();
    // A state that is still modified leaves the earlier copy of the file's glyphs in place, so
    // that the edited glyphs go on counting as changed.
    if (!state_.fontModified) {
        TakeFileGlyphs();
    }
    history_.SetSaved(!state_.fontModified);
    Notify({.glyphs = std::nullopt, .name = true});
}

void FontDocument::Undo() {
    if (const std::optional<RestoredStep> step = history_.Undo(halves_, height_)) {
        ShowRestored(*step);
    }
}

void FontDocument::Redo() {
    if (const std::optional<RestoredStep> step = history_.Redo(halves_, height_)) {
        ShowRestored(*step);
    }
}

int FontDocument::ShownGlyphCode() const {
    return ShownHalfBase() + Last();
}

void FontDocument::ReadCharacterTable() {
    if (!state_.consoleExtras || !state_.consoleExtras->AnnouncesUnicodeTable()) {
        characterTable_.reset();
        return;
    }
    characterTable_ = ReadFontUnicodeTable(*state_.consoleExtras, GlyphCount());
}

void FontDocument::ChangeUnicodeTable(int glyph, const UnicodeTable& table) {
    ConsoleFontExtras& extras =
        state_.consoleExtras ? *state_.consoleExtras : state_.consoleExtras.emplace();
    // The extras are recorded before PutUnicodeTable overwrites the table in them.
    history_.RecordTableChange(extras, glyph, block_);
    PutUnicodeTable(extras, table);
    // The table is read back from the extras rather than copied from `table`, so the views show
    // what was really stored.
    ReadCharacterTable();
    const bool markChanged = FollowHistory();
    Notify({.glyphs = std::nullopt, .name = markChanged, .characters = true});
}

void FontDocument::MoveCurrentChar(int code, bool keepAnchor) {
    // Wrapping can turn a block round: with the anchor kept at 250, code 260 becomes 4 and the
    // block is 4..250.
    block_.current = static_cast<std::int16_t>(WrapCode(code));
    if (!keepAnchor) {
        block_.anchor = block_.current;
    }
    Notify({.glyphs = std::nullopt, .block = true});
}

void FontDocument::SelectBlock(CharSelection block) {
    block_ = block;
    Notify({.glyphs = std::nullopt, .block = true});
}

bool FontDocument::GlyphChanged(int code) const {
    return fileGlyphs_.Differs(Font()[static_cast<std::size_t>(code)], ShownHalfBase() + code,
                               height_);
}

int FontDocument::ChangedGlyphs(int first, int last) const {
    int changed = 0;
    for (int code = first; code <= last; ++code) {
        changed += GlyphChanged(code) ? 1 : 0;
    }
    return changed;
}

void FontDocument::RevertBlock() {
    const int first = First();
    const int last = Last();
    if (ChangedGlyphs(first, last) == 0) {
        return;
    }
    EditGlyphs(first, last, [&](FontImage& font) {
        for (int code = first; code <= last; ++code) {
            GlyphSlot& slot = font[static_cast<std::size_t>(code)];
            const GlyphSlot& file = fileGlyphs_.Glyph(ShownHalfBase() + code);
            std::copy(file.begin(), file.begin() + height_, slot.begin());
            // The file's copy may be taller than the font is now, after a change of height. At
            // height 14, rows 0..13 come from the file and the rest are cleared.
            std::fill(slot.begin() + height_, slot.end(), std::uint8_t{0});
        }
    });
}

void FontDocument::CopyBlockToBuffer() {
    buffer_.CopyFrom(Font(), First(), Last());
}

void FontDocument::PasteBuffer(OverlayMode mode) {
    // Tested before EditGlyphs, which would record a step even if nothing changed.
    if (mode == OverlayMode::Cancelled || buffer_.Empty()) {
        return;
    }
    const int first = First();
    const int last = Last();
    EditGlyphs(first, last,
               [&](FontImage& font) { buffer_.LayOver(font, first, last, height_, mode); });
}

void FontDocument::ClipBufferRows(CharHeight height) {
    buffer_.ClipRows(height);
}

void FontDocument::SetGlyphsHidden(bool hidden) {
    glyphsHidden_ = hidden;
    Notify({.glyphs = std::nullopt, .glyphsShown = true});
}

// A listener may add or remove listeners while it is told; the ones added then hear of the next
// change only.
void FontDocument::Notify(const DocumentChange& change) {
    // The loop runs over a copy, since a listener that adds or removes others would invalidate
    // iterators into listeners_. The search then skips a listener removed meanwhile, which may no
    // longer exist.
    const std::vector<DocumentListener*> listeners = listeners_;
    for (DocumentListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            listener->DocumentChanged(change);
        }
    }
}

void FontDocument::ShowEdit(int first, int last, bool blockChanged) {
    const bool markChanged = FollowHistory();
    Notify({.glyphs = GlyphRange{first, last}, .block = blockChanged, .name = markChanged});
}

void FontDocument::ShowWholeFont(bool halfShown) {
    block_ = {};
    Notify({.glyphs = kWholeFont, .height = true, .block = true, .name = true, .half = halfShown});
}

void FontDocument::ShowOtherHalf() {
    Notify({.glyphs = kWholeFont, .block = true, .name = true, .half = true});
}

void FontDocument::ShowRestored(const RestoredStep& step) {
    if (step.tableChanged) {
        // The extras are traded before the half is checked, so the table is in place whichever
        // half the step belongs to.
        history_.TradeTable(state_.consoleExtras);
        ReadCharacterTable();
        // On true the listeners have been told already, and a second notice would break the rule
        // of one for each change.
        if (ShowStepInItsHalf(step)) {
            return;
        }
        const bool blockChanged = block_ != step.block;
        block_ = step.block;
        const bool markChanged = FollowHistory();
        Notify({.glyphs = std::nullopt,
                .block = blockChanged,
                .name = markChanged,
                .characters = true});
        return;
    }
    if (step.heightChanged) {
        // As after F4, the internal buffer keeps no rows that the height hides.
        buffer_.ClipRows(height_);
        FollowHistory();
        ShowWholeFont();
        return;
    }
    if (ShowStepInItsHalf(step)) {
        return;
    }
    // Mostly the step was made on the block the table shows now: the views that show the block
    // need not draw it again, and an undo costs what its edit did.
    const bool blockChanged = block_ != step.block;
    block_ = step.block;
    // The step counts in full codes and the listeners in codes of the half shown: step 300..310 in
    // the upper half is reported as 44..54.
    const int base = ShownHalfBase();
    ShowEdit(step.first - base, step.last - base, blockChanged);
}

// The user sees the step's half before the step itself, whose glyphs or table are in place
// already; nothing to do when that half is shown.
bool FontDocument::ShowStepInItsHalf(const RestoredStep& step) {
    // The first code decides for the whole step, which works because an edit's range lies within
    // one half.
    const int half = HalfOf(step.first);
    if (half == shownHalf_) {
        return false;
    }
    shownHalf_ = half;
    block_ = step.block;
    FollowHistory();
    ShowOtherHalf();
    return true;
}

FontImage& FontDocument::ShownGlyphs() {
    return halves_[static_cast<std::size_t>(shownHalf_)];
}

void FontDocument::TakeFileGlyphs() {
    // A font of 256 glyphs passes no upper half, so codes from 256 on must not be asked of the
    // copy.
    fileGlyphs_.Take(halves_[0], HasUpperHalf() ? std::optional(halves_[1]) : std::nullopt);
}

bool FontDocument::FollowHistory() {
    // The mark is derived from the history, not set by each edit, so undoing back to the saved
    // state clears it. True is returned just when it flips, which lets an ordinary edit leave the
    // name undrawn.
    const bool modified = !history_.AtSavedState();
    if (modified == state_.fontModified) {
        return false;
    }
    state_.fontModified = modified;
    return true;
}

}  // namespace korvelin
