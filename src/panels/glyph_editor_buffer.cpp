// The glyph editor's internal buffer: copying the block into it, laying it over the block, and
// asking how.
#include <cstdint>

#include "app/application_views.h"
#include "app/commands.h"
#include "dialogs/message_box.h"
#include "dialogs/run_dialog.h"
#include "fontops/font_workspace.h"
#include "panels/glyph_editor_view.h"
#include "panels/overlay_dialog.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"

namespace korvelin {

using namespace cp866::literals;

bool GlyphEditorView::HandleBufferCommand(std::uint16_t command) {
    switch (command) {
        case CmdCopyToBuffer:
            CopyBlockToBuffer();
            return true;
        case CmdPasteFromBuffer:
            PasteBuffer(OverlayMode::Copy);
            return true;
        case CmdOverlayBuffer:
            PasteBuffer(AskOverlayMode());
            return true;
        default:
            return false;
    }
}

void GlyphEditorView::ClipBufferRows(CharHeight height) {
    buffer_.ClipRows(height);
}

void GlyphEditorView::CopyBlockToBuffer() {
    buffer_.CopyFrom(Views().workspace->Font(), first_, last_);
}

void GlyphEditorView::PasteBuffer(OverlayMode mode) {
    if (mode == OverlayMode::Cancelled || buffer_.Empty()) {
        return;
    }
    EditBlock([&](FontImage& font) { buffer_.LayOver(font, first_, last_, height_, mode); });
}

OverlayMode GlyphEditorView::AskOverlayMode() const {
    if (buffer_.Empty()) {
        MessageBox("Внутpенний буфеp пуст."_866, mbContinue);
        return OverlayMode::Cancelled;
    }
    // The dialog's one field is the cluster's item, 0 for OR: the modes count from OR = 1.
    tk::DataRecord record(std::uint16_t{0});
    if (RunDialogCentred(MakeOverlayDialog(), &record) != CmdOk) {
        return OverlayMode::Cancelled;
    }
    return static_cast<OverlayMode>(*record.Field<std::uint16_t>(0) + 1);
}

}  // namespace korvelin
