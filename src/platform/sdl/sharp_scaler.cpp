#include "platform/sdl/sharp_scaler.h"

#include <algorithm>
#include <cmath>

namespace sdlfe {

namespace {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

Rgb Dot(const pc::RgbImage& image, int row, int column) {
    const std::size_t at = (static_cast<std::size_t>(row) * image.width + column) * 3;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

int Mix(int a, int b, int weight) {
    return (a * (256 - weight) + b * weight + 128) >> 8;
}

Rgb Mix(Rgb a, Rgb b, int weight) {
    return {Mix(a.red, b.red, weight), Mix(a.green, b.green, weight), Mix(a.blue, b.blue, weight)};
}

Rgb Sample(const pc::RgbImage& image, int row, const SharpScaler::Tap& column) {
    const Rgb first = Dot(image, row, column.first);
    return column.weight == 0 ? first : Mix(first, Dot(image, row, column.second), column.weight);
}

std::uint32_t Packed(Rgb c) {
    return static_cast<std::uint32_t>(c.red) << 16 | static_cast<std::uint32_t>(c.green) << 8 |
           static_cast<std::uint32_t>(c.blue);
}

}  // namespace

// The image is thought enlarged by the smallest whole factor that covers the destination, then
// shrunk to it with linear filtering: a window pixel blends two enlarged dots, which are the
// same image dot everywhere but at a seam, and a seam is less than one window pixel wide.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int imageLength, int destinationLength) {
    if (imageLength <= 0 || destinationLength <= 0) {
        return {};
    }
    std::vector<Tap> taps(static_cast<std::size_t>(destinationLength));
    const int factor = std::max(1, (destinationLength + imageLength - 1) / imageLength);
    const int enlargedLast = imageLength * factor - 1;
    for (int d = 0; d < destinationLength; ++d) {
        const double enlarged = (d + 0.5) * imageLength * factor / destinationLength - 0.5;
        const double left = std::floor(enlarged);
        const int a = std::clamp(static_cast<int>(left), 0, enlargedLast);
        const int b = std::clamp(static_cast<int>(left) + 1, 0, enlargedLast);
        Tap& tap = taps[static_cast<std::size_t>(d)];
        tap.first = a / factor;
        tap.second = b / factor;
        tap.weight =
            tap.first == tap.second ? 0 : static_cast<int>(std::lround((enlarged - left) * 256));
        if (tap.weight == 0) {
            tap.second = tap.first;
        }
    }
    return taps;
}

void SharpScaler::SetGeometry(Size image, Rect destination) {
    destination_ = destination;
    columns_ = Taps(image.width, destination.width);
    rows_ = Taps(image.height, destination.height);
}

SharpScaler::Rows SharpScaler::RowsShowing(int firstRow, int lastRow) const {
    auto shows = [&](const Tap& tap) {
        return (tap.first >= firstRow && tap.first <= lastRow) ||
               (tap.weight != 0 && tap.second >= firstRow && tap.second <= lastRow);
    };
    const auto top = std::find_if(rows_.begin(), rows_.end(), shows);
    if (top == rows_.end()) {
        return {destination_.y, destination_.y};
    }
    const auto bottom = std::find_if(rows_.rbegin(), rows_.rend(), shows).base();
    return {destination_.y + static_cast<int>(top - rows_.begin()),
            destination_.y + static_cast<int>(bottom - rows_.begin())};
}

void SharpScaler::Draw(const pc::RgbImage& image, Rows rows, std::span<std::uint32_t> canvas,
                       int pitch) const {
    for (int y = rows.top; y < rows.bottom; ++y) {
        const Tap& row = rows_[static_cast<std::size_t>(y - destination_.y)];
        std::uint32_t* out = canvas.data() + static_cast<std::size_t>(y) * pitch + destination_.x;
        for (const Tap& column : columns_) {
            const Rgb upper = Sample(image, row.first, column);
            *out++ =
                Packed(row.weight == 0 ? upper
                                       : Mix(upper, Sample(image, row.second, column), row.weight));
        }
    }
}

}  // namespace sdlfe
