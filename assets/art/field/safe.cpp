// The gem safe: four pictures ever more battered, one bolt giving way in each, and then open.
#include <fmt/format.h>

#include "field/damage.h"
#include "field/field.h"
#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/palette.h"

namespace art {
namespace {

using namespace palette;

// Also the number of closed pictures. The bolts are set 90 degrees apart, so another count needs
// other angles.
constexpr int boltCount = 4;
// Every closed picture passes the same seed, so only the number of drawn bolts differs between
// their calls to Damage.
constexpr int damageSeed = 7;
constexpr double doorRadius = 31;
constexpr Colour casing = rgb(0x35566b);

void cabinet(Canvas& canvas) {
    canvas.solid(box(hugePiece.inset(0.4), 5), brushed(casing), 4, Edge::facet);
    canvas.fill(box(hugePiece.inset(7), 2).outline(0.9), gold.faded(0.6));
    // The hole is 3 units wider than the door all round, which leaves a dark gap about the closed
    // door.
    well(canvas, disc(doorRadius + 3), night);
}

// Paints from back to front: the cracks go over the door but under the bolts, lamps and handle.
// boltsDrawn runs from 0 to boltCount - 1 here; with all bolts drawn the open picture takes over.
void closedSafe(Canvas& canvas, int boltsDrawn) {
    cabinet(canvas);
    canvas.raised(disc(doorRadius), brushed(steel), 3);
    rivetRing(canvas, 12, doorRadius - 5.5, 1.4, silver);
    canvas.sunken(disc(21), brushed(gunmetal), 2);
    canvas.within(box(hugePiece.inset(2)), [&] {
        paintCracks(canvas, Damage(hugePiece, boltsDrawn, damageSeed).cracks, steel);
    });
    for (int bolt = 0; bolt < boltCount; ++bolt) {
        // The bolts lie on the diagonals, at 225, 315, 405 and 495 degrees, and give way in that
        // order.
        const double angle = 225 + 90 * bolt;
        const bool drawn = bolt < boltsDrawn;
        if (!drawn) {
            canvas.raised(box({14, 7}, 2).moved({33, 0}).turned(angle), polished(brass), 2.5);
        }
        lamp(canvas, polar(46, angle), 2.6, drawn ? go : orange);
    }
    const Shape handle =
        (line({{0, 0}, {19, 0}}, 3.4) + disc(3.4).moved({19.5, 0})).around(6) + ring(14, 3);
    canvas.raised(handle.turned(20.0 * boltsDrawn), polished(gold), 1.8);
    canvas.raised(disc(10.5), polished(gold), 2);
    canvas.fill(disc(8.4), night);
    paintGem(canvas, Gem::diamond, {{0, 0.4}, 0.7});
}

void openSafe(Canvas& canvas) {
    cabinet(canvas);
    canvas.within(disc(doorRadius + 1), [&] {
        halo(canvas, {0, 8}, 44, gold.faded(0.9));
        // The outer coins come first so that the inner pair overlaps them. The heap follows the
        // round hole: x = 20 gives y = 19, x = 8 gives the lower 24.4.
        for (const double x : {-20.0, 20.0, -8.0, 8.0}) {
            paintCoin(canvas, {x, 28 - std::abs(x) * 0.45}, 8);
        }
        paintGem(canvas, Gem::emerald, {{-11, 8}, 1, -20});
        paintGem(canvas, Gem::ruby, {{17, 8}, 1, 15});
        paintGem(canvas, Gem::sapphire, {{4, 14}, 0.9, 10});
        paintGem(canvas, Gem::diamond, {{3, -6}, 1.15});
    });
    // The lamps keep the distance of 46 that they have in the closed pictures, so they do not jump
    // when the door opens.
    for (const Point at : corners(boltCount, 46, 45)) lamp(canvas, at, 2.6, go);
    // The door swung aside, squeezed to 0.3 of its width. It is painted outside the clipped block
    // above because it must overlap the casing.
    canvas.raised(disc(doorRadius).stretched(0.3, 1.05).moved({-33, 0}), brushed(steel), 4);
    canvas.raised(capsule({4, 30}).moved({-38, 0}), polished(gold), 2);
    sparkle(canvas, {12, -14}, 8);
}

}  // namespace

void addSafes(Gallery& gallery) {
    // Yields safe1 to safe4 for 0 to 3 drawn bolts, and safe5 below is the open one. The painter
    // copies `drawn`, so it does not depend on the loop variable still being there when it runs.
    for (int drawn = 0; drawn < boltCount; ++drawn) {
        gallery.add(folder::blocks, fmt::format("safe{}", drawn + 1), hugePiece,
                    [drawn](Canvas& canvas) { closedSafe(canvas, drawn); });
    }
    gallery.add(folder::blocks, fmt::format("safe{}", boltCount + 1), hugePiece, openSafe);
}

}  // namespace art
