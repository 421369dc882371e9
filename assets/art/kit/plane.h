// A number for each pixel of a rectangle: how much of it a shape covers, or how deep inside it
// lies.
#pragma once

#include <vector>

#include "kit/handles.h"

namespace art {

class Plane {
public:
    // The coverage, from 0 to 1, of an A8 surface.
    explicit Plane(const Surface& mask);

    float at(int x, int y) const { return values_[y * width_ + x]; }
    Surface toMask() const;

    // Close to a Gaussian blur that reaches about three times `radius` pixels.
    Plane blurred(int radius) const;
    // From coverage, each pixel's distance from the edge, up to `limit`; negative outside.
    Plane depths(float limit) const;

private:
    void blurColumns(int radius);
    void transpose();
    void spreadDistances(int reach);

    int width_;
    int height_;
    std::vector<float> values_;
};

}  // namespace art
