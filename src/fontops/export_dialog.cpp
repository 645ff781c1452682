/*
 * Builds the modal box that asks for an export's syntax and extent, handing it back unrun with
 * ownership. The two clusters go in syntax first, extent second, and callers read the answer back
 * in that order as words 0 and 1, so swapping the inserts would swap the answers.
 */
#include "fontops/export_dialog.h"

#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/box_button.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/radio_buttons.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr tk::Rect kBounds{0, 0, 21, 12};
constexpr tk::Rect kSyntaxLabelBounds{2, 2, 19, 3};
// Rows 3 to 5, one for each of the three syntaxes; another syntax needs a taller rectangle and
// everything below moved down.
constexpr tk::Rect kSyntaxBounds{2, 3, 19, 6};
constexpr tk::Rect kExtentBounds{2, 7, 19, 9};
constexpr tk::Rect kOkBounds{1, 9, 11, 12};
constexpr tk::Rect kCancelBounds{11, 9, 20, 12};

constexpr std::string_view kSyntaxLabel = "Фоpмат"_866;
constexpr std::string_view kEverything = "Все"_866;
constexpr std::string_view kBlock = "Выделенное"_866;
constexpr std::string_view kOkTitle = "Готово"_866;
constexpr std::string_view kCancelTitle = "Откат"_866;

}  // namespace

std::unique_ptr<AppDialog> MakeExportDialog(std::string title) {
    auto dialog = std::make_unique<AppDialog>(kBounds, std::move(title));
    dialog->SetHelpCtx(HcExportDialog);
    // The items stand in the order of the syntax codes.
    auto& syntax = dialog->Insert(std::make_unique<tk::RadioButtons>(
        kSyntaxBounds, std::vector<std::string>{"Assembler", "Pascal", "C"}));
    // Inserted after the cluster because it keeps a pointer to it, which the dialog owns by then.
    dialog->Insert(
        std::make_unique<tk::Label>(kSyntaxLabelBounds, std::string(kSyntaxLabel), &syntax));
    dialog->Insert(std::make_unique<tk::RadioButtons>(
        kExtentBounds, std::vector<std::string>{std::string(kEverything), std::string(kBlock)}));
    dialog->Insert(
        std::make_unique<BoxButton>(kOkBounds, std::string(kOkTitle), CmdOk, tk::kButtonDefault));
    dialog->Insert(std::make_unique<BoxButton>(kCancelBounds, std::string(kCancelTitle), CmdCancel,
                                               tk::kButtonNormal));
    // Done after the last insert, so no view added later can take the focus.
    syntax.Select();
    return dialog;
}

}  // namespace korvelin
