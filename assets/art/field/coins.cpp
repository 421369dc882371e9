// The one-coin piece and the larger five, spinning.
#include "field/field.h"
#include "field/treasure.h"
#include "kit/fittings.h"
#include "kit/lettering.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

// A coin is drawn at this radius and then scaled: the five by 19 / 16, about 1.19 times.
constexpr double designRadius = 16;
constexpr double thickness = 4.5;

struct Mint {
    Colour rim;
    Colour field;
    Colour relief;
    Shape (*stamp)();
    double radius;
};

constexpr Mint one{gold, gold.toned(-0.22), gold.toned(0.6), [] { return starSign(9.5); }, 15};
constexpr Mint five{silver.toned(0.2), azure.toned(-0.1), white, [] { return lettering("5", 23); },
                    19};

// `turn` is the angle about the upright axis, from -90 to 90.
void coin(Canvas& canvas, const Mint& mint, double turn) {
    // At 90 degrees the cosine is 0 and the face would vanish, so a sliver is kept.
    const double squeeze = std::max(cosine(turn), 0.03);
    const Point front{sine(turn) * thickness / 2, 0};
    const auto onFace = [&](const Shape& shape) {
        return shape.stretched(squeeze, 1).moved(front);
    };
    const Shape face = onFace(disc(designRadius));
    // The front face stands at `front` and the back face at its opposite; the box joins them. At
    // 90 degrees they are 4.5 apart, the full thickness.
    const Shape edge =
        face + face.moved(front * -2) + box({2 * std::abs(front.x), 2 * designRadius});
    canvas.fill(edge.grown(0.7), mint.rim.toned(-0.9));
    canvas.fill(edge, Paint::downward(-designRadius, designRadius,
                                      {mint.rim.toned(-0.3), mint.rim.toned(0.7),
                                       mint.rim.toned(-0.2), mint.rim.toned(-0.6)}));

    // The flash is 0 both face on and edge on and strongest at 45 degrees either way, so nothing
    // jumps when the turn wraps from 90 to -90.
    const double flash = -0.3 * sine(2 * turn);
    canvas.solid(face, polished(mint.rim.toned(flash)), 2.2);
    canvas.sunken(onFace(disc(designRadius - 3.4)), enamel(mint.field.toned(flash)), 1.4);
    canvas.fill(onFace(mint.stamp()).moved({0.6, 0.9}), mint.field.toned(-0.7));
    canvas.solid(onFace(mint.stamp()), matte(mint.relief), 1.5);
}

// Both sides are alike, so half a turn closes the loop.
void spinningCoin(Canvas& canvas, int row, double phase) {
    const Mint& mint = row == 0 ? one : five;
    halo(canvas, {}, 25, mint.field.toned(0.4).faded(0.45));
    // The remainder keeps the turn between -90 and 90: at phase 0.75, 135 degrees becomes -45.
    canvas.placed({.scale = mint.radius / designRadius},
                  [&] { coin(canvas, mint, std::remainder(180 * phase, 180)); });
}

}  // namespace

void paintCoin(Canvas& canvas, Point at, double radius) {
    // At turn 0 the coin faces us, and its edge is hidden behind the face.
    canvas.placed({at, radius / designRadius}, [&] { coin(canvas, one, 0); });
}

void addCoins(Gallery& gallery) {
    gallery.addSheet("coins", {50, 50}, 16, 2, spinningCoin);
}

}  // namespace art
