/*
 * Builds block ornaments as plain shapes about the centre of a face, leaving colour to the caller.
 * blockPattern picks a function by index from one table, and six of the designs repeat a small
 * motif through allOver, which works out how many copies the face needs. Those motifs keep their
 * stroke widths on any face, so a larger face gets more copies, not heavier ones.
 */
#include "field/patterns.h"

#include "kit/signs.h"

namespace art {
namespace {

// Copies enough to cover the face, with one at its centre.
Shape allOver(const Shape& motif, Size face, Size step) {
    // The count comes out odd so that one copy can sit in the middle: a face 60 wide with a step
    // of 16 holds 3.75 cells and gets 2 * 2 + 1 = 5 copies.
    const auto odd = [](double cells) { return 2 * static_cast<int>(cells / 2 + 1) + 1; };
    return motif.tiled(odd(face.w / step.w), odd(face.h / step.h), step);
}

// The same with every other row set off by half a step.
Shape staggered(const Shape& motif, Size face, Size step) {
    // The step spans two rows, since the motif is doubled before tiling: beads with a step of 12
    // have rows 6 apart.
    return allOver(motif + motif.moved({step.w / 2, step.h / 2}), face, step);
}

Shape frames(Size face) {
    Shape all;
    for (Size size = face.inset(3.5); size.least() > 0; size = size.inset(6)) {
        all += box(size, 1).outline(2);
    }
    return all;
}

Shape stripes(Size face) {
    // Slanting shifts the bars sideways, so the width to cover grows by the face's height; one bar
    // is already as tall as the face.
    return allOver(box({4.5, face.h}).slanted(0.8), {face.w + face.h, 0}, {11, face.h});
}

Shape beads(Size face) {
    return staggered(disc(2.3), face, {12, 12});
}

Shape chevrons(Size face) {
    return allOver(line({{-8, 3}, {0, -3}, {8, 3}}, 2.6), face, {16, 8});
}

Shape lozenges(Size face) {
    return allOver(polygon({{0, -7}, {5.2, 0}, {0, 7}, {-5.2, 0}}), face, {14, 17});
}

Shape waves(Size face) {
    const Path wave = trace([](double t) { return Point{16 * t, 2 * sine(fullTurn * t)}; });
    return allOver(line(wave, 2.2), face, {16, 7});
}

Shape honeycomb(Size face) {
    // For a side of 6.4 the cells repeat every 6.4 * sqrt(3) = 11.1 across and every 3 * 6.4 =
    // 19.2 down, so these three numbers must change together.
    return staggered(hexagon(6.4).outline(1.6), face, {11.1, 19.2});
}

Shape sunburst(Size face) {
    return polygon({{0, 0}, polar(face.w, -9), polar(face.w, 9)}).around(10) - disc(5.5) +
           disc(3.5);
}

Shape ripples(Size face) {
    Shape all = disc(2.4);
    for (double radius = 6.5; radius < face.w; radius += 6) all += ring(radius, 2.2);
    return all;
}

Shape stars(Size face) {
    if (face.h > 30) return starSign(14) + star(4, 5, 1.7).tiled(2, 2, {32, 32});
    return starSign(8.5) + star(4, 5, 1.7).tiled(2, 1, {33, 0});
}

// The position here is the index callers pass. Raising patternCount without adding a function
// leaves a null pointer at the end.
constexpr std::array<Shape (*)(Size), patternCount> patterns{
    frames, stripes, beads, chevrons, lozenges, waves, honeycomb, sunburst, ripples, stars};

}  // namespace

Shape blockPattern(int index, Size face) {
    // An index outside the table throws std::out_of_range, a negative one too, as it turns into a
    // huge unsigned value.
    return patterns.at(index)(face);
}

}  // namespace art
