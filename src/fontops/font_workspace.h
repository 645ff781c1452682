// The desktop that owns the working font and the document state, and routes the font commands.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fontops/font_history.h"
#include "model/console_font.h"
#include "model/console_font_file.h"
#include "model/font_format.h"
#include "model/font_image.h"
#include "platform/dos/dos.h"
#include "platform/toolkit/desktop.h"

namespace korvelin {

class BusyBox;
class ShadowView;

// Where the working font came from and whether it has changes that no file holds.
struct DocumentState {
    // Empty: read from the adapter at start. "+NAME.EXT": extracted from that file. Anything
    // else: the file it was loaded from or last saved to.
    std::string fontFileName;
    bool fontModified = false;
    // How the font's own file is written: in which format, plain or in gzip.
    FontFileFormat fileFormat{};
    // What the console font it came from holds besides the 256 glyphs shown: glyphs 256..511,
    // the Unicode table, the header's settings. Kept through a save as raw, so that a later save
    // as PSF has them again; nothing for a font that never was a console font.
    std::optional<ConsoleFontExtras> consoleExtras{};
    // The font's own file as it was when it was read or last written, so that a save can tell
    // whether another program has changed it since; nothing when there was none.
    std::optional<dos::FileIdentity> fileSeen{};
};

class FontWorkspace : public tk::Desktop {
  public:
    explicit FontWorkspace(tk::Rect bounds);
    ~FontWorkspace() override;

    const FontImage& Font() const { return font_; }
    const DocumentState& Document() const { return document_; }
    const std::string& FontFileName() const { return document_.fontFileName; }
    bool FontModified() const { return document_.fontModified; }
    bool GlyphsHidden() const { return glyphsHidden_; }

    // Every change of the working font passes through here, whatever made it. These change the
    // image and the document state, install what changed into bank 0 and redraw the views that
    // show it; the panels never install glyphs or redraw one another themselves. Each change but
    // a new document is a step of the font's history, and the modified mark follows that history:
    // it is clear exactly while the font is as it was last saved or loaded.
    //
    // An edit of the glyphs first..last (inclusive): `edit` changes the image, then those slots
    // reach bank 0, the mark follows (the source header shows it from the first edit on) and the
    // glyph editor redraws.
    void EditGlyphs(int first, int last, const std::function<void(FontImage&)>& edit);
    // As EditGlyphs for one move of a Shift drag: all the moves of one drag are one step, up to
    // EndDrag, which the application calls when the last Shift key goes up.
    void DragGlyphs(int first, int last, const std::function<void(FontImage&)>& edit);
    void EndDrag();
    // A height change (F4): `image`, cut or extended to `height`, replaces the font as one step.
    // The name stays; the editor, the table, the headers and bank 0 follow as after a new
    // document.
    void ChangeHeight(const FontImage& image, CharHeight height);
    // A new document: a load, an extraction. The image and the height are taken whole, the editor
    // takes the height with its marker at (0, 0), the table's block collapses to code 0 whatever
    // the Shift keys do, all 256 glyphs reach bank 0 and the headers redraw. The history starts
    // afresh.
    void ReplaceFont(const FontImage& image, CharHeight height, DocumentState document);
    // The document state alone changes (a save); the source header redraws. An unmodified state
    // becomes the one at which undo and redo clear the mark.
    void SetDocument(DocumentState document);
    // The last step is taken back, or the last one taken back is made again: its glyphs reach
    // bank 0 and the table shows its block again; a height change resizes the editor as F4 does.
    // With nothing to take back or make again, nothing changes.
    void Undo();
    void Redo();

    // Whether the caller may replace or drop the working font: a modified font is offered for
    // saving first.
    bool QuerySave();
    // The one-line notice shown, and presented on screen, while a file is read or written.
    void ShowBusy(std::string_view text);
    void HideBusy();
    // Placeholders in the table and the sample text instead of the characters of bank 0.
    void SetGlyphsHidden(bool hidden);

    bool HandleEvent(tk::Event& event) override;

  private:
    // Sends a panel command on to its panel, moves the focus, or runs a font operation; false
    // when the command is none of the workspace's.
    bool RouteCommand(std::uint16_t command);
    // The image has changed in slots first..last: they reach bank 0 and the editor redraws.
    void ShowEdit(int first, int last);
    // A new height, or a step back over one: the editor takes the height, the table's block
    // collapses to code 0, the headers redraw and all 256 glyphs reach bank 0.
    void ShowWholeFont(CharHeight height);
    void ShowRestored(const RestoredStep& step, CharHeight height);
    // The modified mark follows the history; the source header redraws when it changes.
    void FollowHistory();

    FontImage font_;
    DocumentState document_;
    FontHistory history_;
    bool glyphsHidden_ = false;
    BusyBox* busyBox_ = nullptr;
    ShadowView* busyShadow_ = nullptr;
};

}  // namespace korvelin
