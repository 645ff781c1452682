/*
 * Writes pictures to PNG files and reads them back with libpng, expecting the very same size and
 * pixels. One picture is a rendered text screen, the other generated noise, and each goes through
 * the same file in turn. A second test checks that a failed write returns a reason that is not
 * empty.
 */
#include "platform/headless/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "support/temp_dir.h"

namespace {

// A read error is recorded as a test failure and the image is returned without its size being set
// from the file.
pc::RgbImage Decoded(const std::filesystem::path& file) {
    png_image png;
    // libpng's simplified interface wants the structure zeroed and its version set before reading
    // begins.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    pc::RgbImage image;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) {
        ADD_FAILURE() << "cannot read " << file << ": " << png.message;
        return image;
    }
    // Must be set after the header is read and before the size is worked out, since PNG_IMAGE_SIZE
    // depends on it: three bytes per pixel here.
    png.format = PNG_FORMAT_RGB;
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << "cannot decode " << file << ": " << png.message;
        png_image_free(&png);
        return image;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    return image;
}

// A screen as the adapter shows it, and dots of every value, which no filter or compression
// setting may round.
std::vector<pc::RgbImage> Pictures() {
    pc::Machine machine;
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            // Runs from 0 to 1999 and is cut to a byte, so every character occurs, and since 3 is
            // odd, n * 3 reaches every attribute too.
            const int n = row * 80 + column;
            machine.Vga().text.Put(
                row, column,
                pc::Cell{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n * 3)});
        }
    }
    pc::RgbImage screen;
    pc::RenderText(machine.Vga(), {}, false, screen);

    // A row has 97 * 3 = 291 bytes, no multiple of four, so wrongly assumed row padding would
    // show.
    pc::RgbImage noise{97, 31, std::vector<std::uint8_t>(97 * 31 * 3)};
    // A fixed start value gives the same noise in every run.
    std::uint32_t state = 7;
    for (std::uint8_t& byte : noise.pixels) {
        state = state * 1103515245u + 12345u;
        // Takes higher bits, because the lowest bits of such a generator repeat after a few steps.
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return {screen, noise};
}

TEST(PngWriter, DecodesToTheSamePixels) {
    const testsupport::TempDir dir;
    for (const pc::RgbImage& picture : Pictures()) {
        SCOPED_TRACE(::testing::Message() << picture.width << "x" << picture.height);
        const std::filesystem::path file = dir.Path() / "picture.png";
        ASSERT_EQ(headless::WritePng(file, picture), std::nullopt);
        EXPECT_EQ(Decoded(file), picture);
    }
}

TEST(PngWriter, SaysWhyAFileCannotBeWritten) {
    const testsupport::TempDir dir;
    const std::optional<std::string> problem =
        headless::WritePng(dir.Path() / "no such folder" / "picture.png", Pictures().back());
    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->empty());
}

}  // namespace
