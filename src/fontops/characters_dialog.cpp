/*
 * Builds the dialog for typing a glyph's code points and hands it over without running it, so its
 * caller supplies the data record and reads the text back. The input line goes in first because
 * the label is linked to it, and is selected last, once all the views are in.
 */
#include "fontops/characters_dialog.h"

#include <string_view>

#include "dialogs/box_button.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/input_line.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/static_text.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr int kWidth = 52;
constexpr int kHeight = 9;
constexpr tk::Rect kLabelBounds{2, 2, kWidth - 2, 3};
constexpr tk::Rect kLineBounds{2, 3, kWidth - 2, 4};
constexpr tk::Rect kHintBounds{2, 4, kWidth - 2, 5};
// The buttons sit side by side in the bottom three rows: columns 32 to 41 for this one, 42 to 50
// for the next, which stops one column short of the dialog's edge.
constexpr tk::Rect kOkBounds{kWidth - 20, kHeight - 3, kWidth - 10, kHeight};
constexpr tk::Rect kCancelBounds{kWidth - 10, kHeight - 3, kWidth - 1, kHeight};

constexpr std::string_view kTitle = "Коды Unicode"_866;
constexpr std::string_view kLabel = "Символ "_866;
constexpr std::string_view kHint = "U+0410, 0410 или сам символ; U+0041+U+030A"_866;
constexpr std::string_view kOkTitle = "Готово"_866;
constexpr std::string_view kCancelTitle = "Откат"_866;

}  // namespace

std::unique_ptr<AppDialog> MakeCharactersDialog(const std::string& glyphName) {
    auto dialog = std::make_unique<AppDialog>(tk::Rect(0, 0, kWidth, kHeight), std::string(kTitle));
    dialog->SetHelpCtx(HcCharactersDialog);
    // Insert takes the view over, so the rest of the function reaches it through the reference
    // that comes back.
    auto& line =
        dialog->Insert(std::make_unique<tk::InputLine>(kLineBounds, kCharactersLineLength));
    dialog->Insert(
        std::make_unique<tk::Label>(kLabelBounds, std::string(kLabel) + glyphName, &line));
    dialog->Insert(std::make_unique<tk::StaticText>(kHintBounds, std::string(kHint)));
    dialog->Insert(
        std::make_unique<BoxButton>(kOkBounds, std::string(kOkTitle), CmdOk, tk::kButtonDefault));
    dialog->Insert(std::make_unique<BoxButton>(kCancelBounds, std::string(kCancelTitle), CmdCancel,
                                               tk::kButtonNormal));
    line.Select();
    return dialog;
}

}  // namespace korvelin
