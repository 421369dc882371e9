// Points, sizes, colours and transforms. Y points down and rotations are degrees clockwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace tolvaro {

// Lets the constructors below take ints and doubles inside braces, where a plain float parameter
// would reject many of them as narrowing.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY)
        : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    float length() const { return std::sqrt(x * x + y * y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    // Compares exactly, without tolerance for rounding.
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    // From the top-left corner to the centre.
    constexpr Vec2 half() const { return {width / 2, height / 2}; }

    friend constexpr bool operator==(Size, Size) = default;
};

// Opacity defaults to 255, so a colour given by three numbers is opaque.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t opacity = 255;

    // Keep newOpacity within 0 to 255: the cast wraps, so 256 would become 0.
    constexpr Color at(int newOpacity) const {
        return {red, green, blue, static_cast<std::uint8_t>(newOpacity)};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color transparent{0, 0, 0, 0};

inline constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

// Maps a local point p to origin + xAxis * p.x + yAxis * p.y.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales first, then turns, then moves. With place (10, 0), rotation 90 and scale (2, 1), the
    // point (1, 0) becomes (2, 0), then (0, 2), and ends at (10, 2).
    static Transform of(Vec2 place, float rotation, Vec2 scale = {1, 1}) {
        const float cos = std::cos(rotation * radiansPerDegree);
        const float sin = std::sin(rotation * radiansPerDegree);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, place};
    }

    Vec2 operator()(Vec2 p) const { return origin + direction(p); }
    // Leaves the origin out, as suits offsets and axes, which have no place of their own.
    Vec2 direction(Vec2 p) const { return xAxis * p.x + yAxis * p.y; }

    // The local point that maps to `p`; not a number when the transform has no area.
    Vec2 inverse(Vec2 p) const {
        const Vec2 d = p - origin;
        // The determinant of the axes, negative for a mirrored transform, which still inverts.
        // With scales 2 and 4 it is 8, and an offset of (2, 4) leads back to (1, 1).
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        return {(d.x * yAxis.y - d.y * yAxis.x) / area, (d.y * xAxis.x - d.x * xAxis.y) / area};
    }

    // The inner transform applies first, so the parent goes on the left. An outer scale of 2 takes
    // an inner origin of (5, 0) to (10, 0).
    friend Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer(inner.origin)};
    }
    friend bool operator==(const Transform&, const Transform&) = default;
};

// Turns about the origin of the coordinates.
inline Vec2 turned(Vec2 point, float rotation) {
    return Transform::of({}, rotation)(point);
}

}  // namespace tolvaro
