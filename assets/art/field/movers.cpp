// What moves the ball about: portals, bumpers and conveyors.
#include <fmt/format.h>

#include "field/field.h"
#include "kit/fittings.h"
#include "kit/lettering.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

// Shared by the bumper, its cap and the glow, so that the three line up when laid over one
// another. The body's radius of 50 leaves 14 units round it for the glow.
constexpr Size bumperSize{128, 128};
constexpr double bumperRadius = 50;
// Two chevron pitches wide, so that pieces of belt laid end to end continue the pattern.
constexpr Size beltSize{60, 56};
constexpr Size beltEndSize{28, 56};
constexpr double beltWidth = 40;

struct Bumper {
    const char* score;
    Colour colour;
    int rays;
};
// The place in this list, from 1, is the number in the names of both the bumper and its glow.
constexpr std::array<Bumper, 4> bumpers{
    {{"10", jade.toned(0.1), 6}, {"25", azure, 8}, {"50", orange, 10}, {"100", violet, 12}}};

// The studs' shadows fade out inside the frame.
void portalFrame(Canvas& canvas) {
    constexpr double rim = 17.6;
    constexpr double mouth = 13.2;
    canvas.solid(disc(rim), polished(steel), 2);
    canvas.raised(box({5.6, 4.6}, 1).moved({rim - 3, 0}).around(6), polished(brass), 1.2);
    // Painted after the studs, whose inner ends reach in to 11.8, so the mouth of 13.2 trims them
    // to a clean circle.
    canvas.fill(disc(mouth),
                Paint::radial({}, mouth, {black, indigo.toned(-0.8), violet.toned(-0.2)}));
}

// Three arms that wind inwards; a third of a turn brings each onto the next.
void portalSwirl(Canvas& canvas, int, double phase) {
    constexpr double reach = 36;
    // The angle times three gives three arms, and the logarithm of the radius winds them. Adding 2
    // keeps the logarithm finite at the centre. Over one loop the phase adds a full period, so the
    // last frame leads back to the first. The body fades to nothing both at the centre and at the
    // reach of 36, inside the half frame of 40.
    canvas.fillWith(disc(reach), [phase](Point p) {
        const double radius = length(p);
        const double arm = square(
            0.5 + 0.5 * sine(3 * angleOf(p) + 290 * std::log(radius + 2) + fullTurn * phase));
        const double body = ease(reach, 12, radius) * ease(0, 9, radius);
        const Colour tint = mix(cyan, violet, ease(8, 22, radius));
        return mix(tint, white, 0.8 * square(arm * body)).faded(body * (0.2 + 0.85 * arm));
    });
}

// Built from the bottom up, each disc smaller than the one below. The star's inner corners lie at
// 27, just clear of the gold disc of 26 that follows.
void bumper(Canvas& canvas, const Bumper& kind) {
    canvas.glow(disc(bumperRadius), black.faded(0.6), 4);
    canvas.solid(disc(bumperRadius), enamel(ivory.toned(-0.1)), 4);
    canvas.raised(disc(bumperRadius - 5), glass(kind.colour), 12);
    emblem(canvas, star(kind.rays, 39, 27), matte(kind.colour.toned(0.75)), 1.5);
    canvas.raised(disc(26), polished(gold), 2);
    canvas.sunken(disc(23), matte(kind.colour.toned(-0.65)), 4);
    emblem(canvas, lettering(kind.score, 23), matte(white), 0.8);
}

// The glass over a bumper. It does not turn with it, and so carries the highlights.
void bumperCap(Canvas& canvas) {
    canvas.solid(ring(bumperRadius - 6, 3), polished(silver), 1.5);
    // Eight lamps on the ring's own radius, so the two must change together.
    for (const Point at : corners(8, bumperRadius - 6, 22.5)) lamp(canvas, at, 1.9, yellow);
    glaze(canvas, {82, 82}, 41, 0.38);
}

// Round a bumper it flashes; on its own it announces a capsule.
void glowRing(Canvas& canvas, Colour colour) {
    const Colour light = colour.toned(0.3);
    // Brightest at radius 53, just outside the bumper. It dies away over 12 units outwards but
    // over 26 inwards, and is almost gone at 64, where the frame ends.
    canvas.fillWith(disc(bumperSize.w / 2), [light](Point p) {
        const double off = length(p) - 53;
        const double strength = off > 0 ? square(ease(12, 0, off)) : square(ease(-26, 0, off));
        return mix(light, white, 0.6 * ease(2.5, 0, std::abs(off))).faded(0.9 * strength);
    });
}

// The belt runs left, by one chevron in a loop.
void belt(Canvas& canvas, int, double phase) {
    constexpr double pitch = 30;
    // A whole loop moves the pattern by one pitch, 30 units to the left, which puts each chevron
    // in the place of the next.
    const Point travel{-pitch * phase, 0};
    canvas.fill(box({2 * beltSize.w, beltWidth + 4}),
                Paint::downward(-22, 22, {night, iron, iron, iron.toned(-0.3), night}));
    // The seams are half a pitch apart, so they too match after a loop. Nine of them reach from
    // -60 to 60, which still covers the frame's right edge at 30 when the travel nears its full
    // 30.
    canvas.fill(box({2, beltWidth}).tiled(9, 1, {pitch / 2, 0}).moved(travel), black.faded(0.45));
    canvas.fill(chevronSign(11, 5.5).turned(180).tiled(5, 1, {pitch, 0}).moved(travel),
                cyan.toned(-0.08));
    Material rail = matte(steel.toned(-0.15));
    rail.sheen = 0;
    // The rails are twice the frame's width, so their shaded ends fall outside it and no joint
    // shows between pieces.
    canvas.solid(box({2 * beltSize.w, 6}).tiled(1, 2, {0, beltWidth + 8}), rail, 2.5);
}

void beltCap(Canvas& canvas) {
    canvas.solid(box(beltEndSize.inset(0.2), 3), brushed(steel.toned(-0.15)), 2.4, Edge::facet);
    warningStripes(canvas, box({5, 36}).moved({7, 0}), gold, 9);
    cornerRivets(canvas, beltEndSize.inset(5.2), 1.5, silver);
    // Moves the gear and its rivet together. The gear then ends at 4, half a unit short of the
    // stripes, which start at 4.5.
    canvas.placed({{-4, 0}}, [&] {
        canvas.raised(cog(8, 9), polished(brass), 1.2);
        rivet(canvas, {}, 2.4, steel);
    });
}

// The drum that the belt dips under; dark, because the ball rolls over it.
void beltTerminal(Canvas& canvas) {
    // The shade that the drum throws on the belt, fading out at the frame's right edge. The drum
    // is painted next and covers its dark beginning.
    canvas.fill(box({12, beltWidth + 4}).moved({8, 0}),
                Paint::linear({2, 0}, {14, 0}, {black, clear}));
    canvas.fill(box({18, beltWidth + 6}).moved({-5, 0}),
                Paint::linear({-14, 0}, {4, 0}, {night, gunmetal, iron, night}));
    canvas.fill(box({18, 0.8}).tiled(1, 9, {0, 4.6}).moved({-5, 0}), black.faded(0.5));
    // Set as far apart as the belt's rails but a little thicker, so that they cap the ends of the
    // rails.
    canvas.solid(box({26, 7.5}, 2).tiled(1, 2, {0, beltWidth + 8}).moved({-2, 0}),
                 brushed(brass.toned(-0.2)), 1.6);
}

}  // namespace

void addMovers(Gallery& gallery) {
    gallery.add(folder::blocks, "portalBlock", {40, 40}, portalFrame);
    gallery.addSheet("portalVFX", {80, 80}, 9, 1, portalSwirl);

    int number = 0;
    for (const Bumper& kind : bumpers) {
        ++number;
        // The captured reference points into the array at namespace scope, which lasts as long as
        // the program, so it outlives the loop.
        gallery.add(folder::blocks, fmt::format("pinballBmpr{}", number), bumperSize,
                    [&kind](Canvas& canvas) { bumper(canvas, kind); });
        gallery.add(folder::game, fmt::format("pillSpawnVFX{}", number), bumperSize,
                    [&kind](Canvas& canvas) { glowRing(canvas, kind.colour); });
    }
    gallery.add(folder::blocks, "pinballBmprCap", bumperSize, bumperCap);

    gallery.addSheet("convBelt", beltSize, 7, 1, belt);
    gallery.add(folder::blocks, "convBeltCap", beltEndSize, beltCap);
    gallery.add(folder::blocks, "convBeltTerm", beltEndSize, beltTerminal);
}

}  // namespace art
