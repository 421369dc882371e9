/*
 * Shades one spot by adding the effects of slope, position and texture into a single tone, which
 * shifts the material's colour; the highlight is then laid over it as white.
 */
#include "kit/material.h"

#include "kit/noise.h"
#include "kit/palette.h"

namespace art {
namespace {

// The slope that throws the lamp straight into the eye.
constexpr Point glintSlope = towardsLight * 0.62;

// A flat spot misses the glint by 0.617, just past 0.6, and gets no highlight. A direct hit gives
// 1.15, and mix limits the final share to 1.
double highlight(Point slope) {
    const double miss = length(slope - glintSlope);
    return 0.85 * ease(0.24, 0.06, miss) + 0.3 * ease(0.6, 0.1, miss);
}

}  // namespace

Colour shade(const Material& material, const Spot& spot) {
    const double facing = dot(spot.slope, towardsLight);
    const double nearness = dot(spot.across, towardsLight);
    const double steepness = dot(spot.slope, spot.slope);

    double tone = material.relief * facing + material.sheen * nearness - 0.45 * square(steepness);
    tone += material.bounce * steepness * 1.7 * ease(1, 0.2, length(spot.slope + towardsLight));
    if (material.mirror > 0) {
        tone +=
            material.mirror * sine(330 * length(spot.slope - glintSlope) + 130 * nearness + 200);
    }
    if (material.core > 0) {
        // The glow is centred away from the light, where it adds 0.85 of core; from a distance of
        // 1.3 outwards it takes off 0.65.
        const double offCentre = length(spot.across + towardsLight * 0.35);
        tone += material.core * (1.5 * ease(1.3, 0, offCentre) - 0.65);
    }
    if (material.grain > 0) {
        tone += material.grain *
                clouds({spot.place.x / material.grainSize.w, spot.place.y / material.grainSize.h});
    }
    const Colour lit = material.colour.toned(tone);
    return mix(lit, palette::white, material.gloss * highlight(spot.slope));
}

}  // namespace art
