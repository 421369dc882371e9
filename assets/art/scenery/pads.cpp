// The twelve floors on which the paddle is dragged. Each is one motif on a grid that divides the
// tile evenly, so the tiles join without a seam.
#include <fmt/format.h>

#include "kit/fittings.h"
#include "kit/palette.h"
#include "kit/signs.h"
#include "scenery/scenery.h"
#include "scenery/works.h"

namespace art {
namespace {

using namespace palette;

constexpr Size tileSize{200, 200};

// One entry for each tile. The step has to divide 200 evenly both ways, or the motifs at opposite
// edges would not meet.
struct Floor {
    Colour colour;
    Size step;
    double stagger;
    void (*motif)(Canvas&, Colour, double luck);
};

void tread(Canvas& canvas, Colour colour, double) {
    canvas.raised(capsule({17, 5}).turned(45).moved({-6.25, -6.25}), matte(colour), 2.5);
    canvas.raised(capsule({17, 5}).turned(-45).moved({6.25, 6.25}), matte(colour), 2.5);
}

void mesh(Canvas& canvas, Colour colour, double luck) {
    canvas.solid(hexagon(15.2).stretched(1.03, 1.04), matte(colour.toned(0.12 * luck)), 2.5,
                 Edge::facet);
}

void perforated(Canvas& canvas, Colour colour, double) {
    // The lighter disc peeks out at the lower right as a lit rim of the hole.
    canvas.fill(disc(5.6).moved({0.5, 0.9}), colour.toned(0.1));
    canvas.fill(disc(5.4), Paint::downward(-5, 5, {black, colour.toned(-0.8)}));
}

void weave(Canvas& canvas, Colour colour, double) {
    for (const double angle : {0.0, 90.0}) {
        const Shape strands = box({24, 7.4}, 2).tiled(1, 3, {0, 8.2}).turned(angle);
        // Each set of strands spans 23.8 and fills one half of a cell 50 wide; the upright set
        // sits at the right and is toned down by 0.15.
        canvas.solid(strands.moved({angle > 0 ? 12.5 : -12.5, 0}),
                     matte(colour.toned(-angle / 600)), 3);
    }
}

void herringbone(Canvas& canvas, Colour colour, double) {
    // Turned to point upwards, the sign spans 39 with its pen and round ends, just inside the step
    // of 40.
    canvas.raised(chevronSign(16, 7).turned(-90), matte(colour), 3);
}

void cobbles(Canvas& canvas, Colour colour, double luck) {
    canvas.solid(box({38, 23}, 7 + 2 * luck).turned(2 * luck), stone(colour.toned(0.2 * luck)), 5);
}

void scales(Canvas& canvas, Colour colour, double luck) {
    // The discs are 40 across but the rows only 20 apart, so neighbouring rows overlap by half.
    canvas.raised(disc(20), matte(colour.toned(0.1 * luck)), 4);
    canvas.fill(ring(13, 1.2) + ring(7, 1.2), colour.toned(-0.5));
}

void mail(Canvas& canvas, Colour colour, double) {
    canvas.raised(ring(13, 3.6), matte(colour), 1.8);
}

void maze(Canvas& canvas, Colour colour, double luck) {
    // Quarter circles about two opposite corners of the cell end at the middle of its sides, so
    // they join those of the neighbours whichever way luck turns them.
    const Shape bends =
        arc(12.5, 0, 90, 4).moved({-12.5, -12.5}).around(2).turned(luck > 0 ? 0 : 90);
    canvas.fill(bends, colour.toned(0.1));
}

void cubes(Canvas& canvas, Colour colour, double) {
    // The extra 0.2 makes the faces overlap slightly, so no ground shows at their joins.
    const Shape side = polygon({{0, 0}, {20, -11.1}, {20, 11.1}, {0, 22.2}}).grown(0.2);
    canvas.fill(polygon({{0, 0}, {-20, -11.1}, {0, -22.2}, {20, -11.1}}).grown(0.2),
                colour.toned(0.05));
    canvas.fill(side.stretched(-1, 1), colour.toned(-0.25));
    canvas.fill(side, colour.toned(-0.55));
}

void decking(Canvas& canvas, Colour colour, double luck) {
    Material timber = stone(colour.toned(0.15 * luck));
    timber.grainSize = {30 + 10 * luck, 1.3};
    canvas.solid(box({98.5, 23.5}, 1.5), timber, 1.6);
    cornerRivets(canvas, {86, 11}, 1.3, gunmetal);
}

void quilt(Canvas& canvas, Colour colour, double) {
    canvas.solid(polygon(corners(4, 24.4, 0)), matte(colour), 12);
    // The diamonds' tips stop 0.6 short of the meeting point at 25, and the rivet sits over it.
    rivet(canvas, {0, -25}, 2.4, brass.toned(-0.35));
}

// The place in the table gives the file its number, so a new order would rename the pictures. Each
// stagger other than 0 is half the step's width.
constexpr std::array<Floor, 12> floors{{
    {rgb(0x36445a), {25, 25}, 0, tread},
    {rgb(0x1f3d48), {200.0 / 7, 25}, 100.0 / 7, mesh},
    {rgb(0x4a4f5a), {20, 200.0 / 12}, 10, perforated},
    {rgb(0x2c313b), {50, 25}, 25, weave},
    {rgb(0x403826), {40, 200.0 / 12}, 0, herringbone},
    {rgb(0x343640), {40, 25}, 20, cobbles},
    {rgb(0x1e4036), {40, 20}, 20, scales},
    {rgb(0x4a3c32), {25, 20}, 12.5, mail},
    {rgb(0x2f2c58), {25, 25}, 0, maze},
    {rgb(0x283a5a), {40, 200.0 / 6}, 20, cubes},
    {rgb(0x402a1c), {100, 25}, 50, decking},
    {rgb(0x3a223e), {50, 25}, 25, quilt},
}};

// The joint along the top of a tile is the edge of the floor, towards the field.
void lip(Canvas& canvas) {
    constexpr double top = -tileSize.h / 2;
    canvas.wash(Paint::downward(top, top + 30, {black.faded(0.8), black.faded(0.3), clear}));
    canvas.fill(box({tileSize.w, 5}).moved({0, top + 2.5}),
                Paint::downward(top, top + 5, {night, iron.toned(0.1), iron.toned(-0.3), night}));
}

void pad(Canvas& canvas, const Floor& floor) {
    // This darker tone is what shows in the gaps between motifs.
    canvas.wash(floor.colour.toned(-0.5));
    forEachCell(canvas, tileSize, floor.step, floor.stagger,
                [&](double luck) { floor.motif(canvas, floor.colour, luck); });
    canvas.wash(night.faded(0.3));
    // Comes after the night wash, which would otherwise dull the edge.
    lip(canvas);
}

}  // namespace

void addPads(Gallery& gallery) {
    for (std::size_t i = 0; i < floors.size(); ++i) {
        // The index is captured by value because the pictures are painted after this loop has
        // ended.
        gallery.add(folder::maps, fmt::format("dragPad{}.jpg", i + 1), tileSize,
                    [i](Canvas& canvas) { pad(canvas, floors[i]); });
    }
}

}  // namespace art
