// Doors, turntables and studs. What stops the ball is bright and casts a shadow; what it rolls
// over is dim and sunk into the floor.
#include <fmt/format.h>

#include "field/field.h"
#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

constexpr Size armSize{84, 12};
constexpr Size flapSize{148, 50};
constexpr Size socketSize{56, 8};
constexpr Size leafSize{80, 8};
constexpr double flapReach = 70;
constexpr Point flapHinge{28, 28};  // of the left-hand flap, from the centre of its base
constexpr Colour floorPlate = rgb(0x1d283a);
constexpr Colour floorMark = brass.faded(0.5);

// The lamp colours of a door that is shut, ajar and open.
constexpr std::array signalColours{crimson, gold, jade.toned(0.2)};

struct DoorPosition {
    double angle;
    int signal;
};
constexpr std::array<DoorPosition, 4> doorPositions{{{0, 0}, {60, 1}, {90, 2}, {120, 1}}};

void stripedBar(Canvas& canvas, Size size) {
    canvas.solid(box(size, 2), brushed(silver), size.h * 0.22);
    warningStripes(canvas, box({size.w - 10, size.h * 0.5}, 1), gold, 10);
}

void hub(Canvas& canvas, double radius) {
    canvas.raised(disc(radius), polished(brass), radius * 0.35);
    nut(canvas, {}, radius * 0.55, silver);
}

void turntableBase(Canvas& canvas) {
    canvas.fill(disc(43.5), floorPlate.toned(0.3));
    canvas.sunken(disc(42), brushed(floorPlate), 3);
    canvas.fill(cog(20, 14) - disc(12), black.faded(0.35));
    const Shape arrow =
        arc(31, 18, 64, 2.4) + polygon({{-5, 0}, {5, 0}, {0, 7}}).moved({31, 0}).turned(62);
    canvas.fill(arrow.around(4), floorMark);
}

void turntableBar(Canvas& canvas) {
    // The bar runs nearly from edge to edge, so its shadow stops short of its ends.
    canvas.glow(box({armSize.w - 3, armSize.h + 1}), black, 2);
    stripedBar(canvas, armSize);
    hub(canvas, 7.5);
}

// `side` is 1 for the left-hand flap and -1 for its mirror image.
void flapBase(Canvas& canvas, double side) {
    const auto set = [side](const Shape& shape) {
        return shape.moved(flapHinge).stretched(side, 1);
    };
    Path sweep = trace([](double t) { return polar(flapReach - 3, 180 + 90 * t); });
    sweep.push_back({});
    canvas.fill(set(polygon(sweep).grown(4.5)), floorPlate.toned(0.3));
    canvas.sunken(set(polygon(sweep).grown(3)), brushed(floorPlate), 3);
    const Shape head = polygon({{-5, 0}, {5, 0}, {0, 8}});
    canvas.fill(set(arc(50, 204, 246, 2.4) + head.moved({50, 0}).turned(245) +
                    head.turned(180).moved({50, 0}).turned(205)),
                floorMark);
    for (double angle = 187.5; angle < 270; angle += 7.5) {
        canvas.fill(set(line({polar(62, angle), polar(66, angle)}, 1)), steel.faded(0.4));
    }
    canvas.fill(set(cog(15, 12)), gunmetal.toned(-0.2));
}

void flap(Canvas& canvas, double side) {
    canvas.placed({{side * (armSize.w / 2 - flapReach), -armSize.h / 2}}, [&] {
        canvas.glow(box(armSize.inset(-1)), black, 3);
        stripedBar(canvas, armSize);
    });
    canvas.placed({{0, -2}}, [&] { hub(canvas, 7.5); });
}

void doorSocket(Canvas& canvas) {
    canvas.solid(box(socketSize, 1.5), brushed(steel.toned(-0.2)), 1.8, Edge::facet);
    for (const double x : {-22.0, 0.0, 22.0}) rivet(canvas, {x, 0}, 1.5, brass.toned(0.3));
}

void wallPost(Canvas& canvas) {
    canvas.solid(box(smallPiece.inset(0.3), 2), brushed(steel.toned(-0.2)), 2.4, Edge::facet);
    cornerRivets(canvas, smallPiece.inset(5), 1.4, silver);
    hub(canvas, 8);
}

// The cap of a door's hinge, which also tops the knobs: a ruby, a coin and an emerald, for what
// each knob hands out, and for the door shut, ajar and open.
void hingeCap(Canvas& canvas, std::size_t position) {
    canvas.raised(cog(11.4, 12), polished(silver), 1.5);
    canvas.fill(disc(8.6), night);
    switch (position) {
        case 0:
            paintGem(canvas, Gem::ruby, {.scale = 0.86});
            break;
        case 1:
            paintCoin(canvas, {}, 8.2);
            break;
        default:
            paintGem(canvas, Gem::emerald, {.scale = 0.84});
            break;
    }
}

// A dial whose needle stands as the door does.
void doorSwitch(Canvas& canvas, DoorPosition position) {
    const Colour colour = signalColours[position.signal];
    canvas.solid(box(bigPiece.inset(0.5), 12), brushed(gunmetal), 2.5);
    cornerRivets(canvas, bigPiece.inset(8), 1.6, silver);
    canvas.raised(disc(23), polished(brass), 2);
    canvas.sunken(disc(20), matte(colour.toned(-0.85)), 3);
    halo(canvas, {}, 21, colour.faded(0.6));
    for (const DoorPosition stop : doorPositions) {
        canvas.fill(disc(1.3).moved({17, 0}).around(2).turned(stop.angle), white.faded(0.6));
    }
    neon(canvas, capsule({28, 5}).turned(position.angle), colour, 4);
    hub(canvas, 5);
    glaze(canvas, {40, 40}, 20, 0.25);
}

// Light in tone, because the game darkens it.
void bollardSocket(Canvas& canvas) {
    canvas.solid(disc(13), brushed(silver), 2);
    canvas.sunken(disc(9), matte(gunmetal), 3);
    canvas.fill(disc(0.9).moved({11, 0}).around(6), iron);
}

// A post that stands a hand high: a long shadow, a striped side below its top, and a bright cap.
// The post stands up and to the left of the middle, so that its shadow fades out inside the cell.
void bollard(Canvas& canvas) {
    constexpr double radius = 8;  // as the post's body
    constexpr Point top{-2.3, -4.3};
    constexpr Point base{0.3, 0};
    constexpr double height = 5;  // of the post, which sets the length of its shadow
    const double lean = angleOf(top - base);
    const Shape side = disc(radius).moved(base) + disc(radius).moved(top) +
                       polygon({polar(radius, lean + 90) + top, polar(radius, lean - 90) + top,
                                polar(radius, lean - 90) + base, polar(radius, lean + 90) + base});
    canvas.shadow(side, height);
    canvas.fill(side.grown(0.6), night);
    canvas.within(side, [&] {
        warningStripes(canvas, box({30, 30}), yellow.toned(0.3), 8);
        canvas.fill(box({30, 30}), Paint::linear({-6, -6}, {10, 10}, {clear, black.faded(0.4)}));
    });
    const Shape cap = disc(radius - 2.2).moved(top);
    canvas.fill(cap.grown(0.8), night);
    canvas.solid(cap, polished(silver), 3);
    canvas.raised(disc(2.4).moved(top), polished(silver.toned(0.5)), 1.2);
}

}  // namespace

void addDoors(Gallery& gallery) {
    gallery.add(folder::blocks, "turnTableBase", hugePiece, turntableBase);
    gallery.add(folder::blocks, "turnTableTop", hugePiece, turntableBar);
    for (const double side : {1.0, -1.0}) {
        const std::string letter = side > 0 ? "L" : "R";
        gallery.add(folder::blocks, "flapBase" + letter, hugePiece,
                    [side](Canvas& canvas) { flapBase(canvas, side); });
        gallery.add(folder::blocks, "flap" + letter, flapSize,
                    [side](Canvas& canvas) { flap(canvas, side); });
    }
    gallery.add(folder::blocks, "doorSocket", socketSize, doorSocket);
    gallery.add(folder::blocks, "socketDoor", leafSize,
                [](Canvas& canvas) { stripedBar(canvas, leafSize); });
    gallery.add(folder::blocks, "wallPost", smallPiece, wallPost);
    for (std::size_t i = 0; i < signalColours.size(); ++i) {
        gallery.add(folder::blocks, fmt::format("rotHinge{}", i), smallPiece,
                    [i](Canvas& canvas) { hingeCap(canvas, i); });
    }
    for (std::size_t i = 0; i < doorPositions.size(); ++i) {
        gallery.add(folder::blocks, fmt::format("switchHinge{}", i), bigPiece,
                    [i](Canvas& canvas) { doorSwitch(canvas, doorPositions[i]); });
    }
    gallery.add(folder::blocks, "ballard0", smallPiece, bollardSocket);
    gallery.add(folder::blocks, "ballard1", smallPiece, bollard);
}

}  // namespace art
