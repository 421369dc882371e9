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

// A burner, not a lamp: a black iron head as big as its cell allows, on a feed pipe, with a wide
// nozzle that glows where the flame leaves it. The round red things of the field are other pieces.
// The nozzle and the head stand within the height of the cell with their shadows, so that no
// straight edge shows where the frame would cut them.
void spout(Canvas& canvas, Fire fire) {
    constexpr double girth = 0.86;     // of the nozzle and its mouth, against their full height
    constexpr double headScale = 0.8;  // of the striped head
    const Colour iron = sooted(gunmetal.toned(-0.35), fire);
    canvas.solid(box({26, 8}).moved({-27, 0}), brushed(sooted(copper, fire)), 2);
    canvas.solid(box({4, 13}, 1).moved({-33, 0}), brushed(sooted(brass, fire)), 1.2);
    const Shape nozzle = polygon({{6, -6}, {22, -7}, {33, -11.5}, {33, 11.5}, {22, 7}, {6, 6}});
    canvas.raised(nozzle.stretched(1, girth), polished(sooted(copper.toned(0.1), fire)), 3);
    canvas.solid(box({3.4, 24 * girth}, 1).moved({32, 0}), brushed(iron.toned(0.3)), 1.2);
    if (fire == Fire::lit) {
        canvas.glow(box({2.4, 20 * girth}).moved({34, 0}), orange, 3);
        canvas.fill(box({1.6, 19 * girth}).moved({34, 0}), yellow.toned(0.6));
    }
    canvas.placed({.scale = headScale}, [&] {
        const Shape head = cutBox({27, 27}, 7);
        canvas.raised(head, brushed(iron), 2.2, Edge::facet);
        canvas.within(head.grown(-2.6), [&] {
            warningStripes(canvas, box({30, 30}), sooted(orange, fire), 8);
        });
        canvas.raised(disc(8.2), polished(iron.toned(0.2)), 2);
        canvas.sunken(disc(5.6), matte(night), 1.6);
        if (fire == Fire::lit) lamp(canvas, {}, 3.6, orange);
    });
}

// The game draws a frame at twice its size, centred 80 units from the spout; the flame is worked
// out in those units. Its hot core fills the area in which it kills, and its tongues reach on into
// the rest of the frame. Each frame has a length, a girth and eddies of its own, so that it roars.
void flame(Canvas& canvas, int, double phase) {
    constexpr std::array reach{1.0, 0.84, 1.1, 0.9, 1.14, 0.8, 1.04, 0.94};
    constexpr std::array girth{1.0, 1.12, 0.9, 1.06, 0.94, 1.14, 0.88, 1.04};
    const auto step = static_cast<std::size_t>(std::lround(phase * reach.size())) % reach.size();
    const double tip = flameTip + 45 * reach[step] - 10;
    const double seed = 11.3 * static_cast<double>(step);
    canvas.placed({{-40, 0}, 0.5}, [&] {
        canvas.glow(
            capsule({tip - flameRoot, 36 * girth[step]}).moved({(flameRoot + tip) / 2 + 4, 0}),
            orange.faded(0.35), 14);
        canvas.fillWith(box({238, 118}).moved({80, 0}), [&](Point p) {
            const double eddy = clouds({p.x / 15 - seed, p.y / 8 + seed * 0.7});
            const double along = (p.x - flameRoot) / (tip - flameRoot);
            const double halfWidth =
                (8 + 17 * ease(0, 0.5, along)) * girth[step] * std::sqrt(ease(1.08, 0.62, along)) +
                0.1;
            const double heat =
                1.2 - 0.5 * along - square(p.y / halfWidth) * 0.85 + eddy * (0.2 + 0.65 * along);
            const Colour body = mix(mix(danger, orange, ease(0.2, 0.55, heat)), yellow.toned(0.4),
                                    ease(0.55, 0.85, heat));
            return mix(body, white, ease(0.85, 1.15, heat))
                .faded(ease(-0.1, 0.3, heat) * ease(-0.02, 0.04, along));
        });
        Dice dice(static_cast<int>(step) + 5);
        for (int ember = 0; ember < 9; ++ember) {
            const Point at{dice.between(60, tip + 10), dice.spread(30)};
            canvas.glow(disc(1.6).moved(at), orange, 2.5);
            canvas.fill(disc(1.2).moved(at), yellow.toned(0.7));
        }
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
