// Where the emulated screen goes in a window or page: a 4:3 picture centred between black bars.
#pragma once

namespace screen {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The largest rectangle of a VGA monitor's 4:3 shape that fits the output, centred in it.
Rect LetterboxRect(Size output);

// The window's first size: 1066 x 800 (twice the 400 lines of the text modes) when the desktop
// has room for it, otherwise the largest 4:3 size within nine tenths of the usable area.
Size StartWindowSize(Size usableDesktop);

}  // namespace screen
