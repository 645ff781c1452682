/*
 * Routes the editor's commands from the desktop to whatever carries them out: a panel, a change of
 * focus or a font operation. An event passes through the desktop's own handling first, and a
 * command still standing afterwards goes to the router. The operations share the one document, and
 * the panels are known here only by the pointers handed over through SetPanels, which must come
 * before the commands that use them.
 */
#include "fontops/font_workspace.h"

#include <cstdint>
#include <memory>

#include "document/font_document.h"
#include "fontops/change_font_size.h"
#include "fontops/edit_characters.h"
#include "fontops/export_source.h"
#include "fontops/extract_font.h"
#include "fontops/font_load_save.h"
#include "fontops/switch_half.h"
#include "fontops/workspace_background.h"
#include "panels/char_table_view.h"
#include "panels/glyph_editor_view.h"
#include "panels/sample_text_view.h"
#include "platform/toolkit/key_codes.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

// The title banner's upper rows lie on the workspace's first two rows; the background starts
// under them.
constexpr int kBackgroundTop = 2;

// Handed to the base class as its background factory. The rectangle is a copy, so moving its top
// down by two rows changes nothing for the caller.
std::unique_ptr<tk::View> CreateBackground(tk::Rect extent) {
    extent.a.y += kBackgroundTop;
    return std::make_unique<WorkspaceBackground>(extent);
}

bool Forward(tk::View* panel, std::uint16_t command) {
    return tk::Message(panel, tk::EventKind::Command, command);
}

// Until the panels are set their pointers are null; the focus command then counts as not acted on.
bool Focus(tk::View* panel) {
    if (panel == nullptr) {
        return false;
    }
    panel->Select();
    return true;
}

// Runs a font operation; the command was the workspace's.
template <typename Operation>
bool Run(Operation operation) {
    // The answer is true even when the operation was cancelled or failed: it says that the command
    // was recognised, not that it succeeded.
    operation();
    return true;
}

}  // namespace

FontWorkspace::FontWorkspace(tk::Rect bounds, tk::Program& program, dos::Dos& dos,
                             FontDocument& document, FontFiles& files)
    : tk::Desktop(bounds, &CreateBackground),
      program_(program),
      dos_(dos),
      document_(document),
      files_(files) {}

bool FontWorkspace::HandleEvent(tk::Event& event) {
    // Tab is used up here, before the desktop and its panels could see it.
    if (event.IsKey(tk::kKeyTab)) {
        SelectNext();
        event.Clear();
        return true;
    }
    // The flag flips before the desktop passes the key on, so a panel that receives it already
    // finds the new state.
    if (event.IsKey(tk::kKeyF5)) {
        // The key goes on to the panels as well.
        document_.SetGlyphsHidden(!document_.GlyphsHidden());
    }
    bool acted = tk::Desktop::HandleEvent(event);
    // The event type is read again after the desktop's turn, so a command that was cleared on the
    // way is not routed.
    if (event.what == tk::EventKind::Command) {
        // The router stands left of the || so that it runs even when the desktop has already
        // acted; the other order would skip it.
        acted = RouteCommand(event.command) || acted;
    }
    return acted;
}

// The panel commands go to their panel whatever has the focus; the event stays uncleared.
bool FontWorkspace::RouteCommand(std::uint16_t command) {
    switch (command) {
        case CmdNextChar:
        case CmdPrevChar:
            return Forward(panels_.table, command);
        case CmdSaveSample:
        case CmdLoadSample:
            return Forward(panels_.sample, command);
        case CmdCopyToBuffer:
        case CmdPasteFromBuffer:
        case CmdOverlayBuffer:
            return Forward(panels_.editor, command);
        case CmdFocusEditor:
            return Focus(panels_.editor);
        case CmdFocusTable:
            return Focus(panels_.table);
        case CmdFocusSample:
            return Focus(panels_.sample);
        case CmdSaveFont:
            // The result of the save can be dropped, since SaveFont itself tells the user of a
            // failure.
            return Run([this] { files_.SaveFont(); });
        case CmdFontSize:
            return Run([this] { ChangeFontSize(program_, document_); });
        case CmdSwitchHalf:
            return Run([this] { SwitchFontHalf(program_, document_); });
        case CmdExportFont:
            // Both exports take the sample panel by reference, so it must be set by now, even for
            // the font export.
            return Run([this] {
                ExportSource(program_, dos_, document_, *panels_.sample, ExportKind::Font);
            });
        case CmdExportSample:
            return Run([this] {
                ExportSource(program_, dos_, document_, *panels_.sample, ExportKind::Sample);
            });
        case CmdExtractFont:
            return Run([this] { ExtractFont(program_, dos_, document_, files_); });
        case CmdLoadFont:
            return Run([this] { files_.LoadFont(); });
        case CmdSaveFontAs:
            return Run([this] { files_.SaveFontAs(); });
        case CmdUndo:
            return Run([this] { document_.Undo(); });
        case CmdRedo:
            return Run([this] { document_.Redo(); });
        case CmdEditCharacters:
            return Run([this] { EditGlyphCharacters(program_, document_); });
        case CmdRevertBlock:
            return Run([this] { document_.RevertBlock(); });
        default:
            return false;
    }
}

}  // namespace korvelin
