// The eleven capsules. Their signs are bold, as the low-resolution sheet has few pixels for them.
#include "field/field.h"
#include "kit/fittings.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

constexpr Size frameSize{80, 50};
constexpr Size bodySize{72, 38};
constexpr int framesPerCapsule = 10;
constexpr int sheetRows = 16;  // the game cuts more rows than there are capsules

Shape extraLife() {
    return heartSign(14);
}

Shape longPaddle() {
    return arrowSign(11.5).moved({11, 0}).paired();
}

Shape shortPaddle() {
    return arrowSign(11).moved({-13, 0}).paired();
}

Shape shake() {
    return line({{-20, 0}, {-14, 0}, {-9, -9}, {-3, 10}, {3, -10}, {9, 9}, {14, 0}, {20, 0}}, 4.4);
}

Shape magnet() {
    const Shape shoe = capsule({26, 44}).moved({0, -9}) - capsule({10, 40}).moved({0, -15});
    return shoe - box({30, 20}).moved({0, -23}) - box({30, 2}).moved({0, -6});
}

Shape bigBall() {
    return disc(13).moved({7, 0}) + disc(5).moved({-16, 6});
}

Shape invincible() {
    const Shape shield = polygon(smoothed({{0, -14},
                                           {0, -14},
                                           {13, -10},
                                           {13, -10},
                                           {13, 7},
                                           {0, 15},
                                           {0, 15},
                                           {-13, 7},
                                           {-13, -10},
                                           {-13, -10}}));
    return shield - starSign(8).moved({0, -1});
}

Shape paddleUp() {
    return arrowSign(10.5).stretched(0.9, 1.3).turned(-90).moved({0, -4.5}) +
           capsule({34, 6}).moved({0, 10});
}

Shape coinRain() {
    const Shape stack = capsule({22, 5}).tiled(1, 4, {0, 7}).moved({-9, 0});
    return stack - disc(13).moved({9, 1}) + disc(11).moved({9, 1}) - starSign(7).moved({9, 1});
}

Shape gemRain() {
    return gemSign(16);
}

Shape storm() {
    return boltSign(14).stretched(1.3, 1);
}

struct Capsule {
    Shape (*sign)();
    Colour colour;
    Colour ink = white;
    Colour gleam = white;  // of the light that sweeps across it
};

// In the order of the game's capsule types. No two share a hue: of the blues only the long paddle
// is left, the invincible ball is pearl, with a sheen of its own, the paddle's lift lime and the
// storm a thundercloud.
constexpr std::array<Capsule, 11> capsules{
    {{extraLife, rgb(0x3fb514)},
     {longPaddle, azure},
     {shortPaddle, rgb(0xf06c14)},
     {shake, rgb(0x9a5a2c)},
     {magnet, teal.toned(-0.1)},
     {bigBall, rose.toned(-0.1)},
     {invincible, rgb(0xdde6f0), rgb(0x1c2a4c), rgb(0xb070e0)},
     {paddleUp, rgb(0xa6d61a), rgb(0x1e3306)},
     {coinRain, gold.toned(-0.15)},
     {gemRain, violet},
     {storm, rgb(0x34363d), yellow.toned(0.5)}}};

void paintCapsule(Canvas& canvas, const Capsule& kind, double phase) {
    const Shape body = capsule(bodySize);
    const double beat = sine(fullTurn * phase);
    canvas.glow(body, kind.colour.toned(0.5).faded(0.75 + 0.25 * beat), 3.5);
    canvas.solid(body, polished(silver), 5);
    canvas.fill(capsule(bodySize.inset(2.2)), kind.colour.toned(-0.9));
    const Shape window = capsule(bodySize.inset(3));
    canvas.solid(window, glass(kind.colour.toned(-0.1)), 11);
    canvas.within(window, [&] {
        // It crosses the window in every frame, so that no two frames of a loop are alike.
        const Shape gleam = box({12, bodySize.h}).slanted(0.5).moved({(phase - 0.45) * 84, 0});
        canvas.glow(gleam, kind.gleam.faded(0.45), 3);
    });
    const Shape sign = kind.sign().scaled(0.97 + 0.04 * beat);
    // A light sign is set off by a dark edge, a dark one by a light edge.
    const bool darkInk = kind.ink.r + kind.ink.g + kind.ink.b < 1.5;
    canvas.glow(sign.grown(1.6).moved({0.4, 0.8}), kind.colour.toned(darkInk ? 0.9 : -1), 1.2);
    canvas.fill(sign, kind.ink);
}

}  // namespace

void addCapsules(Gallery& gallery) {
    gallery.addSheet("pills", frameSize, framesPerCapsule, sheetRows,
                     [](Canvas& canvas, int row, double phase) {
                         if (row < std::ssize(capsules)) paintCapsule(canvas, capsules[row], phase);
                     });
}

}  // namespace art
