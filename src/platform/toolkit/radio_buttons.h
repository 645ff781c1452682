// Radio buttons: a cluster of items of which exactly one is chosen, held as a 16-bit value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/view.h"

namespace tk {

// The items run down the cluster's rows and flow into further columns, each as wide as its
// longest item needs. Up and Down step through all items, wrapping; Left and Right move by a
// column; the chosen item follows every move. The data is the 16-bit value (its size is 2).
class RadioButtons : public View {
  public:
    RadioButtons(Rect bounds, std::vector<std::string> items);

    std::uint16_t Value() const { return value_; }
    void SetValue(std::uint16_t value);

    void Draw() override;
    bool HandleEvent(Event& event) override;
    void SetState(ViewState flag, bool enable) override;
    Palette GetPalette() const override;

    std::size_t DataSize() const override;
    void GetData(DataWriter& out) override;
    void SetData(DataReader& in) override;

  private:
    int ItemCount() const { return static_cast<int>(items_.size()); }
    int Rows() const { return Height() > 0 ? Height() : 1; }
    // The first column of the column that holds `item`.
    int ColumnOf(int item) const;
    std::optional<int> ItemAt(Point local) const;

    std::vector<std::string> items_;
    std::uint16_t value_ = 0;
};

}  // namespace tk
