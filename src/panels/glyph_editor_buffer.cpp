// The glyph editor's commands on the document's internal buffer: copying the block into it,
// laying it over the block, and asking how.
#include <cstdint>

#include "dialogs/message_box.h"
#include "dialogs/run_dialog.h"
#include "document/font_document.h"
#include "panels/glyph_editor_view.h"
#include "panels/overlay_dialog.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "ui/commands.h"

namespace korvelin {

using namespace cp866::literals;

bool GlyphEditorView::HandleBufferCommand(std::uint16_t command) {
    switch (command) {
        case CmdCopyToBuffer:
            Document().CopyBlockToBuffer();
            return true;
        case CmdPasteFromBuffer:
            Document().PasteBuffer(OverlayMode::Copy);
            return true;
        case CmdOverlayBuffer:
            Document().PasteBuffer(AskOverlayMode());
            return true;
        default:
            return false;
    }
}

OverlayMode GlyphEditorView::AskOverlayMode() const {
    if (Document().Buffer().Empty()) {
        MessageBox(program_, "Внутpенний буфеp пуст."_866, mbContinue);
        return OverlayMode::Cancelled;
    }
    // The dialog's one field is the cluster's item, 0 for OR: the modes count from OR = 1.
    tk::DataRecord record(std::uint16_t{0});
    if (RunDialogCentred(program_, MakeOverlayDialog(), &record) != CmdOk) {
        return OverlayMode::Cancelled;
    }
    return static_cast<OverlayMode>(*record.Field<std::uint16_t>(0) + 1);
}

}  // namespace korvelin
