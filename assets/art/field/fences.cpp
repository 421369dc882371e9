// Laser fences and their switch.
#include <fmt/format.h>

#include "field/field.h"
#include "kit/fittings.h"
#include "kit/lettering.h"
#include "kit/palette.h"
#include "kit/signs.h"

namespace art {
namespace {

using namespace palette;

constexpr Size postSize{84, 28};
constexpr double beamLength = 64;
constexpr double plateRadius = 13;

struct Fence {
    const char* beamName;
    double beamWidth;
    Colour colour;
    Shape (*plate)();
    bool deadly = false;
};

// In the order of their pictures' numbers: switched, timed, deadly and paying.
constexpr std::array<Fence, 4> fences{{
    {"fenceLaser", 14, rgb(0x28a8ff), [] { return disc(plateRadius); }},
    {"fenceLaserG", 14, go, [] { return cog(plateRadius + 0.5, 12); }},
    {"fenceLaserR", 7, danger, [] { return star(8, plateRadius + 1, plateRadius - 3); }, true},
    {"fenceLaserY", 14, rgb(0xffc81e), [] { return hexagon(plateRadius).grown(0.8); }},
}};

// The same all along, since the game stretches it to any length, and dark at the edges, so that it
// shows over blocks of its own colour.
void beam(Canvas& canvas, const Fence& fence) {
    canvas.fillWith(box({beamLength, fence.beamWidth}), [&](Point p) {
        const double out = std::abs(p.y) / (fence.beamWidth / 2);
        const Colour light = mix(fence.colour, white, 0.9 * ease(0.4, 0.05, out));
        return light.toned(-ease(0.45, 0.95, out));
    });
}

// The deadly beam is half as wide as the others, so all of its width burns, and hotter than any of
// them: white at the heart, through orange to pure red, darkening only at its very edge.
void deadlyBeam(Canvas& canvas, const Fence& fence) {
    const Colour hot = rgb(0xffffff);
    const Colour flare = rgb(0xffa040);
    const Colour sheath = rgb(0xff1400);
    const Colour edge = rgb(0x600000);
    canvas.fillWith(box({beamLength, fence.beamWidth}), [&](Point p) {
        const double out = std::abs(p.y) / (fence.beamWidth / 2);
        const Colour inner = mix(hot, flare, ease(0.2, 0.45, out));
        return mix(mix(inner, sheath, ease(0.4, 0.65, out)), edge, ease(0.8, 1.05, out));
    });
}

void plate(Canvas& canvas, const Fence& fence) {
    canvas.solid(fence.plate(), enamel(fence.colour.toned(-0.25)), 2);
    canvas.sunken(disc(9.5), matte(iron), 2);
}

void post(Canvas& canvas, const Fence& fence) {
    halo(canvas, {20, 0}, 12, fence.colour.faded(0.6));
    canvas.raised(polygon({{0, -5}, {16, -4}, {21, -2}, {21, 2}, {16, 4}, {0, 5}}), polished(steel),
                  3.5);
    canvas.raised(box({2.4, 10.5}, 1).tiled(2, 1, {4, 0}).moved({12.5, 0}), polished(brass), 1.2);
    canvas.raised(disc(7.8), polished(silver), 2.5);
    lamp(canvas, {}, 3.8, fence.colour);
    neon(canvas, capsule({2.4, 4.5}).moved({21, 0}), fence.colour, 2);
}

void fenceSwitch(Canvas& canvas, bool on) {
    const double side = on ? 1 : -1;
    const Shape slot = capsule(widePiece.inset(3.4));
    canvas.solid(capsule(widePiece.inset(0.4)), polished(on ? silver : steel), 2);
    canvas.sunken(slot, matte(on ? azure.toned(0.1) : iron.toned(-0.3)), 3);
    if (on) canvas.within(slot, [&] { halo(canvas, {-9, 0}, 22, cyan.faded(0.8)); });
    const Shape word = lettering(on ? "ON" : "OFF", on ? 15 : 13).moved({-side * 9.5, 0});
    canvas.fill(word.grown(0.7), on ? azure.toned(-0.6) : night);
    canvas.fill(word, on ? white : silver);
    canvas.raised(disc(9).moved({side * 14.5, 0}),
                  polished(on ? silver.toned(0.4) : steel.toned(-0.2)), 4);
    canvas.fill(boltSign(5).moved({side * 14.5, 0}), on ? azure.toned(-0.2) : iron);
}

}  // namespace

void addFences(Gallery& gallery) {
    int number = 0;
    for (const Fence& fence : fences) {
        ++number;
        gallery.add(folder::blocks, fence.beamName, {beamLength, fence.beamWidth},
                    [&fence](Canvas& canvas) {
                        fence.deadly ? deadlyBeam(canvas, fence) : beam(canvas, fence);
                    });
        gallery.add(folder::blocks, fmt::format("fencePlate{}", number), smallPiece,
                    [&fence](Canvas& canvas) { plate(canvas, fence); });
        gallery.add(folder::blocks, fmt::format("fencePost{}", number), postSize,
                    [&fence](Canvas& canvas) { post(canvas, fence); });
    }
    gallery.add(folder::blocks, "switchBlockON", widePiece,
                [](Canvas& canvas) { fenceSwitch(canvas, true); });
    gallery.add(folder::blocks, "switchBlockOFF", widePiece,
                [](Canvas& canvas) { fenceSwitch(canvas, false); });
}

}  // namespace art
