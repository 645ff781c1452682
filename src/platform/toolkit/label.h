// A label: a control's caption, highlighted while that control has the focus.
#pragma once

#include <string>

#include "platform/toolkit/view.h"

namespace tk {

class Label : public View {
  public:
    // `link` is the control the label names; it lives in the same group as the label.
    Label(Rect bounds, std::string text, View* link);

    // The text from column 1, "~" marking the shortcut part.
    void Draw() override;
    // Follows the focus broadcasts of its owner to know whether its control has the focus.
    bool HandleEvent(Event& event) override;
    Palette GetPalette() const override;

    View* Link() const { return link_; }
    bool Highlighted() const;

  private:
    std::string text_;
    View* link_;
};

}  // namespace tk
