/*
 * Builds the cracks, chips and pits of a struck face as shapes, and paints the cracks. The
 * constructor takes the blows in turn, with one Dice, seeded once, for them all. The work for a
 * blow does not depend on how many follow, so three blows keep the marks of the first two. A roll
 * added or removed shifts the marks that come after it.
 */
#include "field/damage.h"

#include "kit/noise.h"
#include "kit/palette.h"

namespace art {
namespace {

// Where on the face, from -1 to 1, the blows land in turn: well apart, so that each one shows.
constexpr std::array<Point, 4> landings{{{0.4, -0.35}, {-0.5, 0.4}, {-0.4, -0.4}, {0.5, 0.45}}};
constexpr int cracksPerBlow = 4;
constexpr int bendsPerCrack = 4;

// A jagged line that thins out as it goes.
Shape crack(Dice& dice, Point from, double angle, double reach, double width) {
    Shape jag;
    for (int bend = 0; bend < bendsPerCrack; ++bend) {
        const double swerve = (bend % 2 == 0 ? 1 : -1) * dice.between(8, 32);
        // Swerves are measured from the first angle and switch sides, so the crack zigzags without
        // curling away.
        const Point to =
            from + polar(reach / bendsPerCrack * dice.between(0.7, 1.3), angle + swerve);
        jag += line({from, to}, width * (1 - 0.2 * bend));
        from = to;
    }
    return jag;
}

Shape shard(Dice& dice, Point at, double radius) {
    Path rim = corners(6, radius, dice.between(0, fullTurn));
    for (Point& corner : rim) corner = at + corner * dice.between(0.55, 1.25);
    return polygon(rim);
}

}  // namespace

Damage::Damage(Size face, int blows, int seed) {
    Dice dice(seed);
    const double span = std::sqrt(face.w * face.h);
    const Point flip{dice.spread(1) < 0 ? -1.0 : 1.0, dice.spread(1) < 0 ? -1.0 : 1.0};
    for (int blow = 0; blow < blows; ++blow) {
        const Point landing = landings[blow % landings.size()];
        const Point side{landing.x * flip.x, landing.y * flip.y};
        const Point at =
            Point{side.x * face.w / 2, side.y * face.h / 2} + dice.inside({span / 7, span / 7});
        // The first crack sets out roughly towards the middle of the face, where it has the most
        // room for its longer reach.
        const double inward = angleOf(at * -1) + dice.spread(25);
        for (int i = 0; i < cracksPerBlow; ++i) {
            const double angle = inward + fullTurn * i / cracksPerBlow + dice.spread(22);
            cracks += crack(dice, at, angle, span * (i == 0 ? 0.55 : 0.36), 1.1 + span / 70);
        }
        // This is the corner nearest the landing: a blow up and to the right chips the upper right
        // one.
        const Point corner{std::copysign(face.w / 2, side.x), std::copysign(face.h / 2, side.y)};
        chips += shard(dice, corner, 3.5 + span * 0.035 * (blow + 1));
        pits += shard(dice, at, span * (0.045 + 0.032 * blow));
    }
}

void paintCracks(Canvas& canvas, const Shape& cracks, Colour stuff) {
    canvas.glow(cracks, palette::black.faded(0.45), 2);
    canvas.fill(cracks.moved(towardsLight * -0.9), stuff.toned(1).faded(0.85));
    // Painted last, so that the shifted pale copy is left showing just as a lip.
    canvas.fill(cracks, stuff.toned(-1).toned(-0.6));
}

}  // namespace art
