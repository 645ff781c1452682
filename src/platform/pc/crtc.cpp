#include "platform/pc/crtc.h"

#include <algorithm>

namespace pc {

namespace {

constexpr int kMaxRows = 50;
constexpr int kMaxCharacterHeight = 32;

}  // namespace

void Crtc::SetGeometry(int columns, int displayLines, int characterHeight) {
    columns_ = columns;
    displayLines_ = displayLines;
    characterHeight_ = std::clamp(characterHeight, 1, kMaxCharacterHeight);
    // Text memory holds 50 rows; taller screens (400 lines of 4-line cells) show only those.
    rows_ = std::clamp(displayLines_ / characterHeight_, 1, kMaxRows);
}

void Crtc::SetCursorShape(int start, int end, bool visible) {
    cursorStart_ = start & 0x1F;
    cursorEnd_ = end & 0x1F;
    cursorVisible_ = visible;
}

void Crtc::SetCursorPosition(int row, int column) {
    cursorRow_ = row;
    cursorColumn_ = column;
}

}  // namespace pc
