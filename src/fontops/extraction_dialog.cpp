/*
 * Builds the font extraction dialog from fixed rectangles and hands it to the caller ready to run.
 * The preview and the sliding window stand side by side above the two buttons, and each view
 * passes into the dialog's ownership as it is inserted. The sliding window gets the machine and
 * DOS; the buttons carry just their commands.
 */
#include "fontops/extraction_dialog.h"

#include <string>
#include <string_view>

#include "dialogs/box_button.h"
#include "fontops/char_table_preview.h"
#include "fontops/extract_view.h"
#include "platform/pc/cp866.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr int kWidth = 63;
constexpr int kHeight = 13;
constexpr tk::Rect kPreviewBounds{2, 2, 38, 12};
constexpr tk::Rect kWindowBounds{40, 2, 61, 9};

constexpr std::string_view kTitle = "Вытяжка фонта"_866;
constexpr std::string_view kTakeTitle = "Взять это"_866;
constexpr std::string_view kCancelTitle = "Откат"_866;

// The two buttons share the last three rows, "Взять это" thirteen columns wide and "Откат" nine,
// ending next to the right frame column.
constexpr int kButtonHeight = 3;
// Both distances count from the dialog's right edge: with a width of 63 the default button spans
// columns 40 to 53 and the other 53 to 62, so they touch without overlapping.
constexpr int kTakeFromRight = 23;
constexpr int kCancelFromRight = 10;
constexpr int kFrameColumn = 1;

}  // namespace

std::unique_ptr<AppDialog> MakeExtractionDialog(pc::Machine& machine, dos::Dos& dos) {
    auto dialog = std::make_unique<AppDialog>(tk::Rect(0, 0, kWidth, kHeight), std::string(kTitle));
    dialog->SetHelpCtx(HcExtractDialog);
    dialog->Insert(std::make_unique<CharTablePreview>(kPreviewBounds));
    auto& window = dialog->Insert(std::make_unique<ExtractView>(kWindowBounds, machine, dos));
    const int top = kHeight - kButtonHeight;
    dialog->Insert(std::make_unique<BoxButton>(
        tk::Rect(kWidth - kTakeFromRight, top, kWidth - kCancelFromRight, kHeight),
        std::string(kTakeTitle), CmdOk, tk::kButtonDefault));
    dialog->Insert(std::make_unique<BoxButton>(
        tk::Rect(kWidth - kCancelFromRight, top, kWidth - kFrameColumn, kHeight),
        std::string(kCancelTitle), CmdCancel, tk::kButtonNormal));
    // Selected after the buttons are in, so that the focus rests on the sliding window and not on
    // a button.
    window.Select();
    return dialog;
}

}  // namespace korvelin
