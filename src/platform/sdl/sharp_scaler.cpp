#include "platform/sdl/sharp_scaler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace sdlfe {

namespace {

// Packed dots are 00RRGGBBh: this is none of them.
constexpr std::uint32_t kNoDot = 0xFF000000u;

// Red, green, blue and one more byte, read as a little-endian number, become 00RRGGBBh.
std::uint32_t ToRgb(std::uint32_t bytes) {
    static_assert(std::endian::native == std::endian::little);
    return __builtin_bswap32(bytes) >> 8;
}

// The dots' red, green and blue bytes become 00RRGGBBh. Four bytes are read at a time, the
// dot's three and the next one's red, which the byte swap and shift drop; the last dot is read
// byte by byte, since the byte after it may lie past the image.
void Pack(const std::uint8_t* dots, std::size_t count, std::uint32_t* out) {
    if (count == 0) {
        return;
    }
    for (std::size_t i = 0; i + 1 < count; ++i, dots += 3) {
        std::uint32_t bytes;
        std::memcpy(&bytes, dots, sizeof bytes);
        out[i] = ToRgb(bytes);
    }
    out[count - 1] = static_cast<std::uint32_t>(dots[0]) << 16 |
                     static_cast<std::uint32_t>(dots[1]) << 8 | static_cast<std::uint32_t>(dots[2]);
}

// Each channel of the result is (a * (256 - w) + b * w + 128) / 256 of the channels of `a` and
// `b`, 00RRGGBBh pixels: red and blue in two 16-bit lanes of one product, green in another, none
// overflowing into its neighbour.
std::uint32_t BlendPixels(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rest = 256 - w;
    const std::uint32_t redBlue =
        (((a & 0xFF00FFu) * rest + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
    const std::uint32_t green =
        (((a & 0x00FF00u) * rest + (b & 0x00FF00u) * w + 0x008000u) >> 8) & 0x00FF00u;
    return redBlue | green;
}

// The same with one weight for the whole row.
void BlendRows(const std::uint32_t* upper, const std::uint32_t* lower, int weight,
               std::uint32_t* out, int width) {
    const auto* a = reinterpret_cast<const std::uint8_t*>(upper);
    const auto* b = reinterpret_cast<const std::uint8_t*>(lower);
    auto* o = reinterpret_cast<std::uint8_t*>(out);
    const auto w = static_cast<std::uint16_t>(weight);
    const auto rest = static_cast<std::uint16_t>(256 - weight);
    const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (std::size_t i = 0; i < bytes; ++i) {
        o[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(a[i] * rest + b[i] * w + 128) >>
                                         8);
    }
}

// Whether image rows `a` and `b` hold the same dots first..last.
bool SameDots(const pc::RgbImage& image, int a, int b, int first, int last) {
    const auto at = [&](int row) {
        return image.pixels.data() + (static_cast<std::size_t>(row) * image.width + first) * 3;
    };
    return std::memcmp(at(a), at(b), static_cast<std::size_t>(last - first + 1) * 3) == 0;
}

// For each image dot along one axis, the first window pixel whose taps reach it or a later dot,
// and the first whose taps lie wholly after it: the window pixels [begin, end) showing the dots
// first..last are from begin[first] to end[last]. The taps rise with the window pixel.
SharpScaler::Reach ReachOf(const std::vector<SharpScaler::Tap>& taps, int imageLength) {
    using Tap = SharpScaler::Tap;
    SharpScaler::Reach reach;
    for (int dot = 0; dot < imageLength; ++dot) {
        const auto begin = std::partition_point(taps.begin(), taps.end(), [dot](const Tap& tap) {
            return std::max(tap.first, tap.second) < dot;
        });
        const auto end = std::partition_point(taps.begin(), taps.end(),
                                              [dot](const Tap& tap) { return tap.first <= dot; });
        reach.begin.push_back(static_cast<int>(begin - taps.begin()));
        reach.end.push_back(static_cast<int>(end - taps.begin()));
    }
    return reach;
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

void SharpScaler::SetGeometry(screen::Size image, screen::Rect destination) {
    destination_ = destination;
    columns_ = Taps(image.width, destination.width);
    rows_ = Taps(image.height, destination.height);
    columnReach_ = ReachOf(columns_, image.width);
    rowReach_ = ReachOf(rows_, image.height);
    // The columns whose taps reach past a dot begin where those reaching the next dot begin.
    runColumnsEnd_.assign(columnReach_.begin.begin() + std::min(1, image.width),
                          columnReach_.begin.end());
    runColumnsEnd_.push_back(destination.width);
    columnWeights_.clear();
    columnFirst_.clear();
    columnSecond_.clear();
    for (const Tap& column : columns_) {
        columnFirst_.push_back(column.first);
        columnSecond_.push_back(column.second);
        columnWeights_.push_back(static_cast<std::uint32_t>(column.weight));
    }
}

screen::Rect SharpScaler::AreaShowing(screen::Rect dots) const {
    if (dots.width <= 0 || dots.height <= 0) {
        return {};
    }
    // Dots outside the image reach no window pixel.
    const int first = std::max(dots.x, 0);
    const int top = std::max(dots.y, 0);
    const int right = std::min(dots.x + dots.width, static_cast<int>(columnReach_.end.size())) - 1;
    const int bottom = std::min(dots.y + dots.height, static_cast<int>(rowReach_.end.size())) - 1;
    if (first > right || top > bottom) {
        return {};
    }
    const int begin = columnReach_.begin[static_cast<std::size_t>(first)];
    const int end = columnReach_.end[static_cast<std::size_t>(right)];
    const int upper = rowReach_.begin[static_cast<std::size_t>(top)];
    const int lower = rowReach_.end[static_cast<std::size_t>(bottom)];
    if (begin >= end || upper >= lower) {
        return {};
    }
    return {destination_.x + begin, destination_.y + upper, end - begin, lower - upper};
}

void SharpScaler::Draw(const pc::RgbImage& image, screen::Rect area,
                       std::span<std::uint32_t> canvas, int pitch) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    // The image may have changed since the last call.
    for (ScaledRow& row : scaled_) {
        row.imageRow = -1;
    }
    const int left = area.x - destination_.x;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Tap& row = rows_[static_cast<std::size_t>(y - destination_.y)];
        std::uint32_t* out = canvas.data() + static_cast<std::size_t>(y) * pitch + area.x;
        if (row.weight == 0) {
            const std::uint32_t* scaled = Across(image, row.first, left, area.width, out);
            if (scaled != out) {
                std::copy_n(scaled, area.width, out);
            }
        } else {
            BlendRows(Across(image, row.first, left, area.width, nullptr),
                      Across(image, row.second, left, area.width, nullptr), row.weight, out,
                      area.width);
        }
    }
}

// The image row's dots are packed once into 32-bit pixels; every window column takes its dot
// and, where a seam falls, blends it with the next.
const std::uint32_t* SharpScaler::Across(const pc::RgbImage& image, int imageRow, int left,
                                         int width, std::uint32_t* into) {
    ScaledRow& scaled = scaled_[static_cast<std::size_t>(imageRow % 2)];
    if (scaled.imageRow == imageRow) {
        return scaled.pixels;
    }
    scaled.imageRow = imageRow;
    if (into == nullptr) {
        scaled.room.resize(static_cast<std::size_t>(width));
        into = scaled.room.data();
    }
    scaled.pixels = into;
    const Tap* taps = columns_.data() + left;
    const int firstDot = taps[0].first;
    const int lastDot = std::max(taps[width - 1].first, taps[width - 1].second);
    // Neighbouring lines of a glyph are often alike (its strokes, the blank lines above and
    // below it): a row whose dots equal the row kept beside it takes that row's pixels.
    const ScaledRow& other = scaled_[static_cast<std::size_t>((imageRow + 1) % 2)];
    if (other.imageRow >= 0 && SameDots(image, other.imageRow, imageRow, firstDot, lastDot)) {
        std::copy_n(other.pixels, width, into);
        return into;
    }
    const std::size_t dotCount = static_cast<std::size_t>(lastDot - firstDot + 1);
    packed_.resize(dotCount + 1);
    Pack(image.pixels.data() + (static_cast<std::size_t>(imageRow) * image.width + firstDot) * 3,
         dotCount, packed_.data());
    // A pixel no dot can have ends the last run.
    packed_[dotCount] = kNoDot;

    const std::uint32_t* dots = packed_.data();
    const int* first = columnFirst_.data() + left;
    const int* second = columnSecond_.data() + left;
    const std::uint32_t* weights = columnWeights_.data() + left;
    std::uint32_t* out = into;
    // A text row is runs of dots of one colour. Every window column whose taps both fall in a
    // run takes the run's colour, whatever its weight; only a column on the seam between two
    // runs blends. The taps rise with the column, so one pass over the columns and the dots does;
    // where a run's columns end is looked up by its last dot, so that filling them tests nothing
    // but the count.
    for (int c = 0; c < width;) {
        const int runStart = first[c] - firstDot;
        const std::uint32_t colour = dots[runStart];
        int runEnd = runStart;
        while (dots[runEnd + 1] == colour) {
            ++runEnd;
        }
        const int runColumnsEnd = std::min(width, runColumnsEnd_[runEnd + firstDot] - left);
        for (; c < runColumnsEnd; ++c) {
            out[c] = colour;
        }
        for (; c < width && first[c] - firstDot <= runEnd; ++c) {
            out[c] = BlendPixels(colour, dots[second[c] - firstDot], weights[c]);
        }
    }
    return out;
}

}  // namespace sdlfe
