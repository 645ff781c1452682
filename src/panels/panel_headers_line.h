// One row of a panel header or footer, composed in its view's colours and then written whole.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/toolkit/view.h"

namespace korvelin {

// Headers and footers have two colours each; which one is the plain text and which the
// highlight differs from view to view.
inline constexpr std::uint8_t kHeaderColor1 = 1;
inline constexpr std::uint8_t kHeaderColor2 = 2;
inline constexpr std::array<std::uint8_t, 2> kHeaderPalette = {69, 70};
inline constexpr std::array<std::uint8_t, 2> kFooterPalette = {64, 65};

class HeaderLine {
  public:
    // Starts as blanks in `fillColor` across the view's width.
    HeaderLine(const tk::View& view, std::uint8_t fillColor);

    void Put(int column, std::string_view text, std::uint8_t color);
    // The text's last character lands `margin` columns before the last column.
    void PutRight(std::string_view text, std::uint8_t color, int margin = 0);
    // A "~"-highlighted text, right-aligned by the characters it shows.
    void PutHighlightedRight(std::string_view text, std::uint8_t normal, std::uint8_t highlight);
    void PutCharacter(int column, std::uint8_t character, std::uint8_t color);

    const tk::DrawBuffer& Buffer() const { return buffer_; }

  private:
    const tk::View& view_;
    tk::DrawBuffer buffer_;
};

}  // namespace korvelin
