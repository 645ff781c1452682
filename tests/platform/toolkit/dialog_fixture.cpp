/*
 * Resolves button colours through the palettes and builds dialogs from a list of buttons.
 */
#include "dialog_fixture.h"

namespace tktest {

// Palette entries count from 1, hence the subtraction at each step; buttonColor must be at least
// 1.
std::uint8_t ButtonTextAttribute(int buttonColor) {
    const std::uint8_t dialogColor = tk::kButtonPalette[static_cast<std::size_t>(buttonColor - 1)];
    const std::uint8_t applicationEntry = tk::kDialogPalette[dialogColor - 1];
    return tk::kDefaultApplicationPalette[applicationEntry - 1];
}

std::unique_ptr<tk::Dialog> MakeButtonDialog(std::initializer_list<ButtonDefinition> buttons) {
    auto dialog = std::make_unique<tk::Dialog>(tk::Rect(10, 5, 50, 15), "Test");
    int left = 2;
    for (const ButtonDefinition& button : buttons) {
        dialog->Insert(std::make_unique<tk::Button>(tk::Rect(left, 6, left + 10, 8), button.title,
                                                    button.command, button.flags));
        left += 11;
    }
    // The last button inserted is current, so this wraps to the first.
    dialog->SelectNext();
    return dialog;
}

}  // namespace tktest
