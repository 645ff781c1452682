#include "dialogs/app_dialog.h"

#include <utility>

#include "dialogs/dialog_frame.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/palette.h"

namespace korvelin {

namespace {

// Hands the owner's drawing lock back for the length of a run; a dialog run without a lock
// (outside RunDialog) leaves the owner as it found it.
class LockLowered {
  public:
    explicit LockLowered(tk::Group* owner)
        : owner_(owner != nullptr && owner->Locked() ? owner : nullptr) {
        if (owner_ != nullptr) {
            owner_->Unlock();
        }
    }
    ~LockLowered() {
        if (owner_ != nullptr) {
            owner_->Lock();
        }
    }
    LockLowered(const LockLowered&) = delete;
    LockLowered& operator=(const LockLowered&) = delete;

  private:
    tk::Group* owner_;
};

}  // namespace

AppDialog::AppDialog(tk::Rect bounds, std::string title)
    : tk::Dialog(bounds, std::move(title), &AppDialog::InitFrame) {}

std::unique_ptr<tk::Frame> AppDialog::InitFrame(tk::Rect extent) {
    return std::make_unique<DialogFrame>(extent);
}

std::uint16_t AppDialog::Execute() {
    const LockLowered lowered(Owner());
    return tk::Dialog::Execute();
}

tk::Palette AppDialog::GetPalette() const {
    return tk::kDialogPalette;
}

}  // namespace korvelin
