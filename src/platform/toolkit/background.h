// The desktop's plain background: a pattern character over the whole view.
#pragma once

#include <cstdint>

#include "platform/toolkit/view.h"

namespace tk {

class Background : public View {
  public:
    static constexpr std::uint8_t kLightShade = 0xB0;

    explicit Background(Rect bounds, std::uint8_t pattern = kLightShade);

    void Draw() override;
    Palette GetPalette() const override;

  private:
    std::uint8_t pattern_;
};

}  // namespace tk
