// The font document: the working font with its height, the block, the document state, the undo
// history and the internal buffer, and the one path by which any of them changes.
#pragma once

#include <functional>
#include <vector>

#include "document/char_selection.h"
#include "document/document_listener.h"
#include "document/document_state.h"
#include "document/file_glyphs.h"
#include "document/font_halves.h"
#include "document/font_history.h"
#include "document/glyph_buffer.h"
#include "model/font_image.h"
#include "model/psf_unicode_table.h"

namespace korvelin {

// A console font may have 512 glyphs, of which one half at a time is shown: Font(), the block,
// the edits and bank 0 all work on that half, with codes 0..255 in it; ShownHalfBase() turns them
// into the glyph's full code. The height, the history and the modified mark cover both halves.
//
// Every change goes through a member here, which changes the state and then tells each listener
// once what changed; bank 0 of the adapter is one of those listeners, the panels, the headers
// and the footers are the others. Each change of the glyphs or the height but a new document is
// a step of the history, and the modified mark follows that history: it is clear exactly while
// the font is as it was last saved or loaded.
class FontDocument {
  public:
    FontDocument() = default;
    FontDocument(const FontDocument&) = delete;
    FontDocument& operator=(const FontDocument&) = delete;

    // The glyphs of the half shown.
    const FontImage& Font() const { return halves_[static_cast<std::size_t>(shownHalf_)]; }
    // Glyphs 0..255, and of a font of 512 glyphs 256..511 (zero in a font of 256).
    const FontImage& LowerGlyphs() const { return halves_[0]; }
    const FontImage& UpperGlyphs() const { return halves_[1]; }
    // 256 or 512.
    int GlyphCount() const { return glyphCount_; }
    bool HasUpperHalf() const { return glyphCount_ == kMaxGlyphCount; }
    // The full code of the shown half's code 0: 0, or 256 while glyphs 256..511 are shown.
    int ShownHalfBase() const { return HalfBase(shownHalf_); }
    CharHeight Height() const { return height_; }
    const CharSelection& Block() const { return block_; }
    int First() const { return block_.First(); }
    int Last() const { return block_.Last(); }
    const DocumentState& State() const { return state_; }
    const std::string& FontFileName() const { return state_.fontFileName; }
    bool FontModified() const { return state_.fontModified; }
    const GlyphBuffer& Buffer() const { return buffer_; }
    const FontHistory& History() const { return history_; }
    // Whether the glyph `code` (0..255) of the half shown differs in the rows in use from the
    // file's, as it was last loaded or saved (an extracted font: as taken; the adapter's: as the
    // program found it).
    bool GlyphChanged(int code) const;
    // How many of the glyphs first..last differ from the file's.
    int ChangedGlyphs(int first, int last) const;
    // Bank 0 holds something else (the extraction's candidate): the table and the sample text
    // show placeholders instead of its characters.
    bool GlyphsHidden() const { return glyphsHidden_; }
    // The full code (0..511) of the glyph the editor shows, the block's last.
    int ShownGlyphCode() const;
    // The font's Unicode table read as far as it is valid, an entry for each glyph; nothing for a
    // font without one. Read once for each change of the table, since the footers show it at
    // every move.
    const std::optional<UnicodeTableReading>& CharacterTable() const { return characterTable_; }

    // A listener stays registered until it is removed; it must be removed before it goes.
    void AddListener(DocumentListener& listener);
    void RemoveListener(DocumentListener& listener);

    // An edit of the glyphs first..last (inclusive): `edit` changes the image.
    void EditGlyphs(int first, int last, const std::function<void(FontImage&)>& edit);
    // As EditGlyphs for one move of a Shift drag: all the moves of one drag are one step, up to
    // EndDrag, which the application calls when the last Shift key goes up.
    void DragGlyphs(int first, int last, const std::function<void(FontImage&)>& edit);
    void EndDrag();
    // F4: every glyph is cut or extended at the bottom to `height` (rows below a lower height are
    // lost for good), the buffer keeps no rows the height hides, and the block collapses to code
    // 0, as one step. The name stays.
    void ChangeHeight(CharHeight height);
    // A new document (a load, an extraction): the image and the height are taken whole, also as
    // the file's glyphs, the block collapses to code 0, the lower half is shown and the history
    // starts afresh. Glyphs 256..511 that the state's console extras hold make the font one of
    // 512 glyphs and move into the document; without them it has 256.
    void ReplaceFont(const FontImage& image, CharHeight height, DocumentState state);
    // Of a font of 512 glyphs, the other half is shown, with the block where it was; a font of
    // 256 glyphs stays as it is.
    void SwitchHalf();
    // Of a font of 512 glyphs, the half 0 or 1 becomes `image` (a taken extraction) and is shown;
    // the font takes `height`, the other half cut or extended at the bottom as F4 does, the block
    // collapses to code 0 and the name stays. It is one step of the history, which an undo takes
    // back whole, the height too.
    void FillHalf(int half, const FontImage& image, CharHeight height);
    // The document state alone changes (a save). An unmodified state becomes the one at which
    // undo and redo clear the mark, and its glyphs the file's.
    void SetState(DocumentState state);
    // The last step is taken back, or the last one taken back is made again, with the block it
    // was made in, in its half, which is shown first; a step over a height change collapses the
    // block as F4 does. With nothing to
    // take back or make again, nothing changes.
    void Undo();
    void Redo();

    // The table's current character moves to `code`, wrapped once into 0..255; the anchor stays
    // where it is when `keepAnchor`, else it follows.
    void MoveCurrentChar(int code, bool keepAnchor);
    // The block as given, whatever the Shift keys do.
    void SelectBlock(CharSelection block);

    // The buffer becomes a copy of the block's glyphs; the font and its mark stay as they are.
    void CopyBlockToBuffer();
    // Alt-O: the block's glyphs become the file's again, as one edit (rows the height hides stay
    // empty); with none of them changed, nothing happens and no step is made.
    void RevertBlock();
    // Lays the buffer over the block as one edit; an empty buffer or Cancelled changes nothing.
    void PasteBuffer(OverlayMode mode);
    // Rows from `height` on of every glyph in the buffer become zero (a font of that height has
    // been taken in from elsewhere).
    void ClipBufferRows(CharHeight height);

    void SetGlyphsHidden(bool hidden);

    // Alt-U: the font's Unicode table becomes `table` (an entry for each glyph), a change for
    // glyph `glyph`, as one step. A font without console extras gets them, and the table is kept
    // in their PSF version where it holds every code point, else in PSF2.
    void ChangeUnicodeTable(int glyph, const UnicodeTable& table);

  private:
    FontImage& ShownGlyphs();
    void Notify(const DocumentChange& change);
    // The glyphs first..last have changed as the last step of the history.
    void ShowEdit(int first, int last, bool blockChanged);
    // The whole font and the height are new, and with `halfShown` the half shown; the block
    // collapses to code 0.
    void ShowWholeFont(bool halfShown = false);
    // The other half's glyphs are shown, with the name's half mark; the block stays.
    void ShowOtherHalf();
    // A step of the half not shown switches to that half; true when it did.
    // The table as the console extras hold it now, after every change of them.
    void ReadCharacterTable();
    bool ShowStepInItsHalf(const RestoredStep& step);
    void ShowRestored(const RestoredStep& step);
    // The modified mark follows the history; true when it changed.
    bool FollowHistory();

    // The font and its file agree from now on.
    void TakeFileGlyphs();

    FontHalves halves_{};
    int glyphCount_ = kGlyphCount;
    int shownHalf_ = 0;
    FileGlyphs fileGlyphs_;
    CharHeight height_ = kMaxCharHeight;
    CharSelection block_;
    DocumentState state_;
    std::optional<UnicodeTableReading> characterTable_;
    FontHistory history_;
    GlyphBuffer buffer_;
    bool glyphsHidden_ = false;
    std::vector<DocumentListener*> listeners_;
};

}  // namespace korvelin
