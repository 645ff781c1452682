/*
 * Sizes a dialog from the number of labels, then inserts the list and two buttons whose places are
 * measured from the right and bottom edges. The caller gets it unrun and owns it.
 */
#include "dialogs/list_choice_dialog.h"

#include <algorithm>

#include "dialogs/box_button.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/collections/collection.h"
#include "platform/toolkit/list_box.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::string_view kOkTitle = "Готово"_866;
constexpr std::string_view kCancelTitle = "Откат"_866;

// At most this many labels show at once; the list scrolls through more.
constexpr int kMostRows = 12;
constexpr int kListLeft = 3;
constexpr int kListTop = 2;
// The frame's row, a blank row and the buttons' three below the list.
constexpr int kRowsBelowList = 5;
constexpr int kButtonHeight = 3;
// Being 10 apart, these two make the first button 10 columns wide and end it where the second
// begins.
constexpr int kOkFromRight = 20;
constexpr int kCancelFromRight = 10;
constexpr int kFrameColumn = 1;

}  // namespace

std::unique_ptr<AppDialog> MakeListChoiceDialog(std::string_view title,
                                                const std::vector<std::string>& labels, int width,
                                                std::uint16_t helpContext) {
    // No labels still give one row, and 20 give 12.
    const int rows = std::clamp(static_cast<int>(labels.size()), 1, kMostRows);
    // Three labels give 2 + 3 + 5 - 1 = 9 rows: the list takes rows 2 to 4, row 5 stays blank and
    // the buttons take 6 to 8.
    const int height = kListTop + rows + kRowsBelowList - 1;
    auto dialog = std::make_unique<AppDialog>(tk::Rect(0, 0, width, height), std::string(title));
    dialog->SetHelpCtx(helpContext);
    auto& list = dialog->Insert(std::make_unique<tk::ListBox>(
        tk::Rect(kListLeft, kListTop, width - kListLeft, kListTop + rows), 1));
    list.NewList(std::make_unique<tk::StringCollection>(labels));
    const int top = height - kButtonHeight;
    dialog->Insert(std::make_unique<BoxButton>(
        tk::Rect(width - kOkFromRight, top, width - kCancelFromRight, height),
        std::string(kOkTitle), CmdOk, tk::kButtonDefault));
    dialog->Insert(std::make_unique<BoxButton>(
        tk::Rect(width - kCancelFromRight, top, width - kFrameColumn, height),
        std::string(kCancelTitle), CmdCancel, tk::kButtonNormal));
    // Done after the buttons are in, so that the dialog opens with the list focused.
    list.Select();
    return dialog;
}

}  // namespace korvelin
