/*
 * Fits the desktop out for one modal run and undoes that in the destructor, so every return of
 * RunDialog takes the same way out.
 */
#include "dialogs/run_dialog.h"

#include <utility>

#include "dialogs/shadow_view.h"

namespace korvelin {

DialogStage::DialogStage(tk::Program& program, AppDialog& dialog, bool centre)
    : desktop_(*program.GetDesktop()) {
    // The move comes first, because the shadow's place is worked out from the dialog's bounds
    // further down. With 23 rows and a dialog of 10, the top row is 13 / 2 + 1 = 7.
    if (centre) {
        // One row lower than the middle; the division truncates toward zero.
        dialog.MoveTo({(desktop_.Width() - dialog.Width()) / 2,
                       (desktop_.Height() - dialog.Height()) / 2 + 1});
    }
    // The shadow view below takes the place of the toolkit's own.
    dialog.SetState(tk::ViewState::Shadow, false);
    if (dialog.tk::View::GetHelpCtx() == tk::kNoHelpContext) {
        dialog.SetHelpCtx(HcDialogDefault);
    }
    auto shadow = std::make_unique<ShadowView>(
        dialog.GetBounds().Moved(tk::kShadowOffset.x, tk::kShadowOffset.y), program);
    desktop_.Lock();
    shadow_ = &desktop_.Insert(std::move(shadow));
}

DialogStage::~DialogStage() {
    // The desktop owns the shadow, so it is destroyed through the desktop, while the lock still
    // holds back drawing.
    desktop_.Destroy(*shadow_);
    desktop_.Unlock();
}

// The parameter owns the dialog, which therefore outlives the stage inside RunDialog.
std::uint16_t RunDialogCentred(tk::Program& program, std::unique_ptr<AppDialog> dialog,
                               tk::DataRecord* data) {
    return RunDialog(program, dialog, data, true);
}

std::uint16_t RunDialogInPlace(tk::Program& program, std::unique_ptr<AppDialog> dialog,
                               tk::DataRecord* data) {
    return RunDialog(program, dialog, data, false);
}

}  // namespace korvelin
