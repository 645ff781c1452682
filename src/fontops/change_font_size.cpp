#include "fontops/change_font_size.h"

#include <cstdint>

#include "app/application_views.h"
#include "app/commands.h"
#include "dialogs/run_dialog.h"
#include "fontops/font_size_dialog.h"
#include "fontops/font_workspace.h"
#include "model/glyph_transforms.h"
#include "panels/glyph_editor_view.h"
#include "platform/toolkit/data_record.h"

namespace korvelin {

void ChangeFontSize(FontWorkspace& workspace) {
    const CharHeight current = Views().editor->Height();
    tk::DataRecord record(static_cast<std::uint16_t>(current));
    if (RunDialogCentred(MakeFontSizeDialog(), &record) != CmdOk) {
        return;
    }
    const CharHeight height = *record.Field<std::uint16_t>(0);
    if (height == current) {
        return;
    }
    FontImage resized = workspace.Font();
    ResizeGlyphs(resized, 0, height);
    Views().editor->ClipBufferRows(height);
    workspace.ChangeHeight(resized, height);
}

}  // namespace korvelin
