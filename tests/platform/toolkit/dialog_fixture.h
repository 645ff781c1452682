// Dialogs for the toolkit's tests, and how their buttons look on screen.
#pragma once

#include <memory>
#include <string>

#include "platform/toolkit/button.h"
#include "platform/toolkit/dialog.h"
#include "platform/toolkit/palette.h"

namespace tktest {

// The attribute of a button's text in the default application palette: its colour 1 (normal),
// 2 (default) or 3 (selected) through the button's and the dialog's palettes.
std::uint8_t ButtonTextAttribute(int buttonColor);

// A dialog of 40 by 10 cells at (10, 5) with buttons inserted in the order given, each 10 wide
// on row 6 of the dialog, 11 columns apart.
struct ButtonDefinition {
    std::string title;
    std::uint16_t command;
    std::uint8_t flags = tk::kButtonNormal;
};
std::unique_ptr<tk::Dialog> MakeButtonDialog(std::initializer_list<ButtonDefinition> buttons);

}  // namespace tktest
