/*
 * Turns an A8 surface into floats, works on them and writes them back as a mask. Blurring and
 * depth measuring both work down the columns only, then transpose and repeat, so two transposes
 * bring the picture upright again. Both work on copies and leave the plane itself as it was.
 */
#include "kit/plane.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

Plane::Plane(const Surface& mask)
    : width_(cairo_image_surface_get_width(mask.get())),
      height_(cairo_image_surface_get_height(mask.get())),
      values_(static_cast<std::size_t>(width_) * height_) {
    cairo_surface_flush(mask.get());
    for (int y = 0; y < height_; ++y) {
        const auto* row = rowOf<std::uint8_t>(mask, y);
        for (int x = 0; x < width_; ++x) values_[y * width_ + x] = row[x] / 255.0F;
    }
}

// The values must lie between 0 and 1, so this suits coverage but not what depths returns: a 3
// would become 765, of which the byte keeps 253.
Surface Plane::toMask() const {
    Surface mask{cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_)};
    for (int y = 0; y < height_; ++y) {
        auto* row = rowOf<std::uint8_t>(mask, y);
        for (int x = 0; x < width_; ++x) {
            row[x] = static_cast<std::uint8_t>(std::lrint(at(x, y) * 255));
        }
    }
    cairo_surface_mark_dirty(mask.get());
    return mask;
}

Plane Plane::blurred(int radius) const {
    constexpr int passes = 3;
    Plane result = *this;
    for (int axis = 0; axis < 2; ++axis) {
        for (int pass = 0; pass < passes; ++pass) result.blurColumns(radius);
        result.transpose();
    }
    return result;
}

Plane Plane::depths(float limit) const {
    // Squared distances to the nearest pixel outside and inside. A partly covered pixel starts
    // from where the edge crosses it, which keeps curves free of steps.
    const float far = limit * limit;
    Plane inward = *this;
    Plane outward = *this;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const float offset = values_[i] - 0.5F;
        // Coverage 0.75 gives inward 0.0625 and outward 0, and so a depth of 0.25 if no neighbour
        // offers less. A fully covered pixel has no edge of its own and starts inward at far,
        // which also caps the result at limit.
        inward.values_[i] = offset > 0.49F ? far : std::max(offset, 0.0F) * offset;
        outward.values_[i] = offset < -0.49F ? far : std::min(offset, 0.0F) * offset;
    }
    // Squares add up across the axes: 3 columns and 4 rows give 9 + 16 = 25, a distance of 5.
    for (int axis = 0; axis < 2; ++axis) {
        for (Plane* plane : {&inward, &outward}) {
            plane->spreadDistances(static_cast<int>(limit));
            plane->transpose();
        }
    }
    for (std::size_t i = 0; i < values_.size(); ++i) {
        inward.values_[i] = std::sqrt(inward.values_[i]) - std::sqrt(outward.values_[i]);
    }
    return inward;
}

// A running mean down every column; the first and last rows stand in for those beyond them.
void Plane::blurColumns(int radius) {
    // Rows above are overwritten while the window still has to subtract their old values.
    const std::vector<float> source = values_;
    const auto row = [&](int y) { return &source[std::clamp(y, 0, height_ - 1) * width_]; };
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    std::vector<float> sums(width_);
    for (int y = -radius; y <= radius; ++y) {
        for (int x = 0; x < width_; ++x) sums[x] += row(y)[x];
    }
    for (int y = 0; y < height_; ++y) {
        const float* entering = row(y + radius + 1);
        const float* leaving = row(y - radius);
        for (int x = 0; x < width_; ++x) {
            values_[y * width_ + x] = sums[x] * share;
            // Slides the window to the next row, so the cost for each pixel does not grow with the
            // radius.
            sums[x] += entering[x] - leaving[x];
        }
    }
}

void Plane::transpose() {
    std::vector<float> turned(values_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) turned[x * height_ + y] = at(x, y);
    }
    values_ = std::move(turned);
    std::swap(width_, height_);
}

// One axis of the distance transform: each pixel takes the best offer within `reach` rows.
void Plane::spreadDistances(int reach) {
    // Offers must come from before this pass. Read from values_, two single steps would cost 1 +
    // 1, where two rows apart cost 4.
    const std::vector<float> source = values_;
    for (int y = 0; y < height_; ++y) {
        float* best = &values_[y * width_];
        for (int other = std::max(0, y - reach); other < std::min(height_, y + reach + 1);
             ++other) {
            const float* offer = &source[other * width_];
            const auto way = static_cast<float>((other - y) * (other - y));
            for (int x = 0; x < width_; ++x) best[x] = std::min(best[x], offer[x] + way);
        }
    }
}

}  // namespace art
