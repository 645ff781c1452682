// How the window's sizes and rectangles print in test failures.
#pragma once

#include <ostream>

#include "platform/screen/letterbox.h"

namespace screen {

inline void PrintTo(const Size& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.width << "x" << r.height << " at " << r.x << "," << r.y;
}

}  // namespace screen
