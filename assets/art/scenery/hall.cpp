// The machine hall, painted from the back wall forwards with haze between the layers. Its middle
// stays empty and dark for the menus.
#include "kit/fittings.h"
#include "kit/noise.h"
#include "kit/palette.h"
#include "scenery/scenery.h"
#include "scenery/works.h"

namespace art {
namespace {

using namespace palette;

constexpr Size hallSize{1024, 1024};
// Measured from the middle of the picture, so the floor takes the lowest 512 - 330 = 182.
constexpr double floorLine = 330;
constexpr Point lightSource{-420, -760};

void windows(Canvas& canvas) {
    // The first box takes away what lies below 130, and with it the capsule's round lower end; the
    // tiled ones cut the bars.
    const Shape panes = capsule({170, 760}).moved({0, 40}) - box({200, 400}).moved({0, 330}) -
                        box({5, 800}).tiled(3, 1, {43, 0}) - box({200, 5}).tiled(1, 11, {0, 62});
    for (const double x : {-250.0, 0.0, 250.0}) {
        canvas.placed({{x, -110}}, [&] {
            // Brighter towards the light at the left: 0.278 at -250, 0.2 in the middle and 0.122
            // at 250.
            const Colour sky = haze.faded(0.2 - x / 3200);
            canvas.fill(capsule({196, 786}).moved({0, 40}).outline(8),
                        Paint::downward(-350, 200, {black.faded(0.4), clear}));
            canvas.glow(panes, Paint::downward(-340, 130, {sky, sky.faded(0.5), sky.faded(0.1)}),
                        2);
        });
    }
}

void farWheels(Canvas& canvas) {
    for (const Placement wheel : {Placement{{-330, 170}, 2.3, 4},
                                  {{350, 230}, 1.9, 9},
                                  {{30, 400}, 1.7, 0},
                                  {{400, -330}, 1.6, 7}}) {
        canvas.placed(wheel, [&] { gearWheel(canvas, 100, iron); });
    }
}

void floor(Canvas& canvas) {
    const Shape ground =
        box({hallSize.w, hallSize.h / 2 - floorLine}).moved({0, (hallSize.h / 2 + floorLine) / 2});
    canvas.within(ground, [&] {
        canvas.wash(Paint::downward(floorLine, hallSize.h / 2, {hall.toned(0.05), night}));
        Shape joints;
        for (double x = -600; x <= 600; x += 60) {
            // Joints 60 apart at the back are 132 apart at the front, so they fan out as if from a
            // point near y 178.
            joints += line({{x, floorLine}, {x * 2.2, hallSize.h / 2}}, 1.6);
        }
        // The gaps are 16, 24, 36 and 54, each half as large again as the one before, so the rows
        // seem to come nearer.
        for (const double y : {0.0, 16.0, 40.0, 76.0, 130.0}) {
            joints += box({hallSize.w, 1.6}).moved({0, floorLine + y});
        }
        canvas.fill(joints, black.faded(0.5));
    });
    // Painted outside the ground, so that the glow also reaches above the floor line.
    canvas.glow(box({hallSize.w, 40}).moved({0, floorLine}), haze.faded(0.14), 40);
}

void nearPlant(Canvas& canvas) {
    chain(canvas, -338, -520, -150, gunmetal);
    cagedLamp(canvas, {-338, -130}, gold.toned(-0.1));
    chain(canvas, 345, -520, 10, gunmetal);
    cagedLamp(canvas, {345, 36}, gold.toned(-0.1));
    for (const double side : {-1.0, 1.0}) {
        pipe(canvas, side * 465, {56, hallSize.h}, 300, gunmetal.toned(-0.2));
        pipe(canvas, side * 404, {28, hallSize.h}, 220, copper.toned(-0.4));
        handWheel(canvas, {side * 404, 130 - 60 * side}, 26, brass.toned(-0.35));
    }
    canvas.placed({{-400, 470}, 1.3}, [&] { gearWheel(canvas, 100, brass.toned(-0.55)); });
    canvas.placed({{390, 490}, 1.4}, [&] { gearWheel(canvas, 100, brass.toned(-0.6)); });
}

void lightShafts(Canvas& canvas) {
    canvas.fillWith(box(hallSize), [](Point p) {
        const Point way = p - lightSource;
        // The noise depends on the angle alone, so it stays the same along a ray from lightSource
        // and shows as shafts.
        const double angle = angleOf(way);
        const double shaft =
            ease(-0.3, 0.8, clouds({angle / 4.5, 0.5})) * ease(34, 6, std::abs(angle - 60));
        return haze.toned(0.3).faded(0.17 * shaft * ease(1300, 250, length(way)));
    });
    Dice dice(5);
    for (int mote = 0; mote < 90; ++mote) {
        halo(canvas, dice.inside(hallSize), dice.between(1.5, 4),
             ice.faded(dice.between(0.08, 0.35)));
    }
}

}  // namespace

void paintHall(Canvas& canvas) {
    canvas.wash(Paint::radial({-150, -300}, 900, {hall.toned(0.1), hall.toned(-0.2), night}));
    windows(canvas);
    farWheels(canvas);
    // Veils the windows and far wheels, which pushes them back; the floor and the near plant come
    // after it and keep their contrast.
    canvas.wash(hall.toned(-0.2).faded(0.5));
    floor(canvas);
    nearPlant(canvas);
    lightShafts(canvas);
    // The stops lie a third of 740 apart, so about 247 around the centre stays untouched and the
    // dark gathers at the corners.
    canvas.wash(Paint::radial({0, -40}, 740, {clear, clear, black.faded(0.2), black.faded(0.8)}));
    dust(canvas, hallSize);
}

}  // namespace art
