/*
 * Turns formulas of time into signals by handing them to `sampled`. Most curves are shaped by one
 * of two helpers, `eased` for smooth rises and `dying` for decays; both clamp their progress, so
 * callers may pass times before the start or after the end. `struck` and `swelled` go a step
 * further and multiply a given sound by such a curve.
 */
#include "dsp/envelopes.h"

#include <cmath>

namespace synth {
namespace {

// An S-curve that is level at both ends: 0.25 gives about 0.16 and 0.5 gives 0.5.
double eased(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Falls from 1 like a natural decay, but arrives at exactly 0.
double dying(double progress) {
    constexpr double steepness = 4.5;
    const double x = std::clamp(progress, 0.0, 1.0);
    // The exponential alone would stop at about 0.011; the second factor takes it down to 0
    // without a click.
    return std::exp(-steepness * x) * (1 - x * x);
}

}  // namespace

Signal glide(double from, double to, double seconds) {
    // Works by ratio, so both ends must be above 0: from 220 to 880 it passes 440 halfway.
    return sampled(seconds, [=](double t) { return from * std::pow(to / from, t / seconds); });
}

Signal settle(double from, double to, double seconds) {
    return sampled(seconds, [=](double t) { return std::lerp(to, from, dying(t / seconds)); });
}

Signal contour(std::initializer_list<Point> points) {
    // `to` only ever moves forward, so this relies on times that rise, and on at least two points.
    const Point* to = points.begin() + 1;
    return sampled(std::prev(points.end())->time, [&](double t) {
        while (t > to->time) ++to;
        const Point* from = to - 1;
        return std::lerp(from->value, to->value, eased((t - from->time) / (to->time - from->time)));
    });
}

Signal wobble(double rate, double depth, double seconds) {
    return sampled(seconds, [=](double t) { return 1 + depth * std::sin(fullTurn * rate * t); });
}

Signal vibrato(double hz, double seconds, double cents) {
    constexpr double rate = 5.4, wait = 0.15, growth = 0.35;
    // Cents become a ratio: 100 of them give a depth of about 0.059.
    const double depth = std::exp2(cents / 1200) - 1;
    return sampled(seconds, [=](double t) {
        return hz * (1 + depth * eased((t - wait) / growth) * std::sin(fullTurn * rate * t));
    });
}

Signal envelope(const Adsr& shape, double held) {
    const auto pressed = [&](double t) {
        // During the attack the decay's progress is negative, so the level holds at 1 and only the
        // rise counts.
        const double level = std::lerp(shape.sustain, 1.0, dying((t - shape.attack) / shape.decay));
        return eased(t / shape.attack) * level;
    };
    return sampled(held + shape.release, pressed) * damper(held, shape.release);
}

Signal damper(double held, double release) {
    // Until `held` the progress is negative, which `dying` turns into full loudness.
    return sampled(held + release, [=](double t) { return dying((t - held) / release); });
}

Signal struck(Signal sound, double attack) {
    // Read before the sound is moved from.
    const double length = sound.seconds();
    return std::move(sound) *
           sampled(length, [=](double t) { return eased(t / attack) * dying(t / length); });
}

Signal swelled(Signal sound, double peak) {
    constexpr double start = 0.15;  // audible from the first instant
    const double fall = sound.seconds() - peak;
    const Signal shape = sampled(sound.seconds(), [=](double t) {
        return t < peak ? std::lerp(start, 1.0, eased(t / peak))
                        : std::pow(1 - eased((t - peak) / fall), 2);
    });
    return std::move(sound) * shape;
}

}  // namespace synth
