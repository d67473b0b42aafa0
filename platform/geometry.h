// Plain values of the plane, in content units unless their user says otherwise. y grows downwards.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace zel {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(const Point&, const Point&) = default;
};

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr Size operator*(Size size, double factor) { return {size.width * factor, size.height * factor}; }
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Rect at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    constexpr bool empty() const { return !(xMin < xMax && yMin < yMax); }

    /// Edges included.
    constexpr bool contains(Point p) const { return xMin <= p.x && p.x <= xMax && yMin <= p.y && p.y <= yMax; }
    /// Edges excluded.
    constexpr bool surrounds(Point p) const { return xMin < p.x && p.x < xMax && yMin < p.y && p.y < yMax; }

    constexpr Rect grown(double margin) const { return {xMin - margin, yMin - margin, xMax + margin, yMax + margin}; }
    constexpr Rect intersected(const Rect& r) const {
        return {std::max(xMin, r.xMin), std::max(yMin, r.yMin), std::min(xMax, r.xMax), std::min(yMax, r.yMax)};
    }
    constexpr Rect united(const Rect& r) const {
        if (empty()) return r;
        if (r.empty()) return *this;
        return {std::min(xMin, r.xMin), std::min(yMin, r.yMin), std::max(xMax, r.xMax), std::max(yMax, r.yMax)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Four corners, or four offsets of corners.
struct Quad {
    Point topLeft;
    Point bottomLeft;
    Point bottomRight;
    Point topRight;

    static constexpr Quad of(const Rect& r) {
        return {{r.xMin, r.yMin}, {r.xMin, r.yMax}, {r.xMax, r.yMax}, {r.xMax, r.yMin}};
    }

    constexpr Rect bounds() const {
        const auto [xMin, xMax] = std::minmax({topLeft.x, bottomLeft.x, bottomRight.x, topRight.x});
        const auto [yMin, yMax] = std::minmax({topLeft.y, bottomLeft.y, bottomRight.y, topRight.y});
        return {xMin, yMin, xMax, yMax};
    }

    /// Upright and unmirrored, so that painting it needs no perspective.
    bool isRect() const { return *this == of(bounds()); }

    double area() const {
        const Point a = bottomRight - topLeft;
        const Point b = topRight - bottomLeft;
        return std::abs(a.x * b.y - a.y * b.x) / 2;
    }

    friend bool operator==(const Quad&, const Quad&) = default;
};

/// Each part from 0 to 1.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color bytes(int red, int green, int blue, double alpha = 1) {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite = Color::grey(1);
inline constexpr Color kBlack = Color::grey(0);
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kClear = Color::grey(0, 0);

}  // namespace zel
