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
    canvas.within(marking, [&] { sphere(canvas, material); });
}

void chrome(Canvas& canvas) {
    sphere(canvas, polished(silver.toned(0.15)));
    canvas.within(disc(radius), [&] {
        const Shape floor = disc(30).stretched(1, 0.55).moved({0, -14.5});
        canvas.fill(
            disc(radius) - floor,
            Paint::downward(0, radius, {hall.faded(0.65), azure.faded(0.25), ice.faded(0)}));
    });
}

void brassShot(Canvas& canvas) {
    sphere(canvas, polished(gold.toned(0.15)));
    canvas.within(disc(radius), [&] {
        canvas.fill(arc(26, 40, 140, 1).moved({0, -24}) + arc(26, 40, 140, 1).moved({0, -17.5}),
                    wood.faded(0.8));
        for (const double angle : {66.0, 82.0, 98.0, 114.0})
            rivet(canvas, polar(26, angle) + Point{0, -20.8}, 1.2, gold);
    });
}

void neonOrb(Canvas& canvas) {
    sphere(canvas, glass(rose.toned(0.15)));
    canvas.within(disc(radius), [&] {
        neon(canvas, disc(14.5).stretched(1, 0.38).outline(1.1).around(3), rose, 2);
    });
    halo(canvas, {}, 8, white);
}

void crystal(Canvas& canvas) {
    const Colour tint = rgb(0x8fdcf8);
    sphere(canvas, glass(tint));
    const Path inner = corners(6, 9, 0);
    const Path outer = corners(6, radius, 30);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const Shape facet = polygon({inner[i], outer[i], inner[(i + 1) % inner.size()]});
        canvas.fill(facet, tint.toned(dot(outer[i], towardsLight) / radius + 0.2).faded(0.8));
        canvas.fill(facet.outline(0.5), white.faded(0.8));
    }
    sparkle(canvas, {-6, -8}, 7);
}

void wreckingBall(Canvas& canvas) {
    sphere(canvas, enamel(yellow.toned(0.2)));
    const Shape blade =
        polygon({polar(4, -30), polar(13, -30), polar(13.6, 0), polar(13, 30), polar(4, 30)});
    inlay(canvas, blade.around(3).turned(30) + disc(2.2), enamel(iron));
}

void marble(Canvas& canvas) {
    sphere(canvas, glass(jade.toned(0.45)));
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
constexpr std::array<Skin, 8> skins{{{chrome, ice},
                                     {brassShot, gold},
                                     {neonOrb, rose},
                                     {crystal, cyan},
                                     {wreckingBall, yellow},
                                     {marble, go},
                                     {plasma, azure},
                                     {starBall, ivory}}};

void ball(Canvas& canvas, const Skin& skin) {
    halo(canvas, {}, pictureSize.w / 2, skin.aura.faded(0.75));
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
