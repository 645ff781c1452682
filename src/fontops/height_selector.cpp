#include "fontops/height_selector.h"

#include <algorithm>

#include <array>
#include <string>

#include "dialogs/frame_row.h"
#include "model/font_image.h"
#include "platform/toolkit/key_codes.h"

namespace korvelin {

namespace {

// Dialog colours 22, 23 and 25: the bar, the "8x" text and the frame, all from the interface bank.
constexpr std::array<std::uint8_t, 3> kPalette = {22, 23, 25};
constexpr std::uint8_t kBarColor = 1;
constexpr std::uint8_t kTextColor = 2;
constexpr std::uint8_t kFrameColor = 3;

constexpr int kBarLeft = 2;
constexpr int kBarWidth = 8;
constexpr int kBarRows = 8;
constexpr int kTextLeft = 11;

// Interface glyphs: one scan-line stroke across the cell's top half, and two strokes.
constexpr std::uint8_t kOneStroke = 189;
constexpr std::uint8_t kTwoStrokes = 190;

// Row `i` of the bar (0 at the top) for `height` strokes, two to a row.
std::uint8_t BarGlyph(int i, int height) {
    const int lastRow = (height - 1) / 2;
    if (i < lastRow) {
        return kTwoStrokes;
    }
    if (i == lastRow) {
        return height % 2 != 0 ? kOneStroke : kTwoStrokes;
    }
    return ' ';
}

}  // namespace

HeightSelector::HeightSelector(tk::Rect bounds)
    : View(bounds), value_(static_cast<std::uint16_t>(kMaxCharHeight)) {
    SetOption(tk::ViewOption::Selectable, true);
    SetEventMask(GetEventMask() | tk::kMouseDownEvents | tk::kMouseWheelEvents);
}

// Each bar row stands for two lines of the cell. A click on a row picks the height that fills it
// and, clicked again, the height that ends half-way down it; the wheel steps a line at a time.
bool HeightSelector::HandleMouse(tk::Event& event) {
    int height = value_;
    if (event.what == tk::EventKind::MouseWheel) {
        height += event.mouse.wheel;
    } else {
        const int row = MakeLocal(event.mouse.where).y - 1;
        if (row < 0 || row >= kBarRows) {
            return false;
        }
        const int full = 2 * (row + 1);
        height = value_ == full ? full - 1 : full;
    }
    value_ = static_cast<std::uint16_t>(std::clamp<int>(height, kMinCharHeight, kMaxCharHeight));
    DrawView();
    event.Clear();
    return true;
}

void HeightSelector::Draw() {
    const int width = Width();
    const std::uint8_t frame = MapColor(kFrameColor);
    WriteLine(0, 0, width, 1, FrameRow(kFrameTopRow, frame, width));
    for (int i = 0; i < kBarRows; ++i) {
        tk::DrawBuffer row = FrameRow(kFrameMiddleRow, frame, width);
        row.FillCells(kBarLeft, BarGlyph(i, value_), MapColor(kBarColor), kBarWidth);
        if (i == 0) {
            row.PutText(kTextLeft, "8x" + std::to_string(value_), MapColor(kTextColor));
        }
        WriteLine(0, 1 + i, width, 1, row);
    }
    WriteLine(0, 1 + kBarRows, width, 1, FrameRow(kFrameBottomRow, frame, width));
}

tk::Palette HeightSelector::GetPalette() const {
    return kPalette;
}

bool HeightSelector::HandleEvent(tk::Event& event) {
    View::HandleEvent(event);
    if (event.what == tk::EventKind::MouseDown || event.what == tk::EventKind::MouseWheel) {
        return HandleMouse(event);
    }
    if (event.what != tk::EventKind::KeyDown) {
        return false;
    }
    switch (event.keyCode) {
        case tk::kKeyUp:
            if (value_ > kMinCharHeight) {
                --value_;
            }
            break;
        case tk::kKeyDown:
            if (value_ < kMaxCharHeight) {
                ++value_;
            }
            break;
        case tk::kKeyPgUp:
            value_ = kMinCharHeight;
            break;
        case tk::kKeyPgDn:
            value_ = kMaxCharHeight;
            break;
        default:
            return false;
    }
    // Also at a bound, where the value stayed.
    DrawView();
    event.Clear();
    return true;
}

std::size_t HeightSelector::DataSize() const {
    return sizeof(std::uint16_t);
}

void HeightSelector::GetData(tk::DataWriter& out) {
    out.Next(value_);
}

void HeightSelector::SetData(tk::DataReader& in) {
    value_ = in.Next<std::uint16_t>();
    DrawView();
}

}  // namespace korvelin
