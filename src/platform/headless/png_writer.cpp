#include "platform/headless/png_writer.h"

#include <png.h>

#include <cstring>

namespace headless {

std::optional<std::string> WritePng(const std::filesystem::path& file, const pc::RgbImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    // A screen picture is small and written again for every test that looks at one: libpng's
    // fast setting (no row filters, light compression) writes it several times faster, at a
    // somewhat larger file of the same pixels.
    png.flags = PNG_IMAGE_FLAG_FAST;
    const bool written = png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(),
                                                 image.width * 3, nullptr) != 0;
    std::optional<std::string> problem;
    if (!written) {
        problem = png.message;
    }
    png_image_free(&png);
    return problem;
}

}  // namespace headless
