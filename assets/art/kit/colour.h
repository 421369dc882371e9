#pragma once

#include <algorithm>
#include <cstdint>

namespace art {

// Channels run from 0 to 1 and are not premultiplied.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }

    // The colour in deep shadow (-1), as it is (0) or in full light (1). Shadows grow richer and
    // lights paler, as they do on real glass and metal.
    constexpr Colour toned(double tone) const {
        const double t = std::clamp(tone, -1.0, 1.0);
        const auto shift = [t](double c) {
            const double shadow = 0.2 * c * c + 0.07 * c;
            const double light = 1 - 0.8 * (1 - c) * (1 - c) * (1 - c);
            return t < 0 ? c + (c - shadow) * t : c + (light - c) * t;
        };
        return {shift(r), shift(g), shift(b), a};
    }
};

constexpr Colour rgb(std::uint32_t hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Colour mix(Colour from, Colour to, double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace art
