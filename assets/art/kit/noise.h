// Chance that comes out the same in every run and on every machine.
#pragma once

#include <cstdint>

#include "kit/geometry.h"

namespace art {

// A value from -1 to 1 for each pair of whole numbers.
constexpr double speckle(int x, int y) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                         (static_cast<std::uint32_t>(y) + 0x68e31da4U) * 0x85ebca77U;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
    bits = (bits ^ bits >> 12) * 0x297a2d39U;
    return (bits ^ bits >> 15) / 2147483648.0 - 1;
}

// Smooth hills from -1 to 1, about one unit wide.
double noise(Point p);

// Hills with smaller hills on them: smoke, stone and fire.
double clouds(Point p);

class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    double between(double low, double high) {
        return low + (high - low) * (speckle(seed_, ++throws_) + 1) / 2;
    }
    double spread(double reach) { return between(-reach, reach); }
    Point inside(Size size) { return {spread(size.w / 2), spread(size.h / 2)}; }

private:
    int seed_;
    int throws_ = 0;
};

}  // namespace art
