// Places and sizes in layout units: y points down and angles are degrees, clockwise from +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

constexpr double fullTurn = 360;

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double w = 0;
    double h = 0;

    constexpr Size inset(double margin) const { return {w - 2 * margin, h - 2 * margin}; }
    constexpr double least() const { return std::min(w, h); }
};

struct Bounds {
    Point low;
    Point high;
};

// Where a thing is put: it is scaled and turned about its own origin, which then moves to `at`.
struct Placement {
    Point at;
    double scale = 1;
    double angle = 0;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}
constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
constexpr double square(double value) {
    return value * value;
}

inline double sine(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}
inline double cosine(double degrees) {
    return sine(degrees + 90);
}
inline double length(Point p) {
    return std::sqrt(dot(p, p));
}
inline double angleOf(Point p) {
    return std::atan2(p.y, p.x) * 180 / std::numbers::pi;
}
inline Point polar(double radius, double angle) {
    return Point{cosine(angle), sine(angle)} * radius;
}

// 0 at `from`, 1 at `to` and an S-curve between; `to` may be the smaller of the two.
constexpr double ease(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Everything is lit from the upper left.
constexpr Point towardsLight{-0.55, -0.83};

}  // namespace art
