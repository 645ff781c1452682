// The desktop that owns the working font and the document state, and routes the font commands.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/font_image.h"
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

    // Every change of the working font passes through one of these two, whatever made it. They
    // change the image and the document state, install what changed into bank 0 and redraw the
    // views that show it; the panels never install glyphs or redraw one another themselves.
    //
    // An edit of the glyphs first..last (inclusive): `edit` changes the image, then those slots
    // reach bank 0, the font is marked modified (the source header shows the mark from the first
    // edit on) and the glyph editor redraws.
    void EditGlyphs(int first, int last, const std::function<void(FontImage&)>& edit);
    // A new document: a load, a height change, an extraction. The image and the height are taken
    // whole, the editor takes the height with its marker at (0, 0), the table's block collapses to
    // code 0 whatever the Shift keys do, all 256 glyphs reach bank 0 and the headers redraw.
    void ReplaceFont(const FontImage& image, CharHeight height, DocumentState document);
    // The document state alone changes (a save); the source header redraws.
    void SetDocument(DocumentState document);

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

    FontImage font_;
    DocumentState document_;
    bool glyphsHidden_ = false;
    BusyBox* busyBox_ = nullptr;
    ShadowView* busyShadow_ = nullptr;
};

}  // namespace korvelin
