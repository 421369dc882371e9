// The eight balls, which go with the paddles of the same numbers. Each is the brightest thing
// near it, in a faint aura of its own colour.
#include <fmt/format.h>

#include "field/field.h"
#include "kit/fittings.h"
#include "kit/noise.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

constexpr Size pictureSize{60, 60};
constexpr double radius = 16;

void sphere(Canvas& canvas, const Material& material) {
    canvas.solid(disc(radius), material, radius);
}

// A marking in another colour that shares the light of the ball.
void inlay(Canvas& canvas, const Shape& marking, const Material& material) {
    // The whole ball is painted again in the second material, clipped to the marking. A marking
    // may therefore run past the rim, as sphere() fills just the disc.
    canvas.within(marking, [&] { sphere(canvas, material); });
}

void chrome(Canvas& canvas) {
    canvas.fill(disc(radius),
                Paint::radial({-5, -7}, 27, {white, silver.toned(0.6), steel, gunmetal}));
    // The floor of the hall, mirrored in its lower half.
    const Shape floor = disc(radius - 1.3) - disc(20).stretched(1, 0.8).moved({-3.5, -10.5});
    canvas.glow(floor,
                Paint::radial({-3, -7}, 24, {hall, hall, hall, azure.toned(-0.4), cyan.toned(0.8)}),
                0.8);
    canvas.glow(disc(4.4).stretched(1.2, 0.85).turned(-35).moved({-5.5, -8}), white, 1);
}

void ivoryShot(Canvas& canvas) {
    sphere(canvas, enamel(ivory));
    // The arc belongs to a circle of radius 26 about (0, -22), so it crosses the middle at y = 4
    // and its ends lie beyond the rim: the band runs right across the ball.
    inlay(canvas, arc(26, 40, 140, 7).moved({0, -22}), polished(copper.toned(0.2)));
    for (const double angle : {66.0, 82.0, 98.0, 114.0}) {
        // The rivets sit on the band's own circle, so a change to its radius or shift must be made
        // here too.
        rivet(canvas, polar(26, angle) + Point{0, -22}, 1.4, gold);
    }
}

void neonOrb(Canvas& canvas) {
    sphere(canvas, glass(rose));
    halo(canvas, {-1, -1.5}, radius, white);
    neon(canvas, arc(12, -30, 30, 1.8).around(4).turned(20), cyan, 2);
    canvas.glow(disc(6.5).moved({-0.5, -1}), white, 3);
}

void crystal(Canvas& canvas) {
    const Colour tint = rgb(0x6fd0f2);
    sphere(canvas, glass(tint));
    const Path inner = corners(8, 9.5, 0);
    const Path outer = corners(8, radius, 22.5);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const Shape facet = polygon({inner[i], outer[i], inner[(i + 1) % inner.size()]});
        // The outer corner stands for the way the facet faces: the nearer it lies to the light,
        // the paler the facet.
        canvas.fill(facet, tint.toned(0.6 * dot(outer[i], towardsLight) / radius + 0.2));
        canvas.fill(facet.outline(0.4), white.faded(0.6));
    }
    sparkle(canvas, {-6, -8}, 7);
}

void wreckingBall(Canvas& canvas) {
    sphere(canvas, polished(silver.toned(0.35)));
    const auto hoop = [](double width) {
        return arc(26, 40, 140, width).moved({0, -23}).turned(-25);
    };
    // Iron goes first: the narrower yellow hoop covers its middle and leaves (11 - 6.5) / 2 = 2.25
    // of iron on either side.
    inlay(canvas, hoop(11), enamel(iron));
    inlay(canvas, hoop(6.5), enamel(yellow.toned(0.2)));
}

void marble(Canvas& canvas) {
    sphere(canvas, glass(jade.toned(0.45)));
    // The vein winds from the centre out to 14 while it turns through 260 degrees; half its width
    // of 3 brings it to 15.5, just inside the rim.
    const Path vein = trace([](double t) { return polar(14 * t, 260 * t); });
    inlay(canvas, line(vein, 3).around(2), enamel(ivory));
}

void plasma(Canvas& canvas) {
    sphere(canvas, glass(indigo.toned(0.3)));
    for (int ray = 0; ray < 7; ++ray) {
        const Path spark = trace([ray](double t) {
            return polar(15 * t, 51.0 * ray + 22 * noise({t * 5, 3.0 * ray}));
        });
        canvas.fill(line(spark, 1), cyan.toned(0.8));
    }
    halo(canvas, {}, 13, cyan.toned(0.7));
    canvas.glow(disc(4.5), white, 2);
}

void starBall(Canvas& canvas) {
    sphere(canvas, enamel(rgb(0xe9eef5)));
    inlay(canvas, starSign(9).turned(12).moved({1, 1}) + ring(13.6, 1.6), enamel(orange));
}

struct Skin {
    void (*paint)(Canvas&);
    Colour aura;
};
// The place in the list gives the number: entry 0 becomes ball1, so a new order would hand the
// balls other paddles.
constexpr std::array<Skin, 8> skins{{{chrome, ice},
                                     {ivoryShot, orange},
                                     {neonOrb, rose},
                                     {crystal, cyan},
                                     {wreckingBall, yellow},
                                     {marble, go},
                                     {plasma, azure},
                                     {starBall, ivory}}};

void ball(Canvas& canvas, const Skin& skin) {
    halo(canvas, {}, pictureSize.w / 2, skin.aura.faded(0.75));
    // This disc reaches 0.7 beyond the ball, so a thin dark edge is left between ball and aura
    // once the skin is painted over it.
    canvas.fill(disc(radius + 0.7), night.faded(0.7));
    skin.paint(canvas);
}

}  // namespace

void addBalls(Gallery& gallery) {
    for (std::size_t i = 0; i < skins.size(); ++i) {
        gallery.add(folder::game, fmt::format("ball{}", i + 1), pictureSize,
                    [i](Canvas& canvas) { ball(canvas, skins[i]); });
    }
}

}  // namespace art
