/*
 * Runs the height dialog on a record seeded with the current height and passes a confirmed,
 * different value to the document.
 */
#include "fontops/change_font_size.h"

#include <cstdint>

#include "dialogs/run_dialog.h"
#include "document/font_document.h"
#include "fontops/font_size_dialog.h"
#include "platform/toolkit/data_record.h"
#include "ui/commands.h"

namespace korvelin {

void ChangeFontSize(tk::Program& program, FontDocument& document) {
    const CharHeight current = document.Height();
    tk::DataRecord record(static_cast<std::uint16_t>(current));
    if (RunDialogCentred(program, MakeFontSizeDialog(), &record) != CmdOk) {
        return;
    }
    const CharHeight height = *record.Field<std::uint16_t>(0);
    // An unchanged height stops here, so confirming it does not mark the font modified.
    if (height == current) {
        return;
    }
    document.ChangeHeight(height);
}

}  // namespace korvelin
