// Points and rectangles of text cells, in the coordinates of the view or group they belong to.
#pragma once

#include <algorithm>

namespace tk {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

// The cells from corner `a` up to, but not including, corner `b`.
struct Rect {
    Point a;
    Point b;

    constexpr Rect() = default;
    constexpr Rect(Point topLeft, Point bottomRight) : a(topLeft), b(bottomRight) {}
    constexpr Rect(int left, int top, int right, int bottom) : a{left, top}, b{right, bottom} {}

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr int Width() const { return b.x - a.x; }
    constexpr int Height() const { return b.y - a.y; }
    constexpr Point Size() const { return b - a; }
    constexpr bool Empty() const { return a.x >= b.x || a.y >= b.y; }
    constexpr bool Contains(Point p) const {
        return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y;
    }

    constexpr Rect Moved(int dx, int dy) const { return {a.x + dx, a.y + dy, b.x + dx, b.y + dy}; }
    constexpr Rect Intersection(const Rect& r) const {
        return {std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x),
                std::min(b.y, r.b.y)};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rect Union(const Rect& r) const {
        if (r.Empty()) {
            return *this;
        }
        if (Empty()) {
            return r;
        }
        return {std::min(a.x, r.a.x), std::min(a.y, r.a.y), std::max(b.x, r.b.x),
                std::max(b.y, r.b.y)};
    }
};

}  // namespace tk
