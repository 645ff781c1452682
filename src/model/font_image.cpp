#include "model/font_image.h"

namespace korvelin {

// The slots lie back to back without padding (checked in the header), so the image's object
// representation is exactly the bank layout.
std::span<std::uint8_t, kFontBytes> FontImage::Bytes() {
    return std::span<std::uint8_t, kFontBytes>(reinterpret_cast<std::uint8_t*>(slots.data()),
                                               kFontBytes);
}

std::span<const std::uint8_t, kFontBytes> FontImage::Bytes() const {
    return std::span<const std::uint8_t, kFontBytes>(
        reinterpret_cast<const std::uint8_t*>(slots.data()), kFontBytes);
}

}  // namespace korvelin
