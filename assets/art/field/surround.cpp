// What stands round every level: the back wall, the rails and the strip of counters.
#include "field/field.h"
#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/lettering.h"
#include "kit/noise.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

constexpr Size wallSize{700, 700};
constexpr Size railSize{32, 960};
constexpr Size hudSize{800, 80};
constexpr double cell = 30;
// Row 0 and column 0 start 19 and 20 units inside the wall's edges at -350, so a strip of partial
// cells shows above and to the left of the grid.
constexpr Point gridCorner{-330, -331};  // the top left corner of row 0, column 0
constexpr int gridCells = 24;

Shape gridLines(int everyNth, double width) {
    Shape lines;
    for (int i = 1; i < gridCells; i += everyNth) {
        lines += box({width, wallSize.h}).moved({gridCorner.x + i * cell, 0});
        lines += box({wallSize.w, width}).moved({0, gridCorner.y + i * cell});
    }
    return lines;
}

// Dark glass tiles, with the hall's wheels just showing through them.
void backWall(Canvas& canvas) {
    canvas.wash(Paint::radial({-90, -260}, 640, {hall.toned(0.1), hall.toned(-0.15), night}));
    for (const Placement wheel :
         {Placement{{190, -130}, 1.5, 8}, {{-20, 40}, 1.3, 3}, {{-250, -190}, 1.9, 0}}) {
        const Shape spokes = box({70, 13}).moved({38, 0}).around(6);
        const Shape outline = cog(100, 22) - disc(72) + spokes + disc(26) - disc(10);
        // The glow's reach is in the wheel's own units, so it grows with the wheel: 2 becomes 3 at
        // a scale of 1.5.
        canvas.placed(wheel, [&] { canvas.glow(outline, black.faded(0.17), 2); });
    }
    canvas.fillWith(box(wallSize), [](Point p) {
        // Turns the point into cell coordinates, so that all pixels of one tile ask for the same
        // speckle and share a brightness.
        const Point place = (p - gridCorner) * (1 / cell);
        // A bare cast would not do here: x = -350 lies at -0.67 cells, which floor puts in column
        // -1, but truncation would merge it with column 0.
        const double tile =
            speckle(static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.y)));
        return haze.faded(0.028 + 0.018 * tile + 0.008 * noise(p * 1.5));
    });
    // A dark line half a unit up and left, then a pale one half a unit down and right, make each
    // joint look like a groove.
    canvas.fill(gridLines(1, 1).moved({-0.5, -0.5}), black.faded(0.4));
    canvas.fill(gridLines(1, 1).moved({0.5, 0.5}), haze.faded(0.075));
    canvas.fillWith(box(wallSize),
                    [](Point p) { return black.faded(ease(140, wallSize.h / 2, p.y)); });
}

// The same grid with its rows and columns numbered, for laying out levels.
void numberedWall(Canvas& canvas) {
    canvas.wash(hall);
    canvas.fill(gridLines(1, 1), haze.faded(0.35));
    canvas.fill(gridLines(5, 1.5), cyan.faded(0.6));
    // Column numbers stand in row 1 and row numbers in column 1, each at the centre of its cell:
    // column 5 is at x = -330 + 5.5 * 30 = -165. The cell they share is numbered once, hence the
    // test below.
    for (int i = 1; i < gridCells - 1; ++i) {
        const Shape number = lettering(std::to_string(i), 13, Face::bold);
        canvas.fill(number.moved(gridCorner + Point{i + 0.5, 1.5} * cell), white);
        if (i > 1) canvas.fill(number.moved(gridCorner + Point{1.5, i + 0.5} * cell), white);
    }
}

// It serves on both sides unmirrored, and either of its faces may be the wall that the ball meets.
void rail(Canvas& canvas) {
    // Must divide the rail's height evenly: 960 / 160 = 6 bays, with centres from -400 to 400.
    constexpr double bay = 160;
    Material column = brushed(gunmetal);
    column.grainSize = {0.6, 30};
    column.sheen = 0.12;
    canvas.fill(box({railSize.w - 1, railSize.h}), black);
    // Runs 10 units past the frame at both ends, so that their bevels are cut off and the column
    // seems to go on.
    canvas.solid(box({railSize.w - 2, railSize.h + 20}), column, 4.5);
    for (double y = (bay - railSize.h) / 2; y < railSize.h / 2; y += bay) {
        canvas.placed({{0, y}}, [&] {
            well(canvas, capsule({11, bay - 50}), night);
            // Eleven lamps at a pitch of 9 span 10 * 9 + 5 = 95 units, which fits the gradient
            // from -48 to 48 and the slot of 110.
            const Shape lights = box({5, 5}, 1).tiled(1, 11, {0, 9});
            canvas.glow(lights, azure.faded(0.5), 4);
            canvas.fill(lights,
                        Paint::downward(-48, 48,
                                        {azure.toned(-0.6), cyan.toned(-0.15), azure.toned(-0.6)}));
        });
    }
    // Plates sit on the joints between bays, both ends included, which makes seven; the first and
    // last are cut in half by the frame.
    for (double y = -railSize.h / 2; y <= railSize.h / 2; y += bay) {
        canvas.placed({{0, y}}, [&] {
            canvas.raised(box({railSize.w - 2, 26}, 2), brushed(brass.toned(-0.3)), 2.4,
                          Edge::facet);
            nut(canvas, {}, 6.5, steel);
        });
    }
}

// The rail hides all but its last few units.
void railShadow(Canvas& canvas) {
    canvas.wash(
        Paint::linear({4, 0}, {railSize.w / 2, 0}, {black.faded(0.8), black.faded(0.3), clear}));
}

// The beam ends at the field's top wall; below that is only its shadow.
void hud(Canvas& canvas) {
    // The frame reaches from -40 to 40, so the beam fills it down to 22 and the shadow takes the
    // next 14 units.
    constexpr double beamBottom = 22;
    constexpr double textLine = 8;
    canvas.fill(
        box({hudSize.w, 14}).moved({0, beamBottom + 7}),
        Paint::downward(beamBottom, beamBottom + 14, {black.faded(0.7), black.faded(0.12), clear}));
    // Wider than the frame and reaching up to -58, so that only the beam's lower edge shows a
    // bevel.
    canvas.solid(box({hudSize.w + 20, 80}).moved({0, beamBottom - 40}),
                 brushed(gunmetal.toned(-0.2)), 2);
    well(canvas, capsule({30, 4}).tiled(19, 1, {40, 0}).moved({0, -25}), night);
    canvas.solid(box({hudSize.w + 20, 3}).moved({0, -14}), matte(brass.toned(-0.15)), 1.5);

    canvas.placed({{0, textLine - 1}}, [&] {
        const Shape display = box({616, 24}, 8);
        canvas.solid(display.grown(1.8), polished(brass.toned(-0.1)), 1.2);
        canvas.fill(display, Paint::downward(-12, 12, {black, night, hall}));
        // The two dividers split the display into three fields, for the score, the coins and the
        // lives. Their positions go with those of the word, the coin and the heart below.
        canvas.fill(box({1, 18}).moved({-110, 0}) + box({1, 18}).moved({60, 0}), haze.faded(0.35));
        for (const double x : {-372.0, -336.0, 336.0, 372.0}) nut(canvas, {x, -1}, 6.5, steel);
    });
    // From here on the origin is the frame's centre again, so each item adds textLine itself.
    canvas.fill(lettering("SCORE", 17, Face::bold).moved({-258, textLine}), haze.toned(0.35));
    paintCoin(canvas, {-87, textLine - 0.5}, 9.5);
    canvas.solid(heartSign(10).moved({83, textLine - 0.5}), glass(life), 5);
}

}  // namespace

void addSurround(Gallery& gallery) {
    gallery.add(folder::game, "bgGrid", wallSize, backWall);
    gallery.addSingle("art/bgGridTEST.png", wallSize, numberedWall);
    gallery.add(folder::game, "panelRail", railSize, rail);
    gallery.add(folder::game, "panelShdw", railSize, railShadow);
    gallery.add(folder::game, "HUDBG", hudSize, hud);
}

}  // namespace art
