// The window of the help and of its topic list: a program dialog in the help colours.
#pragma once

#include <string>

#include "dialogs/app_dialog.h"

namespace korvelin {

// Window colours 1 to 6 are application entries 37 to 42: 1 to 4 reach the frame (the title bar
// 1, the frame lines 3), 5 is the normal text and 6 the highlighted text; the topic list also
// uses 3 and 4.
class HelpDialog : public AppDialog {
  public:
    HelpDialog(tk::Rect bounds, std::string title) : AppDialog(bounds, std::move(title)) {}

    tk::Palette GetPalette() const override;
};

namespace help_color {
inline constexpr std::uint8_t kTitleBar = 1;
inline constexpr std::uint8_t kFrameLines = 3;
inline constexpr std::uint8_t kSelected = 4;
inline constexpr std::uint8_t kText = 5;
inline constexpr std::uint8_t kHighlight = 6;
}  // namespace help_color

}  // namespace korvelin
