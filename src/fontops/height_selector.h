// The font size dialog's picture of a character height: bars of two scan lines a row, and "8xN".
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/toolkit/view.h"

namespace korvelin {

// A framed view of 17 x 10 cells whose eight inner rows stand for the sixteen scan lines of the
// tallest character: the chosen height shows as that many strokes from the top, two to a row.
// Up and Down step by one line within 4..16, PgUp and PgDn jump to the ends. Its data is the
// height, a 16-bit word.
class HeightSelector : public tk::View {
  public:
    explicit HeightSelector(tk::Rect bounds);

    std::uint16_t Value() const { return value_; }

    void Draw() override;
    tk::Palette GetPalette() const override;
    bool HandleEvent(tk::Event& event) override;

    std::size_t DataSize() const override;
    void GetData(tk::DataWriter& out) override;
    void SetData(tk::DataReader& in) override;

  private:
    bool HandleMouse(tk::Event& event);

    std::uint16_t value_;
};

}  // namespace korvelin
