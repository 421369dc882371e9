/*
 * Places drawings on the pixel grid and bounds them with boxes, so that a frame can be painted
 * again in part. A place is split into a whole pixel and the fraction left within it, and the box
 * is taken around the fraction, so it depends on that alone until it is shifted by the whole
 * pixel. For a new frame, items are paired with those of the last one, and boxes are gathered into
 * at most 32 regions. Nothing is kept between calls.
 */
#include "desktop/boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvaro {

PixelBox within(const PixelBox& a, const PixelBox& b) {
    const PixelBox cut{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    // Boxes apart give a cut turned inside out, such as left 20 and right 10. Each empty result
    // becomes the same box, so that it compares equal to others.
    return cut.empty() ? PixelBox{} : cut;
}

PixelBox around(const PixelBox& a, const PixelBox& b) {
    // An empty box still counts by its edges: {} and a box from 50 to 60 give 0 to 60. So
    // regionsAround drops empty ones first.
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

PixelBox shifted(const PixelBox& box, Vec2 by) {
    // The cast cuts towards zero, so `by` has to be whole already, as splitPlace gives it.
    const auto x = static_cast<int>(by.x);
    const auto y = static_cast<int>(by.y);
    return {box.left + x, box.top + y, box.right + x, box.bottom + y};
}

PixelBox boxAround(const Transform& place, Vec2 least, Vec2 most, int margin) {
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high = low * -1;
    // Once turned, any of the four corners may be the outermost one.
    for (const Vec2 corner : {least, Vec2{most.x, least.y}, Vec2{least.x, most.y}, most}) {
        const Vec2 point = place(corner);
        if (std::isnan(point.x) || std::isnan(point.y)) return {};  // then it is drawn nowhere
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    constexpr int far = 1 << 24;  // pixels, far beyond any canvas; a float still counts them
    // Casting a float too large for an int is undefined, so far boxes are settled before the
    // casts. From -30000000 to 100 gives everything; from -30000000 to -20000000, nothing.
    if (!(low.x > -far && low.y > -far && high.x < far && high.y < far)) {
        return low.x >= far || low.y >= far || high.x <= -far || high.y <= -far
                   ? PixelBox{}
                   : PixelBox{-far, -far, far, far};
    }
    // Rounded outwards: 2.3 to 7.1 with a margin of 1 gives 1 to 9.
    return {
        static_cast<int>(std::floor(low.x)) - margin, static_cast<int>(std::floor(low.y)) - margin,
        static_cast<int>(std::ceil(high.x)) + margin, static_cast<int>(std::ceil(high.y)) + margin};
}

bool finite(const Transform& t) {
    return std::isfinite(t.xAxis.x) && std::isfinite(t.xAxis.y) && std::isfinite(t.yAxis.x) &&
           std::isfinite(t.yAxis.y) && std::isfinite(t.origin.x) && std::isfinite(t.origin.y);
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

Transform stampPlace(Size stamp, const Transform& place) {
    // Only the directions of the axes are kept, not their scale. An axis of length zero gives
    // values that are not finite, which printedBox tests for afterwards.
    Transform onCanvas{place.xAxis * (1 / place.xAxis.length()),
                       place.yAxis * (1 / place.yAxis.length()), place.origin};
    // From the centre to the top-left corner: an upright 10 by 4 stamp centred on (20, 20) starts
    // at (15, 18).
    onCanvas.origin = onCanvas(stamp.half() * -1);
    // The product is near zero only when the unit axis lies almost along an edge of the canvas.
    // Rounding then makes its parts exactly 0 and 1 or -1, which the exact comparison in upright
    // relies on.
    if (std::abs(onCanvas.xAxis.x * onCanvas.xAxis.y) < 1e-4F) {
        onCanvas = {rounded(onCanvas.xAxis), rounded(onCanvas.yAxis), rounded(onCanvas.origin)};
    }
    return onCanvas;
}

bool upright(const Transform& onCanvas) {
    return onCanvas.xAxis == Vec2{1, 0} && onCanvas.yAxis == Vec2{0, 1};
}

std::pair<Vec2, Transform> splitPlace(const Transform& onCanvas) {
    // Floor, not a cast, keeps the fraction from 0 up to 1 left of the canvas too: -2.25 becomes
    // -3 and 0.75.
    const Vec2 whole{std::floor(onCanvas.origin.x), std::floor(onCanvas.origin.y)};
    return {whole, {onCanvas.xAxis, onCanvas.yAxis, onCanvas.origin - whole}};
}

TurnKey turnKey(const Transform& fraction) {
    return {fraction.xAxis.x, fraction.xAxis.y,  fraction.yAxis.x,
            fraction.yAxis.y, fraction.origin.x, fraction.origin.y};
}

PixelBox turnedBox(const Transform& fraction, Size stamp) {
    return boxAround(fraction, {}, {stamp.width, stamp.height}, 1);
}

PixelBox printedBox(Size stamp, const Transform& place) {
    const Transform onCanvas = stampPlace(stamp, place);
    if (!finite(onCanvas)) return {};
    if (upright(onCanvas)) return boxAround(onCanvas, {}, {stamp.width, stamp.height}, 1);
    const auto [whole, fraction] = splitPlace(onCanvas);
    return shifted(turnedBox(fraction, stamp), whole);
}

bool plain(const Transform& place, const ShapeLook& shape) {
    return shape.corners.empty() && shape.cornerRadius == 0 && shape.strokeWidth == 0 &&
           place.xAxis.y == 0 && place.yAxis.x == 0;
}

std::pair<Vec2, PixelBox> shapeSpan(const DrawItem& item, const Transform& place,
                                    const ShapeLook& shape) {
    // A clear fill alone does not hide a shape, for its outline may still show.
    if (!finite(place) || (shape.fill.opacity == 0 && shape.strokeWidth == 0)) return {};
    // A polygon's corners may jut out as far as Cairo's limit on mitres, ten half-widths.
    constexpr float mitreReach = 5;
    Vec2 least;
    Vec2 most;
    float reach = shape.strokeWidth / 2;
    if (!shape.corners.empty()) {
        least = most = shape.corners.front();
        for (const Vec2 corner : shape.corners) {
            least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
            most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
        }
        // A stroke 4 wide has a half-width of 2, so its mitres may reach 20.
        reach = shape.strokeWidth * mitreReach;
    } else {
        const Vec2 half = item.size.half();
        const float radius = shape.cornerRadius;
        // With a radius above the half side, the corner circles cross the middle and reach beyond
        // the side: a half side of 3 and a radius of 8 give 13.
        most = {std::abs(half.x - radius) + radius, std::abs(half.y - radius) + radius};
        least = most * -1;
    }
    const Vec2 margin{reach, reach};
    const auto [whole, fraction] = splitPlace(place);
    // The box is counted from `whole`, so a caller must shift it by that to get canvas pixels.
    return {whole, boxAround(fraction, least - margin, most + margin, 1)};
}

// Each gap is closed by the fewest items skipped on either side, looked for a little way ahead.
std::vector<int> pairedItems(const DrawList& was, const DrawList& is) {
    constexpr int lookAhead = 24;
    const int wasCount = static_cast<int>(was.size());
    const int isCount = static_cast<int>(is.size());
    std::vector<int> partner(is.size(), -1);
    int i = 0;
    int j = 0;
    // Both indices only go forward, which keeps the pairs in order. With A B C before and A X B C
    // now, one skipped item closes the gap at X, and the partners are 0, -1, 1, 2.
    while (i < wasCount && j < isCount) {
        if (was[i] == is[j]) {
            partner[j++] = i++;
            continue;
        }
        bool found = false;
        for (int skipped = 1; skipped <= lookAhead && !found; ++skipped) {
            for (int fromWas = 0; fromWas <= skipped && !found; ++fromWas) {
                const int fromIs = skipped - fromWas;
                if (i + fromWas < wasCount && j + fromIs < isCount &&
                    was[i + fromWas] == is[j + fromIs]) {
                    i += fromWas;
                    j += fromIs;
                    found = true;
                }
            }
        }
        // Neither item finds a match nearby, so both are given up. This keeps the loop moving and
        // the search short.
        if (!found) {
            ++i;
            ++j;
        }
    }
    return partner;
}

std::vector<PixelBox> regionsAround(const std::vector<PixelBox>& boxes) {
    constexpr std::size_t mostRegions = 32;
    constexpr std::int64_t tolerableWaste = 48 * 48;
    std::vector<PixelBox> regions;
    const auto waste = [](const PixelBox& region, const PixelBox& box) {
        // The pixels in neither box that joining them would add. Two 10 by 10 boxes side by side,
        // 5 apart, waste 250 - 100 - 100 + 0 = 50.
        return around(region, box).area() - region.area() - box.area() + within(region, box).area();
    };
    for (PixelBox box : boxes) {
        if (box.empty()) continue;
        // A box that has grown may now be near a region it was far from before, so the search
        // starts again after each merge. The break is needed as well because erasing invalidates
        // the iterator.
        for (bool merged = true; merged;) {
            merged = false;
            for (auto region = regions.begin(); region != regions.end(); ++region) {
                if (waste(*region, box) <= tolerableWaste) {
                    box = around(box, *region);
                    regions.erase(region);
                    merged = true;
                    break;
                }
            }
        }
        if (regions.size() < mostRegions) {
            regions.push_back(box);
            continue;
        }
        // With the list full, the box joins the region where it wastes least, however much that
        // is, so that it stays covered.
        auto& cheapest = *std::ranges::min_element(
            regions, {}, [&](const PixelBox& region) { return waste(region, box); });
        cheapest = around(cheapest, box);
    }
    return regions;
}

}  // namespace tolvaro
