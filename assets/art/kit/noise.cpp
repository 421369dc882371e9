/*
 * Blends fixed random values at whole-number grid points into smooth hills, and layers these at
 * three scales.
 */
#include "kit/noise.h"

namespace art {

double noise(Point p) {
    // Floor, unlike a plain cast, keeps cells even below zero: -0.5 lies in cell -1.
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    const double across = ease(0, 1, p.x - x);
    const auto row = [&](int at) {
        return speckle(x, at) * (1 - across) + speckle(x + 1, at) * across;
    };
    const double down = ease(0, 1, p.y - y);
    return row(y) * (1 - down) + row(y + 1) * down;
}

double clouds(Point p) {
    return 0.6 * noise(p) + 0.3 * noise(p * 2.1 + Point{7.3, 1.9}) +
           0.15 * noise(p * 4.3 + Point{2.7, 9.1});
}

}  // namespace art
