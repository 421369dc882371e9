/*
 * Sets out little scenes by showing gallery pictures on a canvas. Single pieces go through `put`,
 * and the compound ones, such as fences and doors, are built from several calls to it, while ways,
 * labels, rays and the finger are painted on the canvas directly. Nothing is remembered between
 * calls except the two references, so the order of calls decides what lies on top.
 */
#include "screens/stage.h"

#include <fmt/format.h>

#include "kit/fittings.h"
#include "screens/card.h"

namespace art {

using namespace palette;

void Stage::put(const std::string& name, Point at, double scale, double angle, int frame) {
    gallery_.show(canvas_, name, {at, scale, angle}, frame);
}

void Stage::row(const std::string& name, Point at, int count) {
    constexpr double pitch = 60;
    // Subtracting half of `count - 1` centres the row: three pieces stand at -60, 0 and 60, two at
    // -30 and 30. A count of 0 paints nothing.
    for (int i = 0; i < count; ++i) put(name, at + Point{(i - (count - 1) / 2.0) * pitch, 0});
}

void Stage::label(const std::string& text, Point at) {
    paintWords(canvas_, text, at, 18, cyan.toned(0.6));
}

void Stage::spotlight(Point at, double radius, Colour colour) {
    paintRays(canvas_, at, radius, colour);
}

// The path needs at least two points, since the arrowhead takes its direction from the last two.
void Stage::way(const Path& path) {
    constexpr double dotPitch = 11;
    Shape dots;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point leg = path[i] - path[i - 1];
        // Rounding to whole dots stretches the pitch a little to fit the leg: a length of 100 gets
        // 9 dots about 11.1 apart. Each leg leaves its end to the next one, so corners aren't
        // dotted twice, and a leg of no length gets no dots and no division by zero.
        const double count = std::round(length(leg) / dotPitch);
        for (double step = 0; step < count; ++step) {
            dots += disc(2).moved(path[i - 1] + leg * (step / count));
        }
    }
    const double heading = angleOf(path.back() - path[path.size() - 2]);
    dots += polygon({{6, 0}, {-7, -7}, {-7, 7}}).turned(heading).moved(path.back());
    neon(canvas_, dots, ice, 2);
}

void Stage::shot(const Path& path) {
    // The way goes first, so that the ball covers its first dots.
    way(path);
    put("ball1", path.front());
}

void Stage::finger(Point tip) {
    // The fingertip lies near the origin, so turning the hand leaves it pointing at the same spot,
    // and moving it by `tip` puts it in the rings.
    const Shape hand = capsule({13, 48}).moved({0, 20}) +
                       capsule({12, 26}).tiled(3, 1, {10.5, 0}).turned(8).moved({21, 34}) +
                       box({43, 34}, 14).moved({15, 48}) + line({{-17, 35}, {-2, 54}}, 12);
    canvas_.fill(ring(12, 2).moved(tip) + ring(19, 1).moved(tip), cyan);
    emblem(canvas_, hand.turned(-20).moved(tip), matte(ivory), 4);
}

void Stage::coin(Point at, int frame) {
    put("coins", at, 1, 0, frame);
}

void Stage::pill(Pill kind, Point at, double scale) {
    constexpr int framesPerPill = 10;
    // Each kind has a row of ten frames and shows its first: `magnet`, the fifth kind, gives frame
    // 40.
    put("pills", at, scale, 0, static_cast<int>(kind) * framesPerPill);
}

void Stage::fence(Laser kind, Point from, Point to, bool lit) {
    // In the order of `Laser`, whose value picks the beam here and, plus one, the number of the
    // plate and post.
    constexpr std::array beams{"fenceLaser", "fenceLaserG", "fenceLaserR", "fenceLaserY"};
    constexpr double beamPiece = 64;
    const int index = static_cast<int>(kind);
    const double span = length(to - from);
    const double angle = angleOf(to - from);
    canvas_.placed({from, 1, angle}, [&] {
        canvas_.within(box({span, beamPiece}).moved({span / 2, 0}), [&] {
            // The pieces run past the far end and the clip trims them: a span of 100 gets pieces
            // at 32, 96 and 160. When not `lit`, the loop ends at once and only the posts are
            // left.
            for (double x = beamPiece / 2; lit && x < span + beamPiece; x += beamPiece) {
                put(beams[index], {x, 0});
            }
        });
    });
    // The second post is turned by a further 180, so that the two face each other.
    for (const auto& [end, facing] : {std::pair{from, angle}, {to, angle + 180}}) {
        put(fmt::format("fencePlate{}", index + 1), end);
        put(fmt::format("fencePost{}", index + 1), end, 1, facing);
    }
}

void Stage::slidingDoor(Point at) {
    for (const double side : {-1.0, 1.0}) {
        for (const double y : {-10.0, 10.0}) put("doorSocket", at + Point{side * 90, y});
        put("socketDoor", at + Point{side * 70, 0});
    }
}

void Stage::rotatingDoor(Point at, bool open) {
    const double angle = open ? 90 : 0;
    for (const double side : {-1.0, 1.0}) {
        put("wallPost", at + Point{side * 90, 0});
        // Closed, the halves lie at x = -32 and 32; open, the same offsets are swung by 90 to
        // stand above and below the hinge.
        put("socketDoor", at + polar(side * 32, angle), 1, angle);
    }
    put(open ? "rotHinge2" : "rotHinge0", at);
}

void Stage::portal(Point at) {
    constexpr double scale = 1.6;
    put("portalBlock", at, scale);
    put("portalVFX", at, scale);
}

void Stage::spout(Point at, double angle) {
    put("flamePost", at, 1, angle);
    put("flameBurst", at + polar(80, angle), 2, angle);
}

}  // namespace art
