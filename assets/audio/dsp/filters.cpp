/*
 * Shapes the tone of sounds. The low, high and band passes and the shelf are all one filter,
 * `filtered`, with different blends of its three outputs. The stereo forms run it once for each
 * side, so the sides share the cutoff curve but no state. `saturated` stands apart and treats each
 * sample by itself.
 */
#include "dsp/filters.h"

#include <cmath>

namespace synth {
namespace {

// The tangent in `filtered` climbs without limit towards half the sample rate, so the cutoff is
// capped.
constexpr double highestCutoff = 18000;

struct Blend {
    double low = 0, band = 0, high = 0;
};

// A state-variable filter with trapezoidal integrators, its three outputs blended.
Signal filtered(Signal sound, const Control& hz, double q, Blend blend) {
    const double damping = 1 / q;
    double tunedTo = 0, g = 0, scale = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The tangent is worked out again only when the cutoff moves, so a steady one costs next
        // to nothing.
        if (hz[i] != tunedTo) {
            tunedTo = hz[i];
            g = std::tan(std::numbers::pi * std::min(tunedTo, highestCutoff) / sampleRate);
            scale = 1 / (1 + g * (g + damping));
        }
        // `high` is solved first, from the states left by the previous sample; `band` and `low`
        // follow from it, and only then may the states advance.
        const double high =
            (sound[i] + denormalGuard - (damping + g) * bandState - lowState) * scale;
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        // Multiplying by `damping` keeps the band's peak at 1 whatever the `q`.
        sound[i] = blend.low * low + blend.band * damping * band + blend.high * high;
    }
    return sound;
}

}  // namespace

Signal lowPass(Signal sound, const Control& hz, double q) {
    return filtered(std::move(sound), hz, q, {.low = 1});
}

Signal highPass(Signal sound, const Control& hz, double q) {
    return filtered(std::move(sound), hz, q, {.high = 1});
}

Signal bandPass(Signal sound, const Control& hz, double q) {
    return filtered(std::move(sound), hz, q, {.band = 1});
}

Signal highShelf(Signal sound, double hz, double gain) {
    // A gain of 4 weighs low, band and high by 1, 2 and 4, stepping evenly up to the shelf.
    return filtered(std::move(sound), hz, flatQ, {.low = 1, .band = std::sqrt(gain), .high = gain});
}

Stereo lowPass(Stereo sound, const Control& hz, double q) {
    return {lowPass(std::move(sound.left), hz, q), lowPass(std::move(sound.right), hz, q)};
}

Stereo highPass(Stereo sound, const Control& hz, double q) {
    return {highPass(std::move(sound.left), hz, q), highPass(std::move(sound.right), hz, q)};
}

Stereo bandPass(Stereo sound, const Control& hz, double q) {
    return {bandPass(std::move(sound.left), hz, q), bandPass(std::move(sound.right), hz, q)};
}

Signal saturated(Signal sound, double drive) {
    // The division keeps full scale at 1. `drive` must not be 0; at 2, a sample of 0.5 rises to
    // about 0.79.
    for (float& sample : sound) sample = std::tanh(sample * drive) / std::tanh(drive);
    return sound;
}

}  // namespace synth
