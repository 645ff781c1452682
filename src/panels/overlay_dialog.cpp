/*
 * Builds the dialog that asks for an overlay mode, and hands it to the caller, who runs it and
 * owns it. The number of the chosen item is the answer, and the glyph editor adds 1 to it to get
 * the mode: XOR is item 2 and becomes mode 3. Reordering the items would therefore change what
 * each one does.
 */
#include "panels/overlay_dialog.h"

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/box_button.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/radio_buttons.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr tk::Rect kBounds{0, 0, 24, 8};
// Two rows for four items, so they need two columns.
constexpr tk::Rect kOperationBounds{2, 3, 22, 5};
constexpr tk::Rect kLabelBounds{2, 2, 21, 3};
constexpr tk::Rect kOkBounds{4, 5, 14, 8};
constexpr tk::Rect kCancelBounds{14, 5, 23, 8};

constexpr std::string_view kTitle = "Наложить из буфеpа"_866;
constexpr std::string_view kLabel = "Тип опеpации"_866;
constexpr std::string_view kOkTitle = "Готово"_866;
constexpr std::string_view kCancelTitle = "Откат"_866;

}  // namespace

std::unique_ptr<AppDialog> MakeOverlayDialog() {
    auto dialog = std::make_unique<AppDialog>(kBounds, std::string(kTitle));
    dialog->SetHelpCtx(HcOverlayDialog);
    // The items stand in the order of the overlay modes, from OR on.
    auto& operation = dialog->Insert(std::make_unique<tk::RadioButtons>(
        kOperationBounds, std::vector<std::string>{"OR", "AND", "XOR", "NOT"}));
    dialog->Insert(std::make_unique<tk::Label>(kLabelBounds, std::string(kLabel), &operation));
    dialog->Insert(
        std::make_unique<BoxButton>(kOkBounds, std::string(kOkTitle), CmdOk, tk::kButtonDefault));
    dialog->Insert(std::make_unique<BoxButton>(kCancelBounds, std::string(kCancelTitle), CmdCancel,
                                               tk::kButtonNormal));
    // Comes after the buttons are inserted, so that the cluster has the focus rather than a
    // button.
    operation.Select();
    return dialog;
}

}  // namespace korvelin
