// The twelve side panels. During play only a strip along one edge shows, and it may be either
// edge, so each has its best things near both.
#include <fmt/format.h>

#include "kit/fittings.h"
#include "kit/noise.h"
#include "kit/palette.h"
#include "scenery/scenery.h"
#include "scenery/works.h"

namespace art {
namespace {

using namespace palette;

// Twelve painters, gathered in one table, become twelve pictures with the origin in the middle and
// y growing downward. addPanels registers a callback for each table entry; the callback hands its
// painter to panel, which runs it and then darkens the result. Most painters wash the ground,
// cover it cell by cell through forEachCell and then lay larger pieces mirrored about x = 0. Later
// drawing covers earlier drawing, so the order of calls inside a painter decides what lies in
// front.
constexpr Size panelSize{460, 960};
// The picture ends at 230, so a strip that reaches the edge with its middle here is 80 wide, from
// 150 to 230.
constexpr double edgeX = 190;  // the middle of the strip that always shows
constexpr std::array edges{-edgeX, edgeX};

// Plates of 113 by 158 in cells of 115 by 160 leave a two-unit seam of night between them. The
// wash covers the whole picture, so this has to come before a painter's other drawing.
void backing(Canvas& canvas, Colour colour) {
    canvas.wash(night);
    forEachCell(canvas, panelSize, {115, 160}, 0, [&](double luck) {
        canvas.solid(box({113, 158}, 2), brushed(colour.toned(0.08 * luck)), 2, Edge::facet);
        cornerRivets(canvas, {97, 142}, 2.4, colour.toned(0.3));
    });
}

void armour(Canvas& canvas) {
    canvas.wash(night);
    forEachCell(canvas, panelSize, {92, 120}, 0, [&](double luck) {
        const Colour metal = rgb(0x3a4f6e).toned(0.12 * luck);
        canvas.solid(cutBox({90, 118}, 8), brushed(metal), 4, Edge::facet);
        cornerRivets(canvas, {66, 94}, 3, steel);
        if (luck > 0.35) {
            well(canvas, capsule({46, 6}).tiled(1, 5, {0, 13}), night);
        } else if (luck < -0.45) {
            canvas.raised(disc(25), polished(brass.toned(-0.2)), 4);
            rivetRing(canvas, 8, 21, 1.5, brass);
            canvas.solid(disc(17), glass(azure.toned(-0.4)), 12);
        } else {
            canvas.sunken(cutBox({48, 72}, 10), brushed(metal.toned(-0.25)), 3);
        }
    });
}

void pipework(Canvas& canvas) {
    backing(canvas, rgb(0x23303a));
    for (const double side : {-1.0, 1.0}) {
        pipe(canvas, side * 146, {16, panelSize.h}, 190, steel.toned(-0.2));
        pipe(canvas, side * 96, {50, panelSize.h}, 330, rgb(0x3f6a68));
        pipe(canvas, side * 36, {22, panelSize.h}, 260, brass.toned(-0.2));
        pipe(canvas, side * edgeX, {34, panelSize.h}, 240, copper.toned(-0.1));
        // These fittings come after the four pipes of their side, so they lie on top. The small
        // wheels land at y = -40 and 440, clear of the gauges at -280 and 200 on the same pipe.
        for (const double y : {-280.0, 200.0}) {
            gauge(canvas, {side * edgeX, y}, 24, ivory.toned(-0.15), y * side);
            handWheel(canvas, {side * edgeX, y + 240}, 23, teal.toned(-0.35));
            handWheel(canvas, {side * 96, y + 130}, 34, brass.toned(-0.2));
        }
    }
}

void clockwork(Canvas& canvas) {
    canvas.wash(rgb(0x120f0d));
    forEachCell(canvas, panelSize, {170, 165}, 85, [&](double luck) {
        canvas.placed({.angle = 90 * luck}, [&] { gearWheel(canvas, 92, iron.toned(-0.15)); });
    });
    for (const double side : {-1.0, 1.0}) {
        // Five turns, from y = -400 to 472, build a train of wheels down one side. Taking sizes as
        // radii, 72 and 45 add up to 117 while those centres are about 110 apart, so the teeth
        // overlap as if meshed. A change to a size or to the 218 step changes that overlap.
        for (double y = -400; y < panelSize.h / 2 + 100; y += 218) {
            canvas.placed({{side * 92, y + 44}, 1, y}, [&] { gearWheel(canvas, 52, gunmetal); });
            canvas.placed({{side * 198, y}, 1, y},
                          [&] { gearWheel(canvas, 72, brass.toned(-0.25)); });
            canvas.placed({{side * 186, y + 109}, 1, y},
                          [&] { gearWheel(canvas, 45, copper.toned(-0.25)); });
        }
    }
}

void brickwork(Canvas& canvas) {
    canvas.wash(rgb(0x140f0e));
    forEachCell(canvas, panelSize, {66, 30}, 33, [&](double luck) {
        canvas.placed({.angle = luck > 0 ? 0.0 : 180.0}, [&] {
            canvas.solid(box({63, 27}, 3), stone(mix(rgb(0x5c3a2e), rgb(0x3d3538), std::abs(luck))),
                         3);
        });
    });
    for (const double x : edges) {
        pipe(canvas, x, {6, panelSize.h}, 100, iron.toned(0.2));
        for (const double y : {-320.0, 0.0, 320.0}) cagedLamp(canvas, {x, y}, gold);
    }
}

void hive(Canvas& canvas) {
    canvas.wash(rgb(0x06282c));
    // Rows 46.8 apart and shifted by 27 put a cell's centre 54 from all six neighbours, since 27
    // squared plus 46.8 squared is about 54 squared. The three numbers belong together: changing
    // one alone makes the gaps uneven.
    forEachCell(canvas, panelSize, {54, 46.8}, 27, [&](double luck) {
        canvas.solid(hexagon(29.5), brushed(rgb(0x24474f).toned(0.2 * luck)), 3.5, Edge::facet);
        if (luck > 0.62) {
            canvas.sunken(hexagon(20), glass(teal.toned(-0.35)), 4);
            halo(canvas, {}, 26, teal.toned(0.4).faded(0.5));
        } else if (luck < -0.4) {
            well(canvas, hexagon(3.6).moved({10, 0}).around(6) + hexagon(3.6), night);
        }
    });
}

void circuits(Canvas& canvas) {
    const Colour track = rgb(0x2f7a55);
    canvas.wash(rgb(0x0b2a1e));
    forEachCell(canvas, panelSize, {76, 96}, 0, [&](double luck) {
        // The sign of luck chooses the bend and its size chooses the part, so either bend can
        // carry any of the three parts. The wire enters and leaves at x = 0, which joins the
        // tracks from cell to cell.
        const double bend = luck > 0 ? 12 : -12;
        const Shape wire =
            line({{0, -48}, {0, -34}, {bend, -22}, {bend, 22}, {0, 34}, {0, 48}}, 2.2);
        canvas.fill(wire.tiled(6, 1, {9, 0}), track);
        canvas.placed({{bend, 0}}, [&] {
            if (std::abs(luck) > 0.6) {
                canvas.solid(box({52, 3}, 1).tiled(1, 5, {0, 7}), matte(steel), 1);
                canvas.raised(box({40, 40}, 2), brushed(iron.toned(-0.2)), 2, Edge::facet);
                canvas.fill(
                    disc(2.4).moved({-12, -12}) + box({22, 2}).tiled(1, 2, {0, 6}).moved({0, 6}),
                    gunmetal);
            } else if (std::abs(luck) > 0.3) {
                // The six tracks lie from -22.5 to 22.5 in steps of 9. These columns come to
                // -22.5, -4.5 and 13.5, so the rings sit on alternate tracks.
                canvas.solid(ring(3.2, 2.2).tiled(3, 2, {18, 20}).moved({-4.5, 0}), matte(brass),
                             1);
            } else {
                canvas.raised(capsule({9, 28}).tiled(2, 1, {18, 0}).moved({-13.5, 0}),
                              enamel(copper.toned(-0.2)), 4);
                lamp(canvas, {13.5, 0}, 3.5, lime);
            }
        });
    });
}

void gantry(Canvas& canvas) {
    const Material paintwork = brushed(rgb(0x6e5a2c));
    canvas.wash(Paint::downward(-480, 480, {hall.toned(0.1), night}));
    forEachCell(canvas, panelSize, {60, 60}, 0, [&](double) {
        canvas.fill(line({{-30, -30}, {30, 30}}, 3).paired(), iron.toned(-0.3));
    });
    forEachCell(canvas, panelSize, {142, 120}, 0, [&](double) {
        canvas.raised(line({{-71, -60}, {71, 60}}, 13).paired(), paintwork, 2, Edge::facet);
        canvas.raised(cutBox({36, 32}, 8), paintwork, 2, Edge::facet);
        cornerRivets(canvas, {17, 15}, 2.3, brass);
    });
    // The 142-wide cells have a column centred on 0, so their borders fall at these four places.
    // The uprights cover the joints where neighbouring braces meet.
    for (const double x : {-213.0, -71.0, 71.0, 213.0}) {
        canvas.raised(box({34, panelSize.h + 20}).moved({x, 0}),
                      matte(paintwork.colour.toned(-0.1)), 4, Edge::facet);
        for (double y = -465; y < panelSize.h / 2; y += 30) rivet(canvas, {x, y}, 3, brass);
    }
}

void ventilation(Canvas& canvas) {
    canvas.wash(night);
    forEachCell(canvas, panelSize, {115, 240}, 0, [&](double luck) {
        const Material duct = brushed(gunmetal.toned(-0.1));
        canvas.solid(box({113, 238}, 3), duct, 3, Edge::facet);
        cornerRivets(canvas, {97, 222}, 2.5, steel);
        well(canvas, box({86, 7}, 3).tiled(1, 7, {0, 13}).moved({0, 58}), night);
        // Five blades look the same after 72 degrees, so a turn of up to 40 either way can give
        // any position.
        canvas.placed({{0, -54}, 1, 40 * luck}, [&] {
            well(canvas, disc(47), night);
            halo(canvas, {}, 52, cyan.faded(0.75));
            const Shape blade = polygon(smoothed({{2, -4}, {44, -22}, {47, 14}, {4, 5}}));
            canvas.raised(blade.around(5), brushed(iron.toned(0.2)), 5);
            canvas.raised(ring(46, 4) + disc(11), polished(steel.toned(-0.25)), 3);
        });
    });
}

void hoists(Canvas& canvas) {
    canvas.wash(night);
    forEachCell(canvas, panelSize, {46, 320}, 0, [&](double luck) {
        Material timber = stone(wood.toned(-0.45 + 0.1 * luck));
        timber.grainSize = {1.6, 40 + 15 * luck};
        canvas.solid(box({44, 318}, 2), timber, 2);
        cornerRivets(canvas, {20, 296}, 2.2, gunmetal);
    });
    for (const double side : {-1.0, 1.0}) {
        chain(canvas, side * 196, -500, 500, steel.toned(-0.2));
        chain(canvas, side * 62, -480, 500, brass.toned(-0.3));
        for (const double y : {-250.0, 170.0}) {
            canvas.placed({{side * 129, y}, 1, y}, [&] { gearWheel(canvas, 62, gunmetal); });
        }
    }
}

void tank(Canvas& canvas, Colour fluid, Dice dice) {
    const Shape vessel = box({54, 190}, 10);
    halo(canvas, {}, 105, fluid.faded(0.22));
    canvas.raised(vessel, glass(fluid.toned(-0.62)), 20);
    canvas.within(vessel, [&] {
        // Centred on the vessel's top at -95, this dark box reaches 35 to 75 down into it, so the
        // fluid starts between y = -60 and -20. The bubbles, spread about y = 30, begin below
        // that.
        canvas.fill(box({60, dice.between(70, 150)}).moved({0, -95}), night.faded(0.6));
        for (int bubble = 0; bubble < 12; ++bubble) {
            canvas.fill(
                ring(dice.between(1.2, 3.6), 0.9).moved(dice.inside({36, 100}) + Point{0, 30}),
                fluid.toned(0.6).faded(0.6));
        }
    });
    canvas.raised(box({62, 20}, 4).tiled(1, 2, {0, 190}), polished(brass.toned(-0.3)), 5);
}

void laboratory(Canvas& canvas) {
    backing(canvas, rgb(0x262338));
    for (const double x : {-edgeX, -edgeX / 2, 0.0, edgeX / 2, edgeX}) {
        pipe(canvas, x, {14, panelSize.h}, 240, gunmetal);
    }
    forEachCell(canvas, panelSize, {edgeX / 2, 240}, 0, [&](double luck) {
        // Without the factor of 1000 the cast would cut nearly any luck to 0, and the tanks would
        // share one seed and one set of bubbles.
        tank(canvas, luck > -0.3 ? mix(violet, indigo, 0.4) : teal,
             Dice(static_cast<int>(luck * 1000)));
    });
}

void fanVault(Canvas& canvas) {
    const Material gilt = matte(brass.toned(-0.15));
    // No wash is needed, because the discs cover the picture. forEachCell works down the rows, so
    // a row hides the lower half of the discs above it; the ribs are on the upper half, which
    // stays in view.
    forEachCell(canvas, panelSize, {92, 46}, 46, [&](double luck) {
        canvas.shadow(disc(46), 5);
        canvas.fill(disc(46), Paint::downward(-46, 20, {rgb(0x28347a).toned(0.15 * luck), night}));
        Shape ribs = arc(34, 190, 350, 1);
        for (double angle = -140; angle < -30; angle += 16.67) {
            ribs += line({{0, 8}, polar(45, angle)}, 1.1);
        }
        canvas.fill(ribs, gilt.colour.faded(0.65));
        canvas.solid(ring(45, 3.4), gilt, 1.7);
    });
}

void crystal(Canvas& canvas, const Placement& placement, Colour colour) {
    canvas.placed(placement, [&] {
        const Shape prism = polygon({{-6, 0}, {-9, -38}, {0, -52}, {9, -38}, {6, 0}});
        canvas.raised(prism, glass(colour), 6, Edge::facet);
    });
}

void mine(Canvas& canvas) {
    canvas.wash(night);
    forEachCell(canvas, panelSize, {74, 60}, 37, [&](double luck) {
        Dice dice(static_cast<int>(luck * 1000));
        Path rim = corners(7, 50, dice.spread(90));
        for (Point& corner : rim) corner = corner * dice.between(0.8, 1.1);
        canvas.raised(polygon(rim), stone(rgb(0x2c3040).toned(0.15 * luck)), 13, Edge::facet);
    });
    forEachCell(canvas, panelSize, {edgeX / 2, 200}, 0, [&](double luck) {
        const Colour colour = mix(azure, rose, 0.5 + 0.6 * luck).toned(-0.25);
        canvas.placed({{0, 90 * luck}}, [&] {
            halo(canvas, {0, -20}, 70, colour.faded(0.4));
            // The order runs from the most tilted and smallest to the nearly upright and largest:
            // a lean of 50 gives scale 0.65, 12 gives 0.99. The tall ones so stand in front, and
            // the stone hides their feet.
            for (const double lean : {-50.0, 44.0, -20.0, 12.0}) {
                crystal(canvas, {{}, 1.1 - std::abs(lean) / 110, lean + 14 * luck}, colour);
            }
            canvas.raised(hexagon(15).stretched(1.3, 0.7), stone(rgb(0x2c3040)), 6, Edge::facet);
        });
    });
}

// The place in this table fixes the file name, from lvlArt1.jpg for armour to lvlArt12.jpg for
// mine. Inserting a design anywhere but at the end renames those after it.
constexpr std::array designs{armour, pipework,    clockwork, brickwork,  hive,     circuits,
                             gantry, ventilation, hoists,    laboratory, fanVault, mine};

// The night wash must follow the design to darken it, and it is about twice as strong at the foot
// as at the top.
void panel(Canvas& canvas, void (*design)(Canvas&)) {
    design(canvas);
    canvas.wash(Paint::downward(-panelSize.h / 2, panelSize.h / 2,
                                {night.faded(0.32), night.faded(0.4), night.faded(0.62)}));
}

}  // namespace

void addPanels(Gallery& gallery) {
    for (std::size_t i = 0; i < designs.size(); ++i) {
        gallery.add(folder::maps, fmt::format("lvlArt{}.jpg", i + 1), panelSize,
                    [i](Canvas& canvas) { panel(canvas, designs[i]); });
    }
}

}  // namespace art
