// A push button: Space, or Enter while it is the default button, sends its command; Left and
// Right move the focus as Shift-Tab and Tab do.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/view.h"

namespace tk {

inline constexpr std::uint8_t kButtonNormal = 0x00;
inline constexpr std::uint8_t kButtonDefault = 0x01;   // the button Enter presses
inline constexpr std::uint8_t kButtonLeftJust = 0x02;  // the title starts at the left

class Button : public View {
  public:
    Button(Rect bounds, std::string title, std::uint16_t command, std::uint8_t flags);

    const std::string& Title() const { return title_; }
    std::uint16_t Command() const { return command_; }
    std::uint8_t Flags() const { return flags_; }
    // The button Enter presses: the focused button, or else the one with the default flag.
    bool IsDefault() const { return isDefault_; }

    // The title on the button's face, with a shadow along its right and bottom edges.
    void Draw() override;
    bool HandleEvent(Event& event) override;
    void SetState(ViewState flag, bool enable) override;
    Palette GetPalette() const override;

    // Sends the command to the loop that runs the button's dialog.
    virtual void Press();

  protected:
    // Colour indices of the button's palette.
    static constexpr std::uint8_t kNormalColor = 1;
    static constexpr std::uint8_t kDefaultColor = 2;
    static constexpr std::uint8_t kSelectedColor = 3;
    static constexpr std::uint8_t kDisabledColor = 4;
    static constexpr std::uint8_t kShortcutOffset =
        4;  // colours 5 to 7 mark the shortcut of 1 to 3
    static constexpr std::uint8_t kShadowColor = 8;

    // The colour of the button's text as its state says: 4 disabled, 3 focused, 2 default, 1.
    std::uint8_t TextColorIndex() const;

  private:
    void MakeDefault(bool enable);

    std::string title_;
    std::uint16_t command_;
    std::uint8_t flags_;
    bool isDefault_;
};

}  // namespace tk
