#include "fontops/font_workspace.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/application_views.h"
#include "app/commands.h"
#include "dialogs/message_box.h"
#include "dialogs/shadow_view.h"
#include "fontops/busy_box.h"
#include "fontops/change_font_size.h"
#include "fontops/export_source.h"
#include "fontops/extract_font.h"
#include "fontops/font_load_save.h"
#include "fontops/workspace_background.h"
#include "panels/char_table_view.h"
#include "panels/glyph_editor_view.h"
#include "panels/sample_text_view.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/program.h"
#include "video/adapter_operations.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

constexpr std::uint16_t kKeyF5 = 0x3F00;
constexpr int kBankEdited = 0;

// The title banner's upper rows lie on the workspace's first two rows; the background starts
// under them.
constexpr int kBackgroundTop = 2;

std::unique_ptr<tk::View> CreateBackground(tk::Rect extent) {
    extent.a.y += kBackgroundTop;
    return std::make_unique<WorkspaceBackground>(extent);
}

pc::Machine& TheMachine() {
    return Views().program->GetMachine();
}

bool Forward(tk::View* panel, std::uint16_t command) {
    return tk::Message(panel, tk::EventKind::Command, command);
}

CharHeight EditorHeight() {
    return Views().editor != nullptr ? Views().editor->Height() : kMaxCharHeight;
}

CharSelection TableBlock() {
    return Views().table != nullptr ? Views().table->Selection() : CharSelection{};
}

bool Focus(tk::View* panel) {
    if (panel == nullptr) {
        return false;
    }
    panel->Select();
    return true;
}

}  // namespace

FontWorkspace::FontWorkspace(tk::Rect bounds) : tk::Desktop(bounds, &CreateBackground) {
    Views().workspace = this;
    // The adapter's font is the working font until a file replaces it. A font named on the
    // command line is read once the panels exist, and if it cannot be taken then, this one stays.
    SoftReadFont(TheMachine(), font_, kBankEdited, 0, kGlyphCount);
}

FontWorkspace::~FontWorkspace() {
    if (Views().workspace == this) {
        Views().workspace = nullptr;
    }
}

void FontWorkspace::EditGlyphs(int first, int last, const std::function<void(FontImage&)>& edit) {
    history_.RecordEdit(font_, first, last, TableBlock());
    edit(font_);
    ShowEdit(first, last);
}

void FontWorkspace::DragGlyphs(int first, int last, const std::function<void(FontImage&)>& edit) {
    history_.RecordDragMove(font_, first, last, TableBlock());
    edit(font_);
    ShowEdit(first, last);
}

void FontWorkspace::EndDrag() {
    history_.EndDrag();
}

void FontWorkspace::ChangeHeight(const FontImage& image, CharHeight height) {
    history_.RecordHeightChange(font_, EditorHeight());
    font_ = image;
    ShowWholeFont(height);
    FollowHistory();
}

void FontWorkspace::ReplaceFont(const FontImage& image, CharHeight height, DocumentState document) {
    font_ = image;
    document_ = std::move(document);
    history_.Restart(!document_.fontModified);
    ShowWholeFont(height);
}

void FontWorkspace::SetDocument(DocumentState document) {
    document_ = std::move(document);
    history_.SetSaved(!document_.fontModified);
    Redraw(Views().fontSourceHeader);
}

void FontWorkspace::Undo() {
    CharHeight height = EditorHeight();
    if (const std::optional<RestoredStep> step = history_.Undo(font_, height)) {
        ShowRestored(*step, height);
    }
}

void FontWorkspace::Redo() {
    CharHeight height = EditorHeight();
    if (const std::optional<RestoredStep> step = history_.Redo(font_, height)) {
        ShowRestored(*step, height);
    }
}

void FontWorkspace::ShowEdit(int first, int last) {
    SoftInstallFont(TheMachine(), font_, kBankEdited, first, last - first + 1);
    FollowHistory();
    Redraw(Views().editor);
}

void FontWorkspace::ShowWholeFont(CharHeight height) {
    if (Views().editor != nullptr) {
        Views().editor->SetEditorHeight(height);
    }
    if (Views().table != nullptr) {
        Views().table->ResetCurrentChar(0);
    }
    Redraw(Views().fontSourceHeader);
    SoftInstallFont(TheMachine(), font_, kBankEdited, 0, kGlyphCount);
}

void FontWorkspace::ShowRestored(const RestoredStep& step, CharHeight height) {
    if (step.heightChanged) {
        // As after F4, the internal buffer keeps no rows that the height hides.
        if (Views().editor != nullptr) {
            Views().editor->ClipBufferRows(height);
        }
        ShowWholeFont(height);
        FollowHistory();
        return;
    }
    if (Views().table != nullptr) {
        Views().table->SelectBlock(step.block);
    }
    ShowEdit(step.first, step.last);
}

void FontWorkspace::FollowHistory() {
    const bool modified = !history_.AtSavedState();
    if (modified != document_.fontModified) {
        document_.fontModified = modified;
        Redraw(Views().fontSourceHeader);
    }
}

// A modified font is never dropped without the question, whether it has a file or came from the
// adapter: one stray Esc must not lose the work.
bool FontWorkspace::QuerySave() {
    if (!document_.fontModified) {
        return true;
    }
    const std::uint16_t answer = MessageBox("Текущий фонт возможно был\rизменен. Сохpанять ?"_866,
                                            mbMessage | mbYes | mbNo | mbCancel);
    if (answer == CmdYes) {
        return SaveFont(*this);
    }
    return answer != CmdCancel;
}

void FontWorkspace::ShowBusy(std::string_view text) {
    if (busyBox_ != nullptr) {
        HideBusy();
    }
    const int width = static_cast<int>(text.size()) + BusyBox::kMargin;
    const int left = (Width() - width) / 2;
    const int top = (Height() - BusyBox::kHeight) / 2;
    const tk::Rect bounds(left, top, left + width, top + BusyBox::kHeight);
    auto box = std::make_unique<BusyBox>(bounds, text);
    // The shadow takes the screen as it is now, before the box stands on it.
    auto shadow =
        std::make_unique<ShadowView>(bounds.Moved(tk::kShadowOffset.x, tk::kShadowOffset.y));

    View* focused = Current();
    Lock();
    busyShadow_ = focused != nullptr ? &InsertBefore(std::move(shadow), *focused)
                                     : &Insert(std::move(shadow));
    busyBox_ = &Insert(std::move(box));
    Unlock();
    // The file work that follows takes no input, so the notice is shown now or not at all.
    Views().program->Present();
}

void FontWorkspace::HideBusy() {
    if (busyBox_ == nullptr) {
        return;
    }
    Lock();
    Destroy(*std::exchange(busyShadow_, nullptr));
    Destroy(*std::exchange(busyBox_, nullptr));
    Unlock();
}

void FontWorkspace::SetGlyphsHidden(bool hidden) {
    glyphsHidden_ = hidden;
    SoftInstallFont(TheMachine(), font_, kBankEdited, 0, kGlyphCount);
    Redraw(Views().table);
    Redraw(Views().sample);
}

bool FontWorkspace::HandleEvent(tk::Event& event) {
    if (event.IsKey(tk::kKeyTab)) {
        SelectNext();
        event.Clear();
        return true;
    }
    if (event.IsKey(kKeyF5)) {
        // The key goes on to the panels as well.
        SetGlyphsHidden(!glyphsHidden_);
    }
    bool acted = tk::Desktop::HandleEvent(event);
    if (event.what == tk::EventKind::Command) {
        acted = RouteCommand(event.command) || acted;
    }
    return acted;
}

// The panel commands go to their panel whatever has the focus; the event stays uncleared.
bool FontWorkspace::RouteCommand(std::uint16_t command) {
    switch (command) {
        case CmdNextChar:
        case CmdPrevChar:
            return Forward(Views().table, command);
        case CmdSaveSample:
        case CmdLoadSample:
            return Forward(Views().sample, command);
        case CmdCopyToBuffer:
        case CmdPasteFromBuffer:
        case CmdOverlayBuffer:
            return Forward(Views().editor, command);
        case CmdFocusEditor:
            return Focus(Views().editor);
        case CmdFocusTable:
            return Focus(Views().table);
        case CmdFocusSample:
            return Focus(Views().sample);
        case CmdSaveFont:
            SaveFont(*this);
            return true;
        case CmdFontSize:
            ChangeFontSize(*this);
            return true;
        case CmdExportFont:
            ExportSource(*this, ExportKind::Font);
            return true;
        case CmdExportSample:
            ExportSource(*this, ExportKind::Sample);
            return true;
        case CmdExtractFont:
            ExtractFont(*this);
            return true;
        case CmdLoadFont:
            LoadFont(*this);
            return true;
        case CmdSaveFontAs:
            SaveFontAs(*this);
            return true;
        case CmdUndo:
            Undo();
            return true;
        case CmdRedo:
            Redo();
            return true;
        default:
            return false;
    }
}

}  // namespace korvelin
