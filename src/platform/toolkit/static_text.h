// Static text: lines broken at character 13 and wrapped at the view's width.
#pragma once

#include <string>

#include "platform/toolkit/view.h"

namespace tk {

// A line that starts with character 3 is centred. Words wrap at blanks; a word longer than the
// width is cut. Text that does not fit in the view's rows is not shown.
class StaticText : public View {
  public:
    static constexpr char kLineBreak = '\r';
    static constexpr char kCentre = '\x03';

    StaticText(Rect bounds, std::string text);

    void Draw() override;
    Palette GetPalette() const override;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

  private:
    std::string text_;
};

}  // namespace tk
