// Furnaces, their spouts and the flame.
#include "field/damage.h"
#include "field/field.h"
#include "kit/fittings.h"
#include "kit/noise.h"
#include "kit/palette.h"

namespace art {
namespace {

using namespace palette;

constexpr Size furnaceSize{88, 60};
constexpr Size boilerSize{72, 40};
constexpr Size spoutSize{84, 28};
constexpr Point chimney{-27, -16};  // where the game lets the smoke out
constexpr int damageSeed = 3;
constexpr double flameRoot = 16;
constexpr double flameTip = 120;
constexpr double eddyDrift = 4;  // how many eddies pass in one loop

enum class Fire { lit, out };

Colour sooted(Colour colour, Fire fire) {
    return fire == Fire::lit ? colour : mix(colour, iron, 0.7).toned(-0.1);
}

void furnaceBase(Canvas& canvas, Fire fire) {
    if (fire == Fire::lit) canvas.glow(box(boilerSize.inset(-2), 10), orange.faded(0.7), 6);
    canvas.solid(line({{-40, 24}, {-40, 2}, {40, 2}, {40, 24}}, 4.5), polished(sooted(brass, fire)),
                 2.2);
    canvas.solid(box({9, 10}).moved({22, 20}).paired(), brushed(gunmetal), 1.5);
    canvas.solid(box({86, 6}, 1.5).moved({0, 26}), brushed(gunmetal), 1.5);
    warningStripes(canvas, box({78, 2.8}).moved({0, 26}), sooted(gold, fire), 9);
}

void firebox(Canvas& canvas, Fire fire) {
    const Shape mouth = box({26, 22}, 7);
    canvas.raised(mouth.grown(3), brushed(iron.toned(0.2)), 1.5);
    if (fire == Fire::lit) {
        canvas.glow(mouth, orange, 5);
        canvas.fill(mouth, Paint::radial({0, 8}, 22, {white, yellow.toned(0.3), orange, danger}));
    } else {
        canvas.fill(mouth, black);
    }
    canvas.solid(box({2.4, 24}).tiled(3, 1, {7, 0}), matte(iron), 1);
}

void boiler(Canvas& canvas, Fire fire) {
    const Shape tank = box(boilerSize, 11);
    const Material bands = polished(sooted(brass, fire));
    canvas.solid(box({10, 16}).moved(chimney + Point{0, -3}), polished(gunmetal), 4);
    canvas.solid(box({14, 4}, 1.5).moved(chimney + Point{0, -11}), bands, 1.5);
    canvas.shadow(tank, 3);
    canvas.solid(tank, polished(sooted(rgb(0xb8502a), fire)), 13);
    canvas.raised(box({4.5, boilerSize.h + 1}, 1).moved({21, 0}).paired(), bands, 1.6);
    for (const double y : {-11.0, 0.0, 11.0}) {
        for (const double x : {-29.0, 29.0}) {
            rivet(canvas, {x, y}, 1.4, sooted(copper.toned(0.4), fire));
        }
    }
    firebox(canvas, fire);
    gauge(canvas, {24, -19}, 8, sooted(ivory, fire), fire == Fire::lit ? -35 : 140);
    if (fire == Fire::out) {
        canvas.within(tank, [&] {
            const Damage damage(boilerSize, 4, damageSeed);
            paintCracks(canvas, damage.cracks, gunmetal);
            well(canvas, damage.pits, black);
        });
    }
}

void spout(Canvas& canvas, Fire fire) {
    canvas.raised(polygon({{4, -4}, {13, -4}, {20, -7}, {20, 7}, {13, 4}, {4, 4}}),
                  polished(sooted(brass, fire)), 3);
    canvas.solid(box({3, 15}, 1.2).moved({19.5, 0}), brushed(gunmetal), 1.2);
    canvas.raised(disc(12), enamel(sooted(danger.toned(-0.15), fire)), 3);
    rivetRing(canvas, 6, 9.2, 1, sooted(gold, fire));
    canvas.sunken(disc(6.5), matte(night), 2);
    if (fire == Fire::lit) lamp(canvas, {}, 4.2, orange);
}

// The game draws a frame at twice its size, centred 80 units from the spout; the flame is worked
// out in those units, and fills the area in which it kills.
void flame(Canvas& canvas, int, double phase) {
    canvas.placed({{-40, 0}, 0.5}, [&] {
        canvas.fillWith(
            box({flameTip + 8, 48}).moved({(flameRoot + flameTip) / 2, 0}), [phase](Point p) {
                const auto eddies = [p](double time) {
                    return clouds({p.x / 15 - eddyDrift * time, p.y / 8});
                };
                const double eddy = std::lerp(eddies(phase), eddies(phase - 1), phase);
                const double along = (p.x - flameRoot) / (flameTip - flameRoot);
                const double halfWidth =
                    (8 + 8 * ease(0, 0.65, along)) * std::sqrt(ease(1.12, 0.68, along)) + 0.1;
                const double heat = 1.15 - 0.42 * along - square(p.y / halfWidth) * 0.9 +
                                    eddy * (0.15 + 0.6 * along);
                const Colour body = mix(mix(danger, orange, ease(0.2, 0.55, heat)),
                                        yellow.toned(0.4), ease(0.55, 0.85, heat));
                return mix(body, white, ease(0.85, 1.15, heat))
                    .faded(ease(-0.1, 0.3, heat) * ease(-0.02, 0.04, along));
            });
    });
}

}  // namespace

void addFurnaces(Gallery& gallery) {
    for (const Fire fire : {Fire::lit, Fire::out}) {
        const std::string dead = fire == Fire::out ? "Dead" : "";
        gallery.add(folder::blocks, "flameBoilerBase" + dead, furnaceSize,
                    [fire](Canvas& canvas) { furnaceBase(canvas, fire); });
        gallery.add(folder::blocks, "flameBoiler" + dead, furnaceSize,
                    [fire](Canvas& canvas) { boiler(canvas, fire); });
        gallery.add(folder::blocks, fire == Fire::out ? "flamePostOff" : "flamePost", spoutSize,
                    [fire](Canvas& canvas) { spout(canvas, fire); });
    }
    gallery.addSheet("flameBurst", {120, 60}, 8, 1, flame);
    // It only carries the flame's body.
    gallery.add(folder::blocks, "transparency", {240, 60}, [](Canvas&) {});
}

}  // namespace art
