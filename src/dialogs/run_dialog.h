// The runner of every dialog: modal in the desktop, with its shadow, its help context and its data.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "dialogs/app_dialog.h"
#include "platform/toolkit/data_record.h"
#include "platform/toolkit/program.h"
#include "ui/commands.h"

namespace korvelin {

class ShadowView;

// What surrounds one run in the desktop: it places the dialog (centred, or where it was built),
// gives it the default help context if it has none, and puts a shadow under it with the desktop's
// drawing lock raised; on the way out it takes the shadow away and lowers the lock, which draws
// the desktop once without dialog and shadow.
class DialogStage {
  public:
    DialogStage(tk::Program& program, AppDialog& dialog, bool centre);
    ~DialogStage();
    DialogStage(const DialogStage&) = delete;
    DialogStage& operator=(const DialogStage&) = delete;

  private:
    tk::Desktop& desktop_;
    ShadowView* shadow_;
};

// Runs a dialog that its caller built and keeps (it may read the dialog's fields afterwards, run
// it again or destroy it). `data`, if given, goes into the dialog before the run and comes back
// from it after every answer but CmdCancel. A dialog that is not valid for running is not shown
// and answers CmdCancel; so does a run in a program without a desktop.
template <std::derived_from<AppDialog> D>
std::uint16_t RunDialog(tk::Program& program, std::unique_ptr<D>& dialog, tk::DataRecord* data,
                        bool centre) {
    if (dialog == nullptr || program.GetDesktop() == nullptr) {
        return CmdCancel;
    }
    const DialogStage stage(program, *dialog, centre);
    if (data != nullptr) {
        tk::DataReader reader(*data);
        dialog->SetData(reader);
    }
    if (!dialog->Valid(tk::kCmdValid)) {
        return CmdCancel;
    }
    const std::uint16_t answer = program.ExecView(dialog);
    if (answer != CmdCancel && data != nullptr) {
        tk::DataWriter writer(*data);
        dialog->GetData(writer);
    }
    return answer;
}

// RunDialog, centred in the desktop; the dialog is destroyed with its views afterwards.
std::uint16_t RunDialogCentred(tk::Program& program, std::unique_ptr<AppDialog> dialog,
                               tk::DataRecord* data);
// RunDialog where the dialog was built; the dialog is destroyed afterwards.
std::uint16_t RunDialogInPlace(tk::Program& program, std::unique_ptr<AppDialog> dialog,
                               tk::DataRecord* data);

}  // namespace korvelin
