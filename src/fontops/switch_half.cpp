/*
 * Switches the document to its other half only when it has an upper one; otherwise the message box
 * is all that happens.
 */
#include "fontops/switch_half.h"

#include "dialogs/message_box.h"
#include "document/font_document.h"
#include "platform/pc/cp866.h"

namespace korvelin {

using namespace cp866::literals;

void SwitchFontHalf(tk::Program& program, FontDocument& document) {
    if (!document.HasUpperHalf()) {
        MessageBox(program, "В фонте только 256 символов."_866, mbInformation | mbContinue);
        return;
    }
    document.SwitchHalf();
}

}  // namespace korvelin
