// The eight paddles, each in three lengths, with the magnet's overlay and the shadow.
#include <fmt/format.h>

#include "field/field.h"
#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/noise.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

constexpr double height = 20;
// The letter goes into the picture's name and the number is its width. Every skin must work at all
// three widths, so positions are reckoned from the ends or the middle.
constexpr std::array<std::pair<char, double>, 3> lengths{{{'S', 100}, {'N', 160}, {'B', 240}}};

// A shape set `inset` from the right end of the paddle, and its mirror image at the left.
Shape atEnds(const Shape& shape, double width, double inset) {
    // At a width of 160 and an inset of 22 the two copies stand at 58 and -58.
    return shape.moved({width / 2 - inset, 0}).paired();
}

// How many whole pitches fit; the rest is dropped, so a row never outgrows its room.
int fitting(double room, double pitch) {
    return static_cast<int>(room / pitch);
}

void chrome(Canvas& canvas, double width) {
    canvas.solid(capsule({width, height - 1}), glass(azure), 8);
    // The body ends 22 units from each end, exactly where the gold bands are centred, so the bands
    // hide the joint.
    canvas.raised(box({width - 44, height}, 3), polished(silver), 7);
    canvas.raised(atEnds(box({4, height}, 1.5), width, 22), polished(gold), 2);
    well(canvas, capsule({width - 62, 6}), night);
    neon(canvas, capsule({width - 66, 2.4}), cyan, 3);
}

void walnut(Canvas& canvas, double width) {
    Material timber = enamel(wood.toned(0.3));
    timber.grain = 0.3;
    // Long and thin, so that the grain runs along the paddle.
    timber.grainSize = {26, 1.2};
    canvas.solid(box({width - 8, height - 1}, 4), timber, 6);
    // The caps are 22 wide and set in by 11, so they end flush with the paddle and cover the
    // shorter timber. The rivets below use the same 11.
    canvas.raised(atEnds(box({22, height}, 6), width, 11), polished(brass.toned(0.2)), 5);
    canvas.fill(box({width - 54, 9}, 4).outline(0.9), gold.toned(0.3));
    canvas.raised(polygon({{-13, 0}, {0, -8}, {13, 0}, {0, 8}}), polished(gold), 3, Edge::facet);
    for (const double x : {11 - width / 2, width / 2 - 11}) rivet(canvas, {x, 0}, 3, gold);
}

void neonTube(Canvas& canvas, double width) {
    const Shape hull = cutBox({width, height}, 6);
    canvas.solid(hull, enamel(violet.toned(-0.6)), 3, Edge::facet);
    canvas.within(hull, [&] {
        neon(canvas, cutBox({width - 6, height - 6}, 4).outline(1.6), rose, 4);
        // Chevrons for one half, after 18 units are kept free for the middle and the end: 3, 6 and
        // 10 for the three lengths. The first stands 11 from the centre, and the pairing mirrors
        // the row to the left.
        const int count = fitting(width / 2 - 18, 10);
        const Shape chevrons =
            chevronSign(3, 1.6).tiled(count, 1, {10, 0}).moved({count * 5.0 + 6, 0});
        neon(canvas, chevrons.paired() + disc(2.4), cyan, 2.5);
    });
}

void glacier(Canvas& canvas, double width) {
    // Setting the lowest bit makes the count odd, so that one crystal sits in the middle: 160 / 40
    // gives 4 and becomes 5. The sparkle below is placed on that middle crystal and would fall
    // across a gap with an even count.
    const int count = fitting(width, 40) | 1;
    // The crystals share the width less 12, so they stretch a little to fit: 29.6 each at a width
    // of 160.
    const double pitch = (width - 12) / count;
    canvas.solid(cutBox({width, height - 4}, 7), polished(silver), 4, Edge::facet);
    Material crystal = glass(rgb(0x6fd0f2));
    crystal.relief = 1.2;
    canvas.raised(cutBox({pitch - 1, height}, 5).tiled(count, 1, {pitch, 0}), crystal, 5.5,
                  Edge::facet);
    sparkle(canvas, {-pitch / 2 + 6, -4}, 6);
}

void bulldozer(Canvas& canvas, double width) {
    canvas.solid(box({width, height}, 4), enamel(yellow), 4);
    // Stops 5 units short of the steel ends, which take up 15 on each side.
    const Shape band = box({width - 40, 10}, 1);
    warningStripes(canvas, band, yellow.toned(0.2), 16);
    canvas.fill(band.outline(0.8), night);
    canvas.raised(atEnds(box({15, height}, 4), width, 7.5), brushed(steel), 2.5, Edge::facet);
    for (const double x : {7.5 - width / 2, width / 2 - 7.5}) nut(canvas, {x, 0}, 4.4, silver);
}

void jadeSceptre(Canvas& canvas, double width) {
    Material mineral = glass(jade.toned(0.15));
    mineral.grain = 0.3;
    mineral.grainSize = {9, 4};
    canvas.solid(capsule({width - 6, height - 1}), mineral, 8);
    const Shape finial = polygon(smoothed({{-12, -10},
                                           {-12, -10},
                                           {8, -11},
                                           {13, 0},
                                           {8, 11},
                                           {-12, 10},
                                           {-12, 10},
                                           {-3, 0},
                                           {-3, 0}}));
    canvas.raised(atEnds(finial, width, 12), polished(gold), 4);
    canvas.raised(cutBox({30, height}, 6), polished(gold), 3);
    // The emerald is taller than it is wide, so a quarter turn lays it along the paddle, on the
    // gold clasp painted just before.
    paintGem(canvas, Gem::emerald, {.scale = 0.9, .angle = 90});
}

void dynamo(Canvas& canvas, double width) {
    const Shape tube = box({width - 20, height - 2}, 3);
    canvas.solid(tube, glass(indigo), 6);
    // The spark runs from end to end as t goes from 0 to 1. The noise is sampled in proportion to
    // the width, so a long paddle gets more kinks and not longer ones.
    const Path spark = trace([width](double t) {
        return Point{(t - 0.5) * (width - 30), 4.5 * noise({t * width / 5, 0.5})};
    });
    canvas.within(tube, [&] { neon(canvas, line(spark, 1.5), cyan, 4); });
    // The caps reach 20 units in and the spark stops 15 short of the end, so they cover its ends.
    // They must come after it.
    canvas.solid(atEnds(capsule({20, 16}), width, 10), polished(silver), 6);
    canvas.raised(atEnds(capsule({3.4, height}).tiled(5, 1, {4, 0}), width, 20),
                  polished(copper.toned(0.3)), 1.7);
}

void racer(Canvas& canvas, double width) {
    const double end = width / 2;
    // Drawn 2 units inside the paddle's bounds on every side, because growing it by 2 then fills
    // them exactly.
    const Shape hull = polygon({{2 - end, -8},
                                {end - 2, -8},
                                {end - 2, -3},
                                {end - 15, 8},
                                {15 - end, 8},
                                {2 - end, -3}})
                           .grown(2);
    canvas.solid(hull, enamel(rgb(0xdfe5ee)), 5);
    canvas.within(hull, [&] {
        const Shape flash = (box({9, height}) + box({3, height}).moved({-9, 0})).slanted(0.9);
        canvas.fill(atEnds(flash, width, 22),
                    Paint::downward(-10, 10, {orange.toned(0.4), orange, orange.toned(-0.5)}));
    });
    // One unit larger all round than the canopy painted over it, which leaves a dark rim.
    canvas.fill(capsule({width * 0.24 + 2, 12}), iron);
    canvas.solid(capsule({width * 0.24, 10}), glass(teal), 5);
}

// The place in this list, from 1, is the number in the picture's name, so reordering changes which
// paddle the game shows. All entries must have the same signature for the array's type to be
// deduced.
constexpr std::array skins{chrome,    walnut,      neonTube, glacier,
                           bulldozer, jadeSceptre, dynamo,   racer};

// Pole pieces on the ends, and the field crackling between them.
void magnet(Canvas& canvas, double width) {
    // Each strand reads its own row of the noise, so that the two do not run alike.
    for (const double strand : {0.5, 7.5}) {
        const Path field = trace([=](double t) {
            return Point{(t - 0.5) * (width - 30), -4.5 + 4 * noise({t * width / 6, strand})};
        });
        neon(canvas, line(field, 1.1), cyan, 3);
    }
    // The shoe is worked out for the right end and mirrored by a stretch of -1 for the left. The
    // field is painted first, so that its ends go under the shoes.
    for (const double side : {-1.0, 1.0}) {
        canvas.placed({{side * (width / 2 - 11), 0}}, [&] {
            // A slotted capsule with its inner part cut off at -11: a U, open towards the middle
            // of the paddle, whose back ends flush with the paddle at 11.
            const Shape shoe = (capsule({40, height}) - capsule({27, 7})).moved({-9, 0}) -
                               box({30, 30}).moved({-26, 0});
            canvas.fill(box({20, 10}, 3), night);
            canvas.solid(shoe.stretched(side, 1), enamel(teal.toned(0.15)), 3);
            // Silver tips on the two arms. An arm spans 3.5 to 10 from the middle line, hence the
            // height of 6.5 and the spacing of 13.5.
            canvas.solid(box({6, 6.5}).tiled(1, 2, {0, 13.5}).moved({-side * 10, 0}),
                         polished(silver.toned(0.4)), 2);
        });
    }
}

void paddleShadow(Canvas& canvas) {
    // As long as the middle paddle, with 20 units left at each end and 10 above and below for the
    // blur.
    canvas.glow(capsule({160, 12}), black.faded(0.7), 8);
}

}  // namespace

// Nine pictures for each length, eight skins and the magnet, and a single shadow for all of them.
// Names run from "paddleBarS1" to "paddleBarB8".
void addPaddles(Gallery& gallery) {
    for (const auto& length : lengths) {
        const double width = length.second;
        for (std::size_t skin = 0; skin < skins.size(); ++skin) {
            gallery.add(folder::game, fmt::format("paddleBar{}{}", length.first, skin + 1),
                        {width, height}, [=](Canvas& canvas) { skins[skin](canvas, width); });
        }
        // The same size as the paddles of its length, so that it can be laid over any of them.
        gallery.add(folder::game, fmt::format("paddleMag{}", length.first), {width, height},
                    [width](Canvas& canvas) { magnet(canvas, width); });
    }
    gallery.add(folder::game, "paddleShdw", {200, 32}, paddleShadow);
}

}  // namespace art
