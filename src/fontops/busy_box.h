// The one-line notice that stands on screen while a file is read or written.
#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/view.h"

namespace korvelin {

// Three rows: a frame line, the text between the frame's sides, a frame line. It is sized from
// the whole text by its caller and keeps at most 40 characters of it.
class BusyBox : public tk::View {
  public:
    static constexpr std::size_t kMaxText = 40;
    // The frame's two sides and a blank on each side of the text.
    static constexpr int kMargin = 4;
    static constexpr int kHeight = 3;

    BusyBox(tk::Rect bounds, std::string_view text);

    void Draw() override;
    tk::Palette GetPalette() const override;

  private:
    std::string text_;
};

}  // namespace korvelin
