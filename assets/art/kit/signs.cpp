/*
 * Draws emblems from simple shapes in a design about 10 units in radius, then has sized bring them
 * to the radius asked for. chevronSign and cog skip that step and use the radius directly.
 */
#include "kit/signs.h"

namespace art {
namespace {

// The signs are designed at this radius.
constexpr double designRadius = 10;

Shape sized(const Shape& design, double radius) {
    return design.scaled(radius / designRadius);
}

}  // namespace

Shape heartSign(double radius) {
    // The polygon reaches 1 past the axis, so the two halves overlap and leave no seam.
    const Shape half = disc(5.4).moved({4.6, -3.4}) +
                       polygon({{-1, -3}, {8.6, 0.25}, {5.4, 4}, {0, 9.2}, {-1, 7}});
    return sized(half.paired(), radius);
}

Shape starSign(double radius) {
    // Tips and rounding span -10 to 8.2 in height; the shift makes that -9.2 to 9, nearly centred.
    return sized(star(5, 9.4, 4.3).grown(0.6).moved({0, 0.8}), radius);
}

Shape boltSign(double radius) {
    return sized(
        polygon(
            {{-1, -10}, {5.5, -10}, {2, -2.6}, {6.6, -2.6}, {-3.6, 11}, {-1.2, 1.8}, {-5.8, 1.8}}),
        radius);
}

Shape skullSign(double radius) {
    const Shape head = box({17, 14.5}, 7).moved({0, -2.4}) + box({10.4, 8}, 1.6).moved({0, 5.4});
    const Shape eye = polygon(smoothed({{0.8, -1.6}, {6.8, -4.6}, {6.6, 2}, {1.2, 1.8}}));
    const Shape nose = polygon({{0, 1.6}, {1.4, 4.4}, {-1.4, 4.4}});
    // The gaps between the teeth run from 6.2 to 10.2, past the jaw's end at 9.4, so they are open
    // below.
    return sized(head - eye.paired() - nose - box({1, 4}).moved({1.8, 8.2}).paired(), radius);
}

Shape tickSign(double radius) {
    return sized(line({{-7, 0.5}, {-2.2, 5.6}, {7.2, -6}}, 4.6), radius);
}

Shape gemSign(double radius) {
    const Shape body = polygon({{-5.5, -7.5}, {5.5, -7.5}, {10, -2}, {0, 9.5}, {-10, -2}});
    // The groove is 22 wide, so it cuts right through the body, which is 20 at its widest.
    return sized(
        body - box({22, 1.3}).moved({0, -2}) - line({{2, -7.5}, {3.8, -2}, {0, 9}}, 1).paired(),
        radius);
}

Shape keyholeSign(double radius) {
    return sized(disc(5).moved({0, -4}) + polygon({{-1.6, -2}, {1.6, -2}, {4, 9}, {-4, 9}}),
                 radius);
}

Shape arrowSign(double radius) {
    return sized(
        polygon({{-9, -3}, {0, -3}, {0, -8}, {9.5, 0}, {0, 8}, {0, 3}, {-9, 3}}).grown(0.5),
        radius);
}

// The width is a final size and does not grow with the radius.
Shape chevronSign(double radius, double width) {
    return line({{-radius / 2, -radius}, {radius / 2, 0}, {-radius / 2, radius}}, width);
}

Shape keySign(double radius) {
    const Shape shaft = box({13, 2.2}, 0.8).moved({3.5, -0.4});
    const Shape teeth =
        box({1.9, 4.4}, 0.4).moved({8.3, 1.8}) + box({1.7, 3.4}, 0.4).moved({5.2, 1.4});
    const Shape collar = box({1.4, 4}, 0.6).moved({-0.8, -0.4});
    return sized(ring(3.2, 2.2).moved({-5.7, -0.2}) + shaft + teeth + collar, radius);
}

Shape cog(double radius, int teeth) {
    const double pitch = fullTurn / teeth;
    // Fewer teeth are cut deeper: 13 put the root at 0.8 of the radius. Below three it would turn
    // negative.
    const double root = radius * (1 - 2.6 / teeth);
    Path path;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double angle = tooth * pitch;
        path.insert(path.end(),
                    {polar(root, angle - 0.3 * pitch), polar(radius, angle - 0.16 * pitch),
                     polar(radius, angle + 0.16 * pitch), polar(root, angle + 0.3 * pitch)});
    }
    return polygon(path);
}

}  // namespace art
