// Unbreakable blocks are dull, square-cornered metal, bolted down; nothing about them is glass.
#include <fmt/format.h>

#include "field/field.h"
#include "kit/fittings.h"
#include "kit/palette.h"

namespace art {
namespace {

using namespace palette;

// The length of one cell, by which pictures of several cells repeat their parts.
constexpr double cellPitch = 28;

int cellsIn(double side) {
    // Rounds because a picture may be narrower than its cells: 26 / 28 = 0.93 must count as 1, and
    // 56 gives 2.
    return static_cast<int>(std::lround(side / cellPitch));
}

// The base that the other styles paint over, except boltedBoss, whose corners are cut. The night
// box beneath shows as a thin dark rim.
void plate(Canvas& canvas, Size size, Colour metal) {
    canvas.fill(box(size, 1), night);
    canvas.solid(box(size.inset(0.4), 1), brushed(metal), 2.2, Edge::facet);
}

void bolts(Canvas& canvas, Size size, Colour metal) {
    cornerRivets(canvas, size.inset(5.4), 1.9, metal);
}

void rivetedSteel(Canvas& canvas, Size size) {
    plate(canvas, size, steel.toned(-0.12));
    canvas.sunken(cutBox(size.inset(5), 5), brushed(steel.toned(-0.33)), 1.6);
    bolts(canvas, size, silver);
}

void treadPlate(Canvas& canvas, Size size) {
    plate(canvas, size, gunmetal);
    const Shape rib = capsule({8, 2.6});
    canvas.within(box(size.inset(3)), [&] {
        // The second rib is moved by half the tiling step of 12 both ways, so that the two
        // directions alternate. The copies may overrun the plate, and the surrounding window trims
        // them.
        const Shape pair = rib.turned(45) + rib.turned(-45).moved({6, 6});
        canvas.raised(pair.tiled(5, 5, {12, 12}), polished(steel), 1.2);
    });
}

// A strongbox lid: a solid iron plate bound with crossed straps. It is full to its edges, so that
// it never looks like an emptied pane.
void brassBound(Canvas& canvas, Size size) {
    plate(canvas, size, iron.toned(0.1));
    canvas.solid(box(size.inset(2.6), 1.5), brushed(steel.toned(-0.25)), 2.4, Edge::facet);
    // Joined into one shape, so that the bevel follows the outline of the cross and no edge runs
    // through the middle.
    const Shape straps = box({size.w - 1, 6.5}) + box({6.5, size.h - 1});
    // Shadow and solid are called apart because raised would derive a taller shadow from the
    // bevel: 1 + 0.6 * 1.6 = 1.96 instead of 1.2.
    canvas.shadow(straps, 1.2);
    canvas.solid(straps, brushed(brass.toned(0.05)), 1.6, Edge::facet);
    canvas.raised(disc(4.6), polished(brass.toned(0.25)), 1.6);
    nut(canvas, {}, 2.5, brass.toned(0.3));
    cornerRivets(canvas, size.inset(6.2), 1.8, silver);
}

void barrier(Canvas& canvas, Size size) {
    plate(canvas, size, gunmetal);
    const Shape band = box(size.inset(4));
    warningStripes(canvas, band, mix(yellow, brass, 0.5).toned(-0.12), 14);
    // Darkens the stripes towards the bottom and so must follow them; the outline comes last to
    // cover their cut ends.
    canvas.fill(band, Paint::downward(-size.h / 2, size.h / 2, {clear, black.faded(0.35)}));
    canvas.fill(band.outline(0.9), night);
    bolts(canvas, size, steel);
}

// Its one-cell picture is also the seat of a knob, whose body is round.
void boltedBoss(Canvas& canvas, Size size) {
    canvas.fill(cutBox(size, 5), night);
    canvas.solid(cutBox(size.inset(0.4), 5), brushed(steel), 2.2, Edge::facet);
    const double radius = size.least() * 0.24;
    const Shape slot = capsule(size.inset(size.least() * 0.17));
    well(canvas, slot, iron);
    // Half of what the long side has over the short one, so zero on a square. A 26 by 56 picture
    // gives {0, 15} and a nut at either end; 26 by 28 gives {0, 1}, too close for two, and the
    // test below leaves one.
    const Point end{(size.w - size.least()) / 2, (size.h - size.least()) / 2};
    nut(canvas, end * -1, radius, steel);
    if (length(end) > 3) nut(canvas, end, radius, steel);
}

void girder(Canvas& canvas, Size size) {
    const Colour paintwork = rgb(0x4f6c80);
    plate(canvas, size, iron.toned(-0.5));
    // The picture's size shared among its cells, not the bare pitch, so that the crosses fill it
    // exactly: 26 by 56 gives two bays of 26 by 28.
    const Size bay{size.w / cellsIn(size.w), size.h / cellsIn(size.h)};
    const Shape braces =
        line({{-bay.w / 2 + 3, -bay.h / 2 + 3}, {bay.w / 2 - 3, bay.h / 2 - 3}}, 4).paired();
    // Frame and braces are raised as one shape, which lets them meet without a bevel or a shadow
    // between them.
    const Shape frame = box(size.inset(0.4), 1) - box(size.inset(4.4));
    canvas.raised(frame + braces.tiled(cellsIn(size.w), cellsIn(size.h), bay), brushed(paintwork),
                  1.3, Edge::facet);
    cornerRivets(canvas, size.inset(4.2), 1.6, silver);
}

void radiator(Canvas& canvas, Size size) {
    plate(canvas, size, mix(copper, gunmetal, 0.35));
    // Rounds down, so the row of slots stays clear of the edges: a height of 28 gives 3 slots, 56
    // gives 8.
    const int slots = static_cast<int>((size.h - 13) / 5);
    well(canvas, capsule({size.w - 12, 2.6}).tiled(1, slots, {0, 5}), night);
    cornerRivets(canvas, size.inset(4.4), 1.5, copper.toned(0.4));
}

void studdedIron(Canvas& canvas, Size size) {
    plate(canvas, size, iron.toned(0.15));
    // Two studs to a cell each way, spread over the size less 6: 26 by 28 gives steps of 10 and
    // 11, which leaves gaps of 0.6 and 1.6 between studs 9.4 wide.
    const Shape studs =
        box({9.4, 9.4})
            .tiled(2 * cellsIn(size.w), 2 * cellsIn(size.h),
                   {(size.w - 6) / (2 * cellsIn(size.w)), (size.h - 6) / (2 * cellsIn(size.h))});
    canvas.shadow(studs, 1.5);
    // The bevel is half a stud's width, so the facets meet in a point.
    canvas.solid(studs, brushed(gunmetal.toned(0.1)), 4.7, Edge::facet);
}

// The order gives the pictures their numbers, from deadBlock1 on, so inserting a style in the
// middle renames those after it.
constexpr std::array styles{rivetedSteel, treadPlate, brassBound, barrier,
                            boltedBoss,   girder,     radiator,   studdedIron};
constexpr std::array<std::pair<const char*, Size>, 4> shapes{
    {{"1x1", {26, 28}}, {"1x2", {26, 56}}, {"2x1", widePiece}, {"2x2", bigPiece}}};

}  // namespace

void addUnbreakableBlocks(Gallery& gallery) {
    for (std::size_t style = 0; style < styles.size(); ++style) {
        for (const auto& shape : shapes) {
            // The painter holds its own copies of the style's index and the shape, since both loop
            // variables change or end before it may run.
            gallery.add(folder::blocks, fmt::format("deadBlock{}-{}", style + 1, shape.first),
                        shape.second, [=](Canvas& canvas) { styles[style](canvas, shape.second); });
        }
    }
}

}  // namespace art
