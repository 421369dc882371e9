// Smoke, fire, lightning and the scars that it leaves.
#include <fmt/format.h>

#include "field/field.h"
#include "kit/fittings.h"
#include "kit/noise.h"
#include "kit/palette.h"

namespace art {
namespace {

using namespace palette;

constexpr Size boltSize{500, 48};
constexpr int boltFrames = 5;
constexpr int hitFrames = 9;
constexpr int scarVariants = 4;
constexpr Colour electric = rgb(0x6fa8ff);

// A jagged way from one point to another, straying at most `swing` to either side.
Path zigzag(Dice& dice, Point from, Point to, int bends, double swing) {
    const Point aside = polar(swing, angleOf(to - from) + 90);
    Path path{from};
    double stray = 0;
    for (int bend = 1; bend <= bends; ++bend) {
        stray = std::clamp(0.55 * stray + dice.spread(0.8), -1.0, 1.0);
        path.push_back(from + (to - from) * ((bend + dice.spread(0.35)) / bends) + aside * stray);
    }
    return path;
}

Shape sparks(Dice& dice, int count, double reach, double width) {
    Shape all;
    for (int i = 0; i < count; ++i) {
        const Point end =
            polar(reach * dice.between(0.55, 1), fullTurn * (i + dice.spread(0.35)) / count);
        all += line(zigzag(dice, {}, end, 4, reach / 9), width);
    }
    return all;
}

// How thick a ragged round cloud is at a point, from 1 at its heart to 0 at `radius`.
double billow(Point p, double radius, double lumpSize) {
    const double out = length(p) / radius;
    return (1 - out + 0.42 * clouds(p * (1 / lumpSize))) * ease(1, 0.8, out);
}

// Dust knocked out of a block, and the smoke of a furnace: a thick cloud lit warm white on top and
// shaded dark beneath, so that it stands out over dark and pale blocks alike, with grit thrown out
// of it. The game shows it at half strength and fading, so it is painted dense.
void poof(Canvas& canvas) {
    constexpr double radius = 56;
    constexpr double lumpSize = 19;
    constexpr int grains = 14;
    const Colour sunlit = rgb(0xfffaf0);
    const Colour dust = rgb(0xece2d2);
    const Colour shade = rgb(0x8c8278);
    const Colour grit = rgb(0x8a7e70);
    canvas.fillWith(disc(radius), [&](Point p) {
        const double thick = billow(p, radius * 0.9, lumpSize);
        const double lit = thick - billow(p + towardsLight * 5, radius * 0.9, lumpSize);
        const double away = ease(-30, 50, -dot(p, towardsLight));  // the side in shadow
        const Colour body = mix(shade, dust, ease(-0.3, 0.02, lit - 0.3 * away));
        // Light scatters through the thick of the cloud, so that its heart glows pale.
        const double glowing =
            std::max(ease(-0.02, 0.14, lit) * (1 - 0.6 * away), 0.7 * ease(0.3, 0.8, thick));
        return mix(body, sunlit, glowing).faded(ease(0, 0.25, thick));
    });
    Dice dice(1);
    for (int grain = 0; grain < grains; ++grain) {
        Path rim = corners(5, 1, dice.spread(36));
        for (Point& corner : rim) corner = corner * dice.between(2, 4.2);
        const Shape chip = polygon(rim).moved(polar(dice.between(32, 50), 137.5 * grain));
        canvas.fill(chip.grown(0.8), night.faded(0.7));
        canvas.fill(chip, grain % 3 == 0 ? dust.toned(0.3) : grit);
    }
}

void explosion(Canvas& canvas) {
    constexpr double radius = 146;
    halo(canvas, {}, radius, orange.faded(0.8));
    canvas.fill(star(14, radius, 34), Paint::radial({}, radius, {white, yellow, orange.faded(0)}));
    canvas.fillWith(disc(radius), [](Point p) {
        const double heat = billow(p, radius, 26);
        const Colour ember = mix(danger.toned(-0.7), orange, ease(0.2, 0.45, heat));
        return mix(mix(ember, yellow.toned(0.3), ease(0.42, 0.66, heat)), white,
                   ease(0.62, 0.9, heat))
            .faded(ease(0.15, 0.3, heat));
    });
    Dice dice(2);
    for (int spark = 0; spark < 28; ++spark) {
        const double out = dice.between(85, 130);
        neon(canvas, line({polar(out, 137.5 * spark), polar(out + 9, 137.5 * spark)}, 1.6), gold,
             3);
    }
}

// The strike point is the middle of the left end; the far end fades into the air.
void bolt(Canvas& canvas, int, double phase) {
    Dice dice(static_cast<int>(std::lround(phase * boltFrames)));
    const Path trunk = zigzag(dice, {-boltSize.w / 2, 0}, {boltSize.w / 2, 0}, 30, 13);
    Shape forks;
    for (std::size_t i = 4; i < trunk.size(); i += 4) {
        forks +=
            line(zigzag(dice, trunk[i], {trunk[i].x - dice.between(25, 50), dice.spread(15)}, 4, 5),
                 1.3);
    }
    const auto fading = [](Colour colour) {
        return Paint::linear({boltSize.w / 5, 0}, {boltSize.w / 2, 0}, {colour, colour.faded(0)});
    };
    canvas.glow(line(trunk, 10) + forks.grown(1), fading(electric), 6);
    canvas.fill(forks, fading(electric.toned(0.8)));
    canvas.fill(line(trunk, 3.8), fading(white));
}

void strike(Canvas& canvas, int, double phase) {
    Dice dice(static_cast<int>(std::lround(phase * hitFrames)));
    halo(canvas, {}, 41, electric);
    neon(canvas, sparks(dice, 8, 34, 1.6), electric, 3);
    halo(canvas, {}, 22 + 3 * sine(fullTurn * phase), white);
    canvas.glow(disc(7), white, 3);
}

// Soot with embers in it. It is painted round and then stretched to the piece that it marks, and
// thins out to nothing before the middle of each side, where the frame would cut it.
void scar(Canvas& canvas, Size size, int variant) {
    Dice dice(variant + static_cast<int>(size.w));
    const Point offset = dice.inside({50, 50});
    canvas.fillWith(box(size), [=](Point p) {
        const double out = length({2 * p.x / size.w, 2 * p.y / size.h});
        const double soot = 1 - out + 0.35 * clouds(p * 0.22 + offset);
        return black.faded(0.88 * ease(-0.05, 0.4, soot) * ease(0.95, 0.78, out));
    });
    const Shape embers = sparks(dice, 6, 10, 0.7).stretched(size.w / 28, size.h / 28);
    canvas.glow(embers.grown(0.6), orange.faded(0.6), 2);
    canvas.fill(embers, Paint::radial({}, std::max(size.w, size.h) * 0.4,
                                      {yellow.toned(0.6), orange, copper.faded(0.4)}));
}

}  // namespace

void addEffects(Gallery& gallery) {
    gallery.add(folder::game, "poof", {120, 120}, poof);
    gallery.add(folder::game, "explosion", {300, 300}, explosion);
    gallery.addSheet("lightningBolt", boltSize, boltFrames, 1, bolt);
    gallery.addSheet("lightningHit", {84, 84}, hitFrames, 1, strike);
    for (const auto& shape :
         {std::pair{"1x1", smallPiece}, {"1x2", {28, 56}}, {"2x1", widePiece}, {"2x2", bigPiece}}) {
        for (int variant = 1; variant <= scarVariants; ++variant) {
            gallery.add(folder::blocks, fmt::format("scar{}-{}", shape.first, variant),
                        shape.second, [=](Canvas& canvas) { scar(canvas, shape.second, variant); });
        }
    }
}

}  // namespace art
