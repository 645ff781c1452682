/*
 * Assembles the font size dialog, a height selector with two buttons below it, and hands ownership
 * to the caller. The button rectangles are worked out from the dialog's size and the constants
 * here, so a change of width or height moves them along, while the selector's bounds are fixed.
 */
#include "fontops/font_size_dialog.h"

#include <string>
#include <string_view>

#include "dialogs/box_button.h"
#include "fontops/height_selector.h"
#include "platform/pc/cp866.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr int kWidth = 21;
constexpr int kHeight = 15;
// The right and bottom ends are exclusive: 17 columns and 10 rows, ending at row 12, where the
// buttons begin (15 - 3).
constexpr tk::Rect kSelectorBounds{2, 2, 19, 12};

constexpr std::string_view kTitle = "Размеp фонта"_866;
constexpr std::string_view kOkTitle = "Готово"_866;
constexpr std::string_view kCancelTitle = "Откат"_866;

// The two buttons share the last three rows, "Готово" ten columns wide and "Откат" nine, ending
// next to the right frame column.
constexpr int kButtonHeight = 3;
// Distances from the dialog's right edge: columns 1 to 10 for the first button, 11 to 19 for the
// second.
constexpr int kOkFromRight = 20;
constexpr int kCancelFromRight = 10;
constexpr int kFrameColumn = 1;

}  // namespace

std::unique_ptr<AppDialog> MakeFontSizeDialog() {
    auto dialog = std::make_unique<AppDialog>(tk::Rect(0, 0, kWidth, kHeight), std::string(kTitle));
    dialog->SetHelpCtx(HcFontSizeDialog);
    auto& selector = dialog->Insert(std::make_unique<HeightSelector>(kSelectorBounds));
    const int top = kHeight - kButtonHeight;
    dialog->Insert(std::make_unique<BoxButton>(
        tk::Rect(kWidth - kOkFromRight, top, kWidth - kCancelFromRight, kHeight),
        std::string(kOkTitle), CmdOk, tk::kButtonDefault));
    dialog->Insert(std::make_unique<BoxButton>(
        tk::Rect(kWidth - kCancelFromRight, top, kWidth - kFrameColumn, kHeight),
        std::string(kCancelTitle), CmdCancel, tk::kButtonNormal));
    selector.Select();
    return dialog;
}

}  // namespace korvelin
