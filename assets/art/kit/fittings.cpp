/*
 * Draws small hardware and touches of light by stacking canvas calls, where later calls cover
 * earlier ones, so the order of the steps matters. Larger fittings end with smaller ones: a gear
 * wheel with a nut, a gauge with a rivet. Most measures are shares of the given radius, which
 * keeps the proportions when a piece is scaled.
 */
#include "kit/fittings.h"

#include "kit/palette.h"
#include "kit/signs.h"

namespace art {

using namespace palette;

void rivet(Canvas& canvas, Point at, double radius, Colour metal) {
    // The dark disc reaches about 1.5 radii from the centre on the side away from the light but
    // only 1 towards it, so it shows as a crescent of shadow.
    canvas.fill(disc(radius * 1.25).moved(at - towardsLight * (radius * 0.25)), black.faded(0.55));
    canvas.fill(disc(radius).moved(at),
                Paint::radial(at + towardsLight * (radius * 0.45), radius * 1.5,
                              {metal.toned(1), metal, metal.toned(-0.7)}));
}

void cornerRivets(Canvas& canvas, Size spread, double radius, Colour metal) {
    for (const double x : {-spread.w / 2, spread.w / 2}) {
        for (const double y : {-spread.h / 2, spread.h / 2}) rivet(canvas, {x, y}, radius, metal);
    }
}

void rivetRing(Canvas& canvas, int count, double spread, double radius, Colour metal) {
    for (const Point at : corners(count, spread, fullTurn / count / 2)) {
        rivet(canvas, at, radius, metal);
    }
}

void nut(Canvas& canvas, Point at, double radius, Colour metal) {
    canvas.raised(hexagon(radius).moved(at), polished(metal), radius * 0.25, Edge::facet);
    canvas.sunken(disc(radius * 0.42).moved(at), matte(metal.toned(-0.6)), radius * 0.25);
}

void well(Canvas& canvas, const Shape& shape, Colour floor) {
    // The pale copy lies 0.7 units away from the light and comes first, so that the hollow leaves
    // only a thin lit lip of it.
    canvas.fill(shape.moved(towardsLight * -0.7), white.faded(0.3));
    canvas.sunken(shape, matte(floor), 2);
}

void warningStripes(Canvas& canvas, const Shape& window, Colour colour, double pitch) {
    canvas.fillWith(window, [=](Point p) {
        // Stripes follow lines of equal x + y. With a pitch of 20, a sum of 5 gives the full
        // colour and 15 gives night; sines within 0.15 of zero blend the two.
        return mix(night, colour, ease(-0.15, 0.15, sine((p.x + p.y) / pitch * fullTurn)));
    });
}

void gauge(Canvas& canvas, Point at, double radius, Colour face, double needleAngle) {
    // The dial is drawn with a radius of 10 and scaled, so lengths below are tenths of the real
    // radius.
    canvas.placed({at, radius / 10}, [&] {
        canvas.raised(disc(10), polished(brass.toned(-0.2)), 2);
        canvas.sunken(disc(7.8), matte(face), 1.5);
        canvas.fill(box({1.6, 0.5}).moved({6, 0}).around(12), night.faded(0.8));
        canvas.fill(polygon({{-2, -0.9}, {6.4, 0}, {-2, 0.9}}).turned(needleAngle), night);
        rivet(canvas, {}, 1.2, brass);
    });
}

void gearWheel(Canvas& canvas, double radius, Colour metal) {
    const int teeth = 8 + static_cast<int>(radius / 6);
    const Shape spokes =
        box({radius * 0.7, radius * 0.17}).moved({radius * 0.36, 0}).around(teeth < 18 ? 5 : 6);
    // The terms apply from left to right: the hole is cut before spokes and hub are added, or it
    // would remove them too.
    const Shape wheel = cog(radius, teeth) - disc(radius * 0.64) + spokes + disc(radius * 0.27);
    canvas.shadow(wheel, 7);
    canvas.solid(wheel, brushed(metal), 2.2, Edge::facet);
    canvas.fill(ring(radius * 0.715, 1.2), black.faded(0.35));
    canvas.raised(disc(radius * 0.19), polished(metal), 2);
    nut(canvas, {}, radius * 0.11, metal);
}

void lamp(Canvas& canvas, Point at, double radius, Colour colour) {
    canvas.fill(disc(radius * 1.3).moved(at), night);
    halo(canvas, at, radius * 3.2, colour.faded(0.7));
    canvas.fill(disc(radius).moved(at),
                Paint::radial(at + towardsLight * (radius * 0.2), radius * 1.2,
                              {white, colour.toned(0.4), colour.toned(-0.15)}));
}

void neon(Canvas& canvas, const Shape& shape, Colour colour, double reach) {
    canvas.glow(shape.grown(reach * 0.25), colour.faded(0.8), reach);
    canvas.glow(shape.grown(reach * 0.1), colour, reach * 0.3);
    canvas.fill(shape, mix(colour, white, 0.75));
}

void halo(Canvas& canvas, Point at, double radius, Colour colour) {
    // The last stop is fully clear, so the rim of the disc does not show.
    canvas.fill(disc(radius).moved(at),
                Paint::radial(at, radius,
                              {colour, colour.faded(0.66), colour.faded(0.3), colour.faded(0.09),
                               colour.faded(0)}));
}

void sparkle(Canvas& canvas, Point at, double radius) {
    halo(canvas, at, radius * 0.7, white.faded(0.6));
    canvas.fill(star(4, radius, radius * 0.17).moved(at), white);
}

void glaze(Canvas& canvas, Size face, double cornerRadius, double strength) {
    const double top = -face.h / 2;
    // The ellipse is centred 0.65 of the height above the middle and reaches 0.625 down, so it
    // ends just above the middle.
    const Shape skylight =
        disc(50).stretched(face.w / 45, face.h / 80).moved({-face.w * 0.15, top - face.h * 0.15});
    canvas.within(box(face, cornerRadius), [&] {
        canvas.fill(skylight,
                    Paint::downward(top, 0, {white.faded(strength), white.faded(strength * 0.2)}));
    });
}

void emblem(Canvas& canvas, const Shape& sign, const Material& material, double bevel) {
    const Shape edge = sign.grown(0.5 + bevel * 0.25);
    canvas.shadow(edge, 1 + bevel * 0.5);
    // One call of toned stops at -1, so a second goes darker: a channel of 0.5 falls to 0.085,
    // then to about 0.046.
    canvas.fill(edge, material.colour.toned(-1).toned(-0.5));
    canvas.solid(sign, material, bevel);
}

}  // namespace art
